// The kit font reader (SMALL.FNT) on arbitrary bytes, then text measured and printed with
// whatever it accepted.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "kit/kit.h"

namespace {

std::string fontPath() {
    static const std::string path = [] {
        char name[] = "/tmp/fuzz_font_XXXXXX";
        const int descriptor = mkstemp(name);
        if (descriptor >= 0) close(descriptor);
        return std::string(name);
    }();
    return path;
}

std::string everyCharacter() {
    std::string text(256, '\0');
    for (int i = 0; i < 256; ++i) text[i] = static_cast<char>(i);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool opened = kit::init(1, 0, 0) == 0;
    if (!opened) __builtin_trap();
    std::FILE* file = std::fopen(fontPath().c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    const int loaded = kit::loadFont(fontPath());
    std::remove(fontPath().c_str()); // so that no file outlives the run
    if (loaded != 0) return 0;
    static const std::string text = everyCharacter();
    if (kit::textWidth(text) < 0) __builtin_trap();
    kit::print(1, text, -40, 190, 15);
    kit::print(1, text, kit::CentreX, 3, 15);
    return 0;
}

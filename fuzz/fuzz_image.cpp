// Feeds arbitrary bytes to the picture loader and the font loader: they must report a status,
// never crash, hang or write outside the layer.
#include "kit/kit.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = "fuzz_image_" + std::to_string(::getpid()) + ".bin";
    if (!kit::isOpen() && kit::init(1, 0, 0) != 0) return 0;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return 0;
    const bool written = std::fwrite(data, 1, size, out) == size;
    if (std::fclose(out) != 0 || !written) return 0;

    uint8_t palette[768];
    int width = 0, height = 0;
    // At an offset too, so that the cut at the layer's edges is exercised.
    kit::loadImage(1, 0, 0, file, palette, &width, &height);
    kit::loadImage(1, 250, 150, file, palette, &width, &height);
    kit::loadImage(1, -100, -50, file, nullptr, nullptr, nullptr);
    if (kit::loadFont(file) == 0)
        kit::print(1, std::string(reinterpret_cast<const char*>(data), size < 64 ? size : 64), 0, 0,
                   15);
    std::remove(file.c_str());
    return 0;
}

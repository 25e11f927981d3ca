// The scenario script parser on arbitrary text: a script is accepted or refused with a message
// naming its line, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kit/scenario/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<kit::scenario::Command> commands;
    std::string error;
    const bool accepted = kit::scenario::parseScript(text, commands, error);
    if (!accepted && error.rfind("line ", 0) != 0) __builtin_trap();
    return 0;
}

/*
 * Judges by names alone: marks in the renderer string, whatever their letter case, and file names
 * in the device folder.
 */
#include "kit/sdl/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kit::sdl {

bool drawnByTheCpu(std::string_view glRenderer) {
    std::string name(glRenderer);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* mark : {"llvmpipe", "softpipe", "swrast", "software"})
        if (name.find(mark) != std::string::npos) return true;
    return false;
}

bool graphicsDevicePresent(const std::filesystem::path& devices) {
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception, hence false.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(devices, error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

} // namespace kit::sdl

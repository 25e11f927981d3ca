/*
 * Moves whole pictures between files and byte vectors by way of one kit layer, PictureLayer. Both
 * directions overwrite that layer, so a caller that wants something from it must take it before
 * the next call here.
 */
#include "tools/pic_png/picture_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "kit/kit.h"

namespace pic_png {

namespace {

// The kit resolves a DOS path from the current folder; an absolute one names the same file
// wherever the tool runs.
std::string kitPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

} // namespace

// pixels is assigned after both checks, so a failed read leaves it as it was.
std::string readPicture(const std::string& path, std::vector<uint8_t>& pixels) {
    kit::clearLayer(PictureLayer);
    uint8_t palette[768];
    int width = 0, height = 0;
    if (kit::loadImage(PictureLayer, 0, 0, kitPath(path), palette, &width, &height) != 0)
        return "cannot read " + path + ": " + kit::errorText();
    if (width != kit::ScreenWidth || height != kit::ScreenHeight)
        return path + " is " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels, not a 320 x 200 picture";
    const uint8_t* layer = kit::mapLayer(PictureLayer);
    // A copy, so the pixels stay usable after the kit is closed or the layer is filled again.
    pixels.assign(layer, layer + kit::LayerSize);
    return "";
}

std::string writePicture(const std::string& path, const std::vector<uint8_t>& pixels) {
    // The length comes from pixels, so it must not exceed the layer's LayerSize bytes.
    std::copy(pixels.begin(), pixels.end(), kit::mapLayer(PictureLayer));
    if (kit::dumpLayer(PictureLayer, kitPath(path)) != 0)
        return "cannot write " + path + ": " + kit::errorText();
    return "";
}

} // namespace pic_png

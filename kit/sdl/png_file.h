// PNG files of pixels the kit drew (screen dumps, level pictures, icons), written by SDL_image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit::sdl {

enum class PixelLayout {
    Rgb,  // 0x00RRGGBB, opaque
    Argb, // 0xAARRGGBB, with transparency
};

// `pixels`, row by row, as a PNG file. Returns "" when written, else what went wrong.
std::string writePng(const std::string& path, std::vector<uint32_t>& pixels, int width, int height,
                     PixelLayout layout = PixelLayout::Rgb);

// The same PNG file in memory, for the kit's file writer: opaque pixels of at most 256
// colours as 8 bits a pixel through a palette of the colours used (the same colours, a quarter
// of the bytes to compress), others as they are. Returns "" when done, else what went wrong.
std::string encodePng(std::vector<uint32_t>& pixels, int width, int height, PixelLayout layout,
                      std::vector<uint8_t>& png);

} // namespace kit::sdl

// The one PNG encoder of the tree (libpng): rows of palette indices or of 32-bit pixels as
// the bytes of a PNG file. png_image and png_file hand their pictures to it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kit::png {

enum class RowForm {
    Indexed, // one byte a pixel, an index into the palette
    Rgb,     // 0x00RRGGBB a pixel, written without alpha
    Argb,    // 0xAARRGGBB a pixel
};

struct PngRows {
    int width = 0;
    int height = 0;
    RowForm form = RowForm::Indexed;
    const void* pixels = nullptr;      // the rows one after another, without gaps
    std::span<const uint32_t> palette; // Indexed: the colours, 0xAARRGGBB, at most 256
};

// Returns "" with `png` holding the file, else what went wrong.
std::string writePngBytes(const PngRows& rows, std::vector<uint8_t>& png);

} // namespace kit::png

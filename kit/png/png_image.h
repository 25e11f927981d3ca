// PNG files in memory: 8-bit palette images, which keep every index as it is, and 32-bit
// pixels with alpha for everything else.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit::png {

struct PngImage {
    int width = 0;
    int height = 0;
    // A palette image: one index per pixel, row by row, and its colours (0xAARRGGBB). Empty
    // for an image of colours.
    std::vector<uint8_t> indices;
    std::vector<uint32_t> palette;
    // Every pixel as 0xAARRGGBB, row by row; a decoded palette image has them too.
    std::vector<uint32_t> pixels;
};

// The bytes of a PNG file: a palette PNG when `indices` is filled, else one of `pixels` with
// alpha. Returns "" when done, else what went wrong.
std::string encodePng(const PngImage& image, std::vector<uint8_t>& bytes);

// Reads the bytes of a PNG file of any colour type and depth. A palette image of up to 8 bits
// a pixel keeps its indices, with its colours opaque but for one entry that the file makes
// wholly transparent; one with other transparency comes as pixels. A grey image without
// transparency comes as indices into a ramp of 256 greys. An image wider or taller than the
// limits is refused before its pixels are read. Returns "" when done, else what went wrong.
std::string decodePng(const std::vector<uint8_t>& bytes, PngImage& image, int maxWidth,
                      int maxHeight);

// The same through files of the host, written through the kit's whole-file writer (a failed
// write leaves an old file as it was) and read with its reader.
std::string writePngFile(const std::string& path, const PngImage& image);
std::string readPngFile(const std::string& path, PngImage& image, int maxWidth, int maxHeight);

} // namespace kit::png

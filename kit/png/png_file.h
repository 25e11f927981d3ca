// PNG files of pixels the kit drew (screen dumps, level pictures, icons).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kit::png {

enum class PixelLayout {
    Rgb,  // 0x00RRGGBB, opaque
    Argb, // 0xAARRGGBB, with transparency
};

// `pixels`, row by row, as a PNG file. Returns "" when written, else what went wrong.
std::string writePng(const std::string& path, const std::vector<uint32_t>& pixels, int width,
                     int height, PixelLayout layout = PixelLayout::Rgb);

// The same PNG file in memory, for the kit's file writer: opaque pixels of at most 256
// colours as 8 bits a pixel through a palette of the colours used (the same colours, a quarter
// of the bytes to compress), others as they are. Returns "" when done, else what went wrong.
std::string encodePng(const std::vector<uint32_t>& pixels, int width, int height,
                      PixelLayout layout, std::vector<uint8_t>& png);

// Indices into `palette` (0xAARRGGBB, at most 256 colours) as a palette PNG in memory.
// Returns "" when done, else what went wrong.
std::string encodeIndexedPng(int width, int height, std::span<const uint8_t> indices,
                             std::span<const uint32_t> palette, std::vector<uint8_t>& png);

// The colours of opaque pixels gathered into a palette as a picture is taken in, piece by
// piece, in the order they first appear: an open hash of twice 256 slots.
struct UsedColours {
    static constexpr uint32_t Slots = 512;
    static constexpr uint32_t Empty = ~0u; // no 0x00RRGGBB colour has its top byte set
    std::array<uint32_t, Slots> colours;
    std::array<uint8_t, Slots> numbers{};
    std::vector<uint32_t> palette; // 0xFFRRGGBB
    UsedColours() { colours.fill(Empty); }
};

// The colour's index in the palette, added when it is new; -1 when it is new and the palette
// holds 256 colours already.
int colourIndex(UsedColours& used, uint32_t colour);

} // namespace kit::png

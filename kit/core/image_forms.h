// The picture forms the image loader reads (kit/core only). Each reader checks the whole
// file before it draws, draws at (x, y) cut to the layer, and hands back the palette
// (components 0..63) when the file has one.
#pragma once

#include "kit/kit.h"

#include <cstdint>
#include <vector>

namespace kit::image {

struct Target {
    uint8_t* layer;
    int x, y;
    uint8_t* palette; // 768 bytes, or nullptr when the caller wants none
};

// Writes count pixels at (x, y) onward along one row, dropping those outside the layer.
void drawRow(const Target& target, long long x, long long y, const uint8_t* pixels,
             long long count);

Status loadDump(const std::vector<uint8_t>& file, const Target& target, int& width, int& height);
Status loadBmp(const std::vector<uint8_t>& file, const Target& target, int& width, int& height);
Status loadPcx(const std::vector<uint8_t>& file, const Target& target, int& width, int& height);

} // namespace kit::image

/*
 * Turns pixels into PNG bytes, in memory or on to a file. Opaque pixels first go through a hash
 * that numbers their colours; if 256 suffice, the resulting indices and palette are encoded,
 * otherwise the pixels themselves are. Pixels with alpha skip the hash. Errors come back as text,
 * and an empty string means success.
 */
#include "kit/png/png_file.h"

#include "kit/png/png_writer.h"

#include <algorithm>
#include <fstream>

namespace kit::png {

int colourIndex(UsedColours& used, uint32_t colour) {
    colour &= 0xFFFFFF;
    // The top 9 bits of the 32-bit product give a slot from 0 to 511: colour 0 lands in slot 0,
    // colour 1 in slot 316.
    uint32_t slot = (colour * 0x9E3779B1u) >> 23;
    // Probing must meet the colour or an empty slot, since at most 256 of the 512 slots are ever
    // filled.
    while (used.colours[slot] != colour && used.colours[slot] != UsedColours::Empty)
        slot = (slot + 1) % UsedColours::Slots;
    if (used.colours[slot] == UsedColours::Empty) {
        // Tested only for a new colour, so a full palette still finds its old ones, and the
        // highest number, 255, fits a byte.
        if (used.palette.size() == 256) return -1;
        used.colours[slot] = colour;
        used.numbers[slot] = uint8_t(used.palette.size());
        used.palette.push_back(0xFF000000u | colour);
    }
    return used.numbers[slot];
}

namespace {

// Each pixel's index among the colours; false when there are more than 256. The last colour
// is kept, since a picture is mostly runs of one colour.
bool indexColours(const std::vector<uint32_t>& pixels, UsedColours& used,
                  std::vector<uint8_t>& indices) {
    indices.resize(pixels.size());
    // No masked colour equals Empty, so the first pixel is sure to be looked up.
    uint32_t last = UsedColours::Empty;
    uint8_t lastIndex = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t colour = pixels[i] & 0xFFFFFF;
        if (colour != last) {
            const int index = colourIndex(used, colour);
            if (index < 0) return false;
            last = colour;
            lastIndex = uint8_t(index);
        }
        indices[i] = lastIndex;
    }
    return true;
}

} // namespace

std::string encodeIndexedPng(int width, int height, std::span<const uint8_t> indices,
                             std::span<const uint32_t> palette, std::vector<uint8_t>& png) {
    // A negative side counts as 0 here instead of wrapping to a huge size_t.
    if (indices.size() != size_t(std::max(width, 0)) * size_t(std::max(height, 0)))
        return "cannot make an image of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels from what was given";
    return writePngBytes({width, height, RowForm::Indexed, indices.data(), palette}, png);
}

std::string encodePng(const std::vector<uint32_t>& pixels, int width, int height,
                      PixelLayout layout, std::vector<uint8_t>& png) {
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height))
        return "cannot make an image of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels from what was given";
    if (layout == PixelLayout::Rgb) {
        std::vector<uint8_t> indices;
        UsedColours used;
        // On failure the half-filled indices are dropped and the pixels are written as RGB below;
        // png is still untouched.
        if (indexColours(pixels, used, indices))
            return encodeIndexedPng(width, height, indices, used.palette, png);
    }
    return writePngBytes({width,
                          height,
                          layout == PixelLayout::Rgb ? RowForm::Rgb : RowForm::Argb,
                          pixels.data(),
                          {}},
                         png);
}

std::string writePng(const std::string& path, const std::vector<uint32_t>& pixels, int width,
                     int height, PixelLayout layout) {
    std::vector<uint8_t> png;
    if (std::string problem = encodePng(pixels, width, height, layout, png); !problem.empty())
        return "cannot write " + path + ": " + problem;
    // Straight into the file: screen dumps and icons are no documents, and a run's file
    // operations (which a test may trace) stay those of the program itself.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // A failed open or write leaves the stream in a failed state, so this one test after flushing
    // catches those too.
    if (!file.flush()) return "cannot write " + path;
    return "";
}

} // namespace kit::png

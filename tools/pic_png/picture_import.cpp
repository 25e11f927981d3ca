/*
 * Lays a PNG over an old picture in one of two ways. importPng checks the size, copies the old
 * picture and asks takesIndices whether the PNG already speaks in the picture's own indices. If
 * so, keepIndices copies them and brings the palette rows up to date; if not, takeColours gathers
 * the art's colours, gives them indices from the target's first colour on and calls reduceColours
 * when there are too many. Both ways write into the copy, which replaces the caller's picture at
 * the end.
 */
#include "tools/pic_png/picture_import.h"

#include <libimagequant.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "kit/kit.h"
#include "kit/text/graphics_screen_render.h"
#include "level/data/level_files.h"
#include "tools/pic_png/shown_colours.h"

namespace pic_png {

namespace {

using kit::text::dacFrom8Bit;
using Colour = std::array<uint8_t, 3>; // 6-bit components

constexpr bool inRange(const Picture& target, int index) {
    return index >= target.firstColour && index < target.firstColour + target.colourCount;
}

// Alpha is dropped here, so a caller that cares about transparency has to test it first. Different
// 8-bit shades can fall on the same 6-bit colour and then share one index.
Colour colourOf(uint32_t argb) {
    return {dacFrom8Bit(argb >> 16), dacFrom8Bit(argb >> 8), dacFrom8Bit(argb)};
}

uint8_t& at(std::vector<uint8_t>& picture, int x, int y) {
    return picture[static_cast<size_t>(y) * kit::ScreenWidth + x];
}

// Column c of the palette rows gets `colour`; a byte that already shows it stays as it is.
void setPaletteColumn(std::vector<uint8_t>& picture, int c, const Colour& colour) {
    for (int r = 0; r < 3; ++r) {
        uint8_t& byte = at(picture, c, level::PaletteRowsTop + r);
        // Compares what the byte shows, not its value. With 200 in the row and 63 in the colour
        // nothing changes, since 200 shows as 63; with 10 in the colour the byte becomes 10.
        if (std::min<uint8_t>(byte, 63) != colour[static_cast<size_t>(r)])
            byte = colour[static_cast<size_t>(r)];
    }
}

// An index inside the target's range may have any colour, because that colour can go into the
// palette rows. One outside has no row to go to, so it must already show its fixed colour. For a
// background (64..127), a pixel of 70 passes at once, while a pixel of 10 needs palette[10] to
// equal fixed[10].
bool takesIndices(const kit::png::PngImage& png, const Picture& target) {
    if (png.indices.empty()) return false;
    const std::vector<uint32_t> fixed = pngColours(fixedColours(target));
    // Looking at used indices alone keeps an odd colour in an unused palette entry from forcing
    // the PNG onto the colour path.
    std::array<bool, 256> used{};
    for (uint8_t index : png.indices) used[index] = true;
    for (size_t i = 0; i < used.size(); ++i) {
        if (!used[i] || inRange(target, static_cast<int>(i))) continue;
        if (i >= png.palette.size() || png.palette[i] != fixed[i]) return false;
    }
    return true;
}

void keepIndices(const kit::png::PngImage& png, const Picture& target,
                 std::vector<uint8_t>& picture, ImportOutcome& outcome) {
    std::array<bool, 256> art{};
    for (int y = 0; y < png.height; ++y) {
        for (int x = 0; x < png.width; ++x) {
            const uint8_t index = png.indices[static_cast<size_t>(y) * png.width + x];
            at(picture, x, y) = index;
            // Rows below the art are copied too but not counted, as they hold palette bytes and no
            // drawn colours.
            if (y < ArtRows) art[index] = true;
        }
    }
    for (int c = 0; c < target.colourCount; ++c) {
        const size_t index = static_cast<size_t>(target.firstColour + c);
        // Has to follow the pixel loop: a full-height PNG has just copied its own palette rows,
        // and an entry edited in its palette must win over those bytes. Columns past the end of a
        // short palette keep what they have.
        if (index < png.palette.size()) setPaletteColumn(picture, c, colourOf(png.palette[index]));
        if (art[index]) ++outcome.colours;
    }
    outcome.indicesKept = true;
    outcome.pngColours = outcome.colours;
}

// One deleter for the three libimagequant handles, so that every early return below frees what was
// made up to then.
struct LiqFree {
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
    void operator()(liq_image* image) const { liq_image_destroy(image); }
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};

// libimagequant's palette for the art, each entry a colour of the picture or, with alpha
// below 128, colour 0; `remapped` gets an entry per pixel.
std::string reduceColours(const std::vector<uint8_t>& rgba, int width, int height, int colours,
                          bool dither, std::vector<uint8_t>& remapped, liq_palette& palette) {
    const std::unique_ptr<liq_attr, LiqFree> attr(liq_attr_create());
    if (!attr || liq_set_max_colors(attr.get(), colours) != LIQ_OK ||
        liq_set_min_posterization(attr.get(), 2) != LIQ_OK) // 6-bit components, as the palette
        return "cannot set up libimagequant";
    // libimagequant keeps a pointer to rgba and does not copy it, so the vector must outlive the
    // image. The caller owns it, and image is gone when this function returns.
    const std::unique_ptr<liq_image, LiqFree> image(
        liq_image_create_rgba(attr.get(), rgba.data(), width, height, 0));
    liq_result* made = nullptr;
    if (!image || liq_image_quantize(image.get(), attr.get(), &made) != LIQ_OK)
        return "libimagequant could not reduce the colours";
    const std::unique_ptr<liq_result, LiqFree> result(made);
    liq_set_dithering_level(result.get(), dither ? 1.0f : 0.0f);
    remapped.resize(rgba.size() / 4);
    if (liq_write_remapped_image(result.get(), image.get(), remapped.data(), remapped.size()) !=
        LIQ_OK)
        return "libimagequant could not reduce the colours";
    // Fetched after the remapping, which may still adjust the palette. The pointer belongs to
    // result, so the palette is copied out before result is freed.
    palette = *liq_get_palette(result.get());
    return "";
}

std::string takeColours(const kit::png::PngImage& png, const Picture& target, bool dither,
                        std::vector<uint8_t>& picture, ImportOutcome& outcome) {
    const int width = png.width, height = std::min(png.height, ArtRows);
    const bool tiles = target.kind == PictureKind::TileSet;
    // Alpha 127 is transparent and 128 is not. For a background this is false whatever the alpha.
    const auto transparent = [&](uint32_t argb) { return tiles && (argb >> 24) < 128; };

    // Colours of the art in order of first appearance.
    std::map<Colour, int> found;
    std::vector<Colour> colours;
    bool anyTransparent = false;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = png.pixels[static_cast<size_t>(y) * png.width + x];
            if (transparent(argb)) {
                anyTransparent = true;
                continue;
            }
            const Colour colour = colourOf(argb);
            // The value stored is the place the colour is about to take in colours, so found and
            // colours stay in step. emplace does nothing for a colour seen before. The third new
            // colour of a tile set is stored as 2 and becomes index 128 + 2 = 130.
            if (found.emplace(colour, static_cast<int>(colours.size())).second)
                colours.push_back(colour);
        }
    }
    outcome.pngColours = static_cast<int>(colours.size());

    std::vector<uint8_t> indices(static_cast<size_t>(width) * height, 0);
    if (static_cast<int>(colours.size()) <= target.colourCount) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint32_t argb = png.pixels[static_cast<size_t>(y) * png.width + x];
                // A transparent pixel keeps the 0 that indices was filled with. Any other colour
                // is in found, since the same pixels were scanned above.
                if (!transparent(argb))
                    indices[static_cast<size_t>(y) * width + x] =
                        static_cast<uint8_t>(target.firstColour + found[colourOf(argb)]);
            }
        }
    } else {
        std::vector<uint8_t> rgba;
        rgba.reserve(indices.size() * 4);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint32_t argb = png.pixels[static_cast<size_t>(y) * png.width + x];
                // Clear pixels become one and the same zero entry and the others fully opaque, so
                // shades of alpha use up no places in the reduced palette.
                const bool clear = transparent(argb);
                for (int shift : {16, 8, 0})
                    rgba.push_back(clear ? 0 : static_cast<uint8_t>(argb >> shift));
                rgba.push_back(clear ? 0 : 255);
            }
        }
        std::vector<uint8_t> remapped;
        liq_palette palette{};
        // The clear entry gets a place of its own: with 64 colours and some transparency 65 are
        // asked for, so the art can still use 64.
        const int room = target.colourCount + (anyTransparent ? 1 : 0);
        if (std::string problem =
                reduceColours(rgba, width, height, room, dither, remapped, palette);
            !problem.empty())
            return problem;
        // Entries skipped in the loop below keep 0, which sends their pixels to colour 0.
        std::array<uint8_t, 256> entryIndex{};
        colours.clear();
        for (unsigned e = 0; e < palette.count; ++e) {
            const liq_color& c = palette.entries[e];
            if (c.a < 128) continue; // colour 0
            // Of the 65 entries asked for, all could come back opaque. In a tile set the 65th
            // would get index 128 + 64 = 192, outside the picture's range, so it is refused.
            if (static_cast<int>(colours.size()) == target.colourCount)
                return "libimagequant gave more than " + std::to_string(target.colourCount) +
                       " colours";
            entryIndex[e] = static_cast<uint8_t>(target.firstColour + colours.size());
            colours.push_back({dacFrom8Bit(c.r), dacFrom8Bit(c.g), dacFrom8Bit(c.b)});
        }
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = entryIndex[remapped[i]];
        outcome.reduced = true;
    }

    // Clears the art over the full width first, so a smaller PNG leaves none of the old art around
    // it.
    std::fill(picture.begin(), picture.begin() + ArtRows * kit::ScreenWidth, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            at(picture, x, y) = indices[static_cast<size_t>(y) * width + x];
    for (int c = 0; c < target.colourCount; ++c) {
        // Columns without a colour turn black, so no old colour stays behind: with 4 colours,
        // columns 4..63 are zeroed.
        const Colour colour = c < static_cast<int>(colours.size()) ? colours[static_cast<size_t>(c)]
                                                                   : Colour{0, 0, 0};
        for (int r = 0; r < 3; ++r)
            at(picture, c, level::PaletteRowsTop + r) = colour[static_cast<size_t>(r)];
    }
    outcome.colours = static_cast<int>(colours.size());
    return "";
}

} // namespace

std::string importPng(const kit::png::PngImage& png, const Picture& target, bool dither,
                      std::vector<uint8_t>& picture, ImportOutcome& outcome) {
    outcome = {};
    if (png.width > kit::ScreenWidth || png.height > kit::ScreenHeight || png.width <= 0 ||
        png.height <= 0)
        return "the PNG is " + std::to_string(png.width) + " x " + std::to_string(png.height) +
               " pixels; a picture takes at most 320 x 200";
    // at() does no range check, so the picture must have its full size before either path writes
    // to it.
    if (picture.size() != static_cast<size_t>(kit::LayerSize)) picture.assign(kit::LayerSize, 0);
    std::vector<uint8_t> made = picture;
    // Asked before anything is written. From here one path fills made, and picture takes it over
    // only on success.
    if (takesIndices(png, target)) {
        keepIndices(png, target, made, outcome);
    } else if (std::string problem = takeColours(png, target, dither, made, outcome);
               !problem.empty()) {
        return problem;
    }
    picture = std::move(made);
    return "";
}

} // namespace pic_png

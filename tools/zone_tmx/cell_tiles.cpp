/*
 * Draws the tile of each cell code into one tile set image and works out which of those tiles an
 * animated code plays. Both ask the level's own rule for the look of a code at a tick: the image
 * takes tick 0, the animation follows a whole cycle. Each look met on the way is turned back into
 * the code that shows it steadily, so the frames refer to tiles the image already holds.
 */
#include "tools/zone_tmx/cell_tiles.h"

#include <algorithm>

#include "kit/text/graphics_screen_render.h"
#include "level/map/cell_code.h"
#include "tools/zone_tmx/tmx_map.h"

namespace zone_tmx {

namespace {

using level::CellLook;
using level::PutKind;

constexpr int PassesPerSecond = 70;
// Each is the first code of a group: 663 blends image 1, 1081 draws image 1 fast, and 1500 is the
// box of colour 0.
constexpr int FirstBlendCode = 663;
constexpr int FirstFastCode = 1081;
constexpr int FirstBoxCode = 1500;

// The code whose look is `look` at every tick.
int steadyCode(const CellLook& look) {
    // Images count from 1 and box colours from 0, hence the - 1 in two cases only. Image 5 gives
    // code 5 when transparent, 667 when blended and 1085 when fast; a box of colour 15 gives 1515.
    switch (look.put) {
    case PutKind::Transparent:
        return look.image;
    case PutKind::Blend:
        return FirstBlendCode - 1 + look.image;
    case PutKind::Fast:
        return FirstFastCode - 1 + look.image;
    case PutKind::Box:
        return FirstBoxCode + look.colour;
    case PutKind::Nothing:
        break;
    }
    return 0;
}

// The time of the start of a pass, rounded to milliseconds, so frame lengths add up to the
// cycle's 914 ms.
int milliseconds(int pass) {
    // Adding half of 70 rounds to the nearest: pass 8 starts at 114 and pass 16 at 229, so two
    // frames of 8 passes last 114 and 115.
    return (pass * 1000 + PassesPerSecond / 2) / PassesPerSecond;
}

uint32_t shown(const level::Palette& palette, int index, uint32_t alpha) {
    using kit::text::dacTo8Bit;
    // A palette holds three values for each colour, so index 5 starts at 15. The result is
    // 0xAARRGGBB.
    const size_t at = static_cast<size_t>(index) * 3;
    return alpha << 24 | dacTo8Bit(palette[at]) << 16 | dacTo8Bit(palette[at + 1]) << 8 |
           dacTo8Bit(palette[at + 2]);
}

} // namespace

std::vector<uint32_t> cellTilesImage(const level::LevelData& data) {
    const int width = TilesetColumns * TileSide;
    // Zero is fully transparent, so code 0 and codes that draw nothing keep an empty tile.
    std::vector<uint32_t> image(static_cast<size_t>(width) * TilesetRows * TileSide, 0);
    const level::Palette& palette = data.workPalette;
    for (int code = 1; code < CellCodes; ++code) {
        const CellLook look = level::cellLook(code, 0);
        if (look.put == PutKind::Nothing) continue;
        // The pixels start 4 bytes into a tile's data. A look without an image gets null, which
        // the box branch never reads.
        const uint8_t* pixels =
            look.image > 0 ? data.tileImages[static_cast<size_t>(look.image - 1)].data() + 4
                           : nullptr;
        const int left = code % TilesetColumns * TileSide, top = code / TilesetColumns * TileSide;
        for (int y = 0; y < TileSide; ++y) {
            for (int x = 0; x < TileSide; ++x) {
                uint32_t& to = image[static_cast<size_t>(top + y) * width + left + x];
                if (look.put == PutKind::Box) {
                    to = shown(palette, look.colour, 255);
                    continue;
                }
                const int s = pixels[y * TileSide + x];
                // Tested before index 0 is, because a fast tile draws that index as a solid colour
                // where the other kinds leave a hole.
                if (look.put == PutKind::Fast) {
                    to = shown(palette, s, 255);
                } else if (s == 0) {
                    to = 0; // not drawn
                } else if (look.put == PutKind::Blend && s >= level::FirstTranslucentColour &&
                           s < level::FirstTranslucentColour + level::TranslucentColours) {
                    const int k = s - level::FirstTranslucentColour;
                    // The clamp keeps the alpha within a byte even if the settings hold a stray
                    // value; an opacity of 50 gives 50 x 255 / 100 = 127.
                    const int opacity =
                        std::clamp<int>(level::translucentColour(data.settings, k).opacity, 0, 100);
                    to = shown(palette, s, static_cast<uint32_t>(opacity * 255 / 100));
                } else {
                    to = shown(palette, s, 255);
                }
            }
        }
    }
    return image;
}

std::vector<AnimationFrame> cellAnimation(int code) {
    std::vector<AnimationFrame> frames;
    int start = 0;
    // Joins neighbouring ticks that show the same tile into one frame. `start` is the first tick
    // of the current run, which ends when the tile changes or the cycle does. Each length is a
    // difference of start times, so the lengths add up to the cycle without rounding drift.
    for (int tick = 1; tick <= level::AnimTicks; ++tick) {
        const int tile = steadyCode(level::cellLook(code, start));
        if (tick < level::AnimTicks && steadyCode(level::cellLook(code, tick)) == tile) continue;
        frames.push_back({tile, milliseconds(tick) - milliseconds(start)});
        start = tick;
    }
    // One frame means the look never changed, and an empty result tells the caller that the code
    // is not animated.
    if (frames.size() == 1) frames.clear();
    return frames;
}

} // namespace zone_tmx

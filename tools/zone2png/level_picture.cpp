/*
 * Draws a level one sector at a time on a single screen layer and gathers the sectors into one
 * picture, which can then be encoded as a PNG. The picture starts as indices into a palette that
 * grows as colours are met, and changes once, for good, to plain colours when the palette is full.
 * An empty `indices` is the sign of that change, read by both the placing and the encoding. One
 * set of used colours must serve all sectors of a picture, or their indices would not agree.
 */
#include "tools/zone2png/level_picture.h"

#include <algorithm>
#include <array>
#include <memory>

#include "kit/kit.h"
#include "kit/text/graphics_screen_render.h"
#include "level/controls/animation.h"
#include "level/controls/drawing.h"
#include "level/data/world.h"
#include "level/shell/pass.h"
#include "tools/level_session/game_session.h"
#include "tools/level_session/level_session.h"

namespace zone2png {

namespace {

// More colours than a palette holds: every pixel taken in so far back to its colour.
void turnToColours(LevelPicture& picture, const kit::png::UsedColours& used) {
    // Pixels of sectors not placed yet still hold index 0 and get that entry's colour for now;
    // placeSector overwrites them in their turn. The mask drops the alpha byte, so 0xFF102030
    // becomes 0x00102030. Emptying `indices` last is what switches the picture over.
    picture.pixels.resize(picture.indices.size());
    for (size_t i = 0; i < picture.indices.size(); ++i)
        picture.pixels[i] = used.palette[picture.indices[i]] & 0xFFFFFF;
    picture.indices.clear();
    picture.indices.shrink_to_fit();
    picture.palette.clear();
}

} // namespace

std::string drawLevelPicture(const LevelPictureRequest& request, LevelPicture& picture) {
    using namespace level;
    tools::GameSession session;
    if (std::string problem = tools::startGameSession(session, request.gameDirectory);
        !problem.empty())
        return problem;

    auto data = std::make_unique<LevelData>(); // large
    if (std::string problem =
            tools::loadLevelAsShown(*data, request.world, request.sectorX, request.sectorY);
        !problem.empty())
        return problem + " (in " + request.gameDirectory + ")";
    AnimationCounters counters;
    // The editor's pass n advances the counters before it draws and the level effects after,
    // so it draws the drifts of n - 1 passes and shows them with the colours of n.
    for (long pass = 1; pass <= request.tick; ++pass) {
        // With tick 3 the counters step three times, while the effects run twice, on passes 2 and
        // 3.
        stepAnimation(counters);
        if (pass > 1) runLevelEffects(*data);
    }
    if (request.tick >= 1) {
        // One more run yields the palette of this pass but also moves the drifts on, so the
        // settings are put back to those of tick - 1 runs before anything is drawn. At tick 0
        // neither step happens.
        const LevelSettings drawn = data->settings;
        runLevelEffects(*data);
        data->settings = drawn;
    }

    // A damaged record cannot make the picture larger than the map holds.
    const int across = std::clamp<int>(data->settings.sectorsAcross, 1, MaxSectorsPerLevel);
    const int down = std::clamp<int>(data->settings.sectorsDown, 1, MaxSectorsPerLevel);
    picture.width = across * SectorPixelsAcross;
    picture.height = down * SectorPixelsDown;
    // The indices must have their full size before the first sector: placeSector takes an empty
    // vector to mean that the picture holds colours.
    picture.indices.assign(static_cast<size_t>(picture.width) * picture.height, 0);
    picture.palette.clear();
    picture.pixels.clear();
    kit::png::UsedColours used;
    std::array<uint32_t, 256> colours;
    for (int sy = 0; sy < down; ++sy) {
        for (int sx = 0; sx < across; ++sx) {
            // The sectors share this layer, so what the last one left is wiped first.
            kit::clearLayer(FrameLayer);
            drawSectorView(*data, counters, sx * SectorPixelsAcross, sy * SectorPixelsDown,
                           request.parts);
            // Converted after the drawing and anew for each sector, as the heroine's colours can
            // differ between sectors.
            kit::text::paletteColours(data->workPalette.data(), colours.data());
            // The field of the preview: x 16..303, y 16..175.
            placeSector(picture, used, kit::mapLayer(FrameLayer) + 16 * kit::ScreenWidth + 16,
                        kit::ScreenWidth, colours.data(), sx * SectorPixelsAcross,
                        sy * SectorPixelsDown, SectorPixelsAcross, SectorPixelsDown);
        }
    }
    return "";
}

void placeSector(LevelPicture& picture, kit::png::UsedColours& used, const uint8_t* from,
                 int stride, const uint32_t* colours, int x, int y, int columns, int rows) {
    // Each index's number in the picture's palette, looked up when the index is first met.
    constexpr uint16_t Unknown = 0xFFFF;
    // Good for this call alone: the next sector may show the same index in another colour. Numbers
    // run from 0 to 255, so 0xFFFF cannot be one.
    std::array<uint16_t, 256> numbers;
    numbers.fill(Unknown);
    for (int row = 0; row < rows; ++row, from += stride) {
        const size_t at = static_cast<size_t>(y + row) * picture.width + x;
        for (int column = 0; column < columns && !picture.indices.empty(); ++column) {
            const uint8_t index = from[column];
            if (numbers[index] == Unknown) {
                const int number = kit::png::colourIndex(used, colours[index]);
                if (number < 0) {
                    // The row is left half placed, and the loop below writes it again from its
                    // first column as colours. With 240 colours taken, a sector bringing 24 new
                    // ones gets here at its seventeenth.
                    turnToColours(picture, used);
                    break;
                }
                numbers[index] = uint16_t(number);
            }
            picture.indices[at + size_t(column)] = uint8_t(numbers[index]);
        }
        if (picture.indices.empty()) {
            for (int column = 0; column < columns; ++column)
                picture.pixels[at + size_t(column)] = colours[from[column]];
        }
    }
    // Copied after each sector, so the picture is complete whichever sector is the last.
    if (!picture.indices.empty()) picture.palette = used.palette;
}

// Either form gives the same colours; the indices are preferred while the picture still has them.
// The result is the encoder's own message, "" when it succeeded.
std::string encodeLevelPicture(const LevelPicture& picture, std::vector<uint8_t>& png) {
    if (!picture.indices.empty())
        return kit::png::encodeIndexedPng(picture.width, picture.height, picture.indices,
                                          picture.palette, png);
    return kit::png::encodePng(picture.pixels, picture.width, picture.height,
                               kit::png::PixelLayout::Rgb, png);
}

} // namespace zone2png

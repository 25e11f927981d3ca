/*
 * Runs the whole of renderTileSet on the fixture's level data and checks what it leaves behind. A
 * test paints the tile-set layer, the cells, a font or a song with values that can be recognised,
 * renders once or twice, and then reads back the cells, the cut images, the screen, the DAC or the
 * recorded sound calls. Cells and images are changed in place, so a test that compares with the
 * old state copies it first.
 */
#include "level/shell/tile_set_render.h"

#include <gtest/gtest.h>

#include "level/data/test_music.h"
#include "level/map/normalise.h"

namespace level::test {
namespace {

using TileSetRenderTest = MusicKit;

uint8_t* tileSet() {
    return kit::mapLayer(TileSetLayer);
}

// Every glyph a solid 8 x 8 square, 6 pixels apart.
void writeSolidFont(const std::filesystem::path& file) {
    // The layout is 256 glyphs of 8 bytes (0..2047), then one width byte for each glyph
    // (2048..2303), then the height at 2304. Squares 8 wide at steps of 6 overlap, so printed text
    // becomes one bar without gaps and any pixel inside it can be probed.
    std::vector<uint8_t> bytes(2305, 0xFF);
    for (int i = 0; i < 256; ++i) bytes[size_t(2048 + i)] = 6;
    bytes[2304] = 8;
    writeBytes(file, bytes);
}

// The border cells around the 72 x 40 map are filled too, which lets a test see that the render
// leaves them as they were.
void fillBothPlanes(TileMap& map, int16_t code) {
    for (int plane = 0; plane < TilePlanes; ++plane)
        for (int row = MapFirstRow; row <= MapLastRow; ++row)
            for (int column = MapFirstColumn; column <= MapLastColumn; ++column)
                tileCell(map, plane, column, row) = code;
}

TEST_F(TileSetRenderTest, ABlankTileSetEmptiesEveryPlainCell) {
    std::fill_n(tileSet(), kit::LayerSize, uint8_t(0));
    // The codes run from -100 to 1899, so the plain ones, 1..216, come from remainders 101..316.
    for (int i = 0; i < TilePlanes * MapCells; ++i)
        data->tileMap.cells[size_t(i)] = int16_t(i % 2000 - 100); // every range, both planes
    const TileMap before = data->tileMap;
    renderTileSet(*data);
    for (int plane = 0; plane < TilePlanes; ++plane) {
        for (int row = MapFirstRow; row <= MapLastRow; ++row) {
            for (int column = MapFirstColumn; column <= MapLastColumn; ++column) {
                const int16_t old = tileCell(before, plane, column, row);
                // The loops also visit the border, where even a plain code has to survive; inside,
                // a plain code whose image is wholly colour 0 becomes 0.
                const bool inside = column >= 0 && column < 72 && row >= 0 && row < 40;
                const bool plain = old >= 1 && old <= 216;
                EXPECT_EQ(tileCell(data->tileMap, plane, column, row), inside && plain ? 0 : old)
                    << plane << " " << column << " " << row;
            }
        }
    }
}

TEST_F(TileSetRenderTest, ImagesAreCutFromTheirPlaces) {
    // Each 8 x 8 square of the tile set holds one colour telling where it lies.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) tileSet()[y * 320 + x] = uint8_t(1 + (y / 8) * 40 + x / 8);
    // The same formula as the fill, cast to a byte, so it wraps the same way: the square at (304,
    // 176) gives 1 + 22 * 40 + 38 = 919, stored as 151.
    const auto square = [](int x, int y) { return uint8_t(1 + (y / 8) * 40 + x / 8); };
    renderTileSet(*data);
    // Image r * 16 + k + 1 at column k of rows 0..5, r * 20 + k - 23 at rows 6..11.
    for (int r = 0; r < 12; ++r) {
        for (int k = 0; k < (r < 6 ? 16 : 20); ++k) {
            // The two formulas join without a gap: row 5, column 15 gives 96, row 6, column 0
            // gives 97, and the last, row 11, column 19, gives 216.
            const int n = r < 6 ? r * 16 + k + 1 : r * 20 + k - 23;
            const SpriteBlock& image = data->tileImages[size_t(n - 1)];
            // An image starts with two little-endian words, the width times 8 and the height, so
            // its pixels begin at byte 4.
            EXPECT_EQ(image[0] | image[1] << 8, 16 * 8);
            EXPECT_EQ(image[2] | image[3] << 8, 16);
            EXPECT_EQ(image[4], square(16 * k, 16 * r)) << n;
            // Pixel 255 is the bottom right one, 15 * 16 + 15. With the first pixel it shows that
            // both the origin and the row length of the cut are right.
            EXPECT_EQ(image[4 + 255], square(16 * k + 15, 16 * r + 15)) << n;
        }
    }
    const int xs[] = {0, 8, 112, 120};
    const int ys[] = {64, 72, 176, 184};
    // The small images go row by row through the 4 x 4 grid of these corners: k = 6 takes x 112
    // and y 72, whose colour is 375 cut to a byte, 119.
    for (int k = 0; k < 16; ++k) {
        const IconBlock& image = data->smallTileImages[size_t(k)];
        EXPECT_EQ(image[0] | image[1] << 8, 8 * 8);
        EXPECT_EQ(image[4], square(xs[k % 4], ys[k / 4])) << k;
        EXPECT_EQ(image[4 + 63], square(xs[k % 4] + 7, ys[k / 4] + 7)) << k;
    }
    // Opaque images give fast-put codes in both planes.
    fillBothPlanes(data->tileMap, 216);
    // The second render is needed because the cells were filled after the first. Image 216 holds
    // the colours 151, 152, 191 and 192, none of them 0, so it counts as opaque.
    renderTileSet(*data);
    EXPECT_EQ(tileCell(data->tileMap, 0, 0, 0), 1296);
    EXPECT_EQ(tileCell(data->tileMap, 1, 71, 39), 1296);
    // Column 72 is the first one past the map, so its code stays plain.
    EXPECT_EQ(tileCell(data->tileMap, 1, 72, 39), 216);
}

TEST_F(TileSetRenderTest, TheNoticeIsDrawnOnTheScreenInDacColourTwentyThree) {
    writeSolidFont(folder.path / "SMALL.FNT");
    ASSERT_EQ(kit::loadFont("SMALL.FNT"), 0);
    // Colour 9 differs from both the shadow (0) and the text (23), so an untouched pixel can be
    // told from a drawn one.
    std::fill_n(kit::mapLayer(kit::Screen), kit::LayerSize, uint8_t(9));
    uint8_t grey[3] = {5, 5, 5};
    // Colour 23 starts as grey, so the values read back at the end can only have been set by the
    // render.
    kit::setPalette(grey, 23, 1);
    const int width = kit::textWidth(RenderingNotice);
    renderTileSet(*data);
    const uint8_t* screen = kit::mapLayer(kit::Screen);
    const auto at = [screen](int x, int y) { return int(screen[y * 320 + x]); };
    EXPECT_EQ(at(61, 94), 23);
    EXPECT_EQ(at(61 + width - 1, 94 + 7), 23);
    EXPECT_EQ(at(60, 93), 0); // the shadow, one pixel around the text
    EXPECT_EQ(at(61 + width + 1, 94 + 8), 0);
    EXPECT_EQ(at(59, 94), 9);
    EXPECT_EQ(at(61, 92), 9);
    uint8_t dac[3] = {};
    kit::getPalette(dac, 23, 1);
    EXPECT_EQ(dac[0], 61);
    EXPECT_EQ(dac[1], 53);
    EXPECT_EQ(dac[2], 55);
}

TEST_F(TileSetRenderTest, EveryPassOfTheRenderRunsAMusicStep) {
    // A note on every pass.
    std::vector<uint8_t> code;
    // 200 pairs are more than the 73 passes of the render, so the song outlasts it.
    for (int i = 0; i < 200; ++i) code.insert(code.end(), {37, 1});
    writeMusic('P', cxeFileBytes({"RAMP.WAV"}, code));
    data->settings.musicName = 'P';
    ASSERT_TRUE(loadLevelMusic(*data));
    // Loading may have left calls in the record; only those made by the render are to be counted.
    calls().clear();
    const uint64_t start = kit::passCount();
    renderTileSet(*data);
    const int renderPasses = int(kit::passCount() - start);
    // One pass comes before the notice and one before each of the 72 columns.
    EXPECT_EQ(renderPasses, 73);
    const std::vector<std::string> plays = callsOf("play");
    ASSERT_EQ(plays.size(), size_t(renderPasses));
    // A recorded call begins with its pass number. Comparing the numbers, not just the count, also
    // catches two plays in one pass followed by a silent one.
    for (size_t i = 0; i < plays.size(); ++i) EXPECT_EQ(std::stoull(plays[i]), start + 1 + i);
}

} // namespace
} // namespace level::test

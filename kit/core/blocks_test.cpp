/*
 * Draws small hand-made blocks on the kit's layers, then compares the pixels read back with values
 * worked out by hand. One helper builds a block buffer in the layout that getBlock writes, and the
 * other reads a rectangle back as a plain pixel list without a header, so most checks compare two
 * byte vectors. The expectations rely on each test starting with empty layers, a full-screen clip
 * box and transparent mode, since the tests set these only where they want something else. One
 * test instead recomputes every destination pixel of copyArea from a rule.
 */
#include "kit/core/test_support.h"

#include <algorithm>
#include <vector>

namespace {

using Blocks = kit::testing::OpenKit;

// A block buffer with the given rows (all the same length).
std::vector<uint8_t> block(const std::vector<std::vector<uint8_t>>& rows) {
    const int width = static_cast<int>(rows[0].size()), height = static_cast<int>(rows.size());
    // The header is two words, low byte first: the width times 8, then the height. A row of 37
    // pixels gives 296, stored as 40 and 1. The width comes from the first row alone, so there
    // must be at least one row, and a row of another length would shift the pixels after it.
    std::vector<uint8_t> buffer{static_cast<uint8_t>(width * 8),
                                static_cast<uint8_t>(width * 8 >> 8), static_cast<uint8_t>(height),
                                static_cast<uint8_t>(height >> 8)};
    for (const auto& row : rows) buffer.insert(buffer.end(), row.begin(), row.end());
    return buffer;
}

std::vector<uint8_t> rect(int layer, int x, int y, int width, int height) {
    std::vector<uint8_t> pixels;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.push_back(static_cast<uint8_t>(kit::getByte(layer, x + column, y + row)));
    return pixels;
}

TEST_F(Blocks, GetStoresWidthTimesEightHeightAndRows) {
    EXPECT_EQ(kit::blockSize(3, 2), 4 + 6);
    EXPECT_EQ(kit::blockSize(320, 200), 4 + 64000);
    // Writes 1 2 3 at (10..12, 20) and 4 5 6 below them, so a swapped row or column would show in
    // the result.
    for (int i = 0; i < 6; ++i) kit::setByte(1, 10 + i % 3, 20 + i / 3, 1 + i);
    std::vector<uint8_t> buffer(kit::blockSize(3, 2));
    kit::getBlock(1, 12, 21, 10, 20, buffer.data()); // corners in any order
    EXPECT_EQ(buffer, (std::vector<uint8_t>{24, 0, 2, 0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(Blocks, GetOutsideTheLayerReadsZero) {
    kit::filledBox(1, 0, 0, 1, 0, 5);
    std::vector<uint8_t> buffer(kit::blockSize(4, 1));
    // Columns -2 to 1 make a block 4 wide, hence the width word 32. The two columns left of the
    // layer become 0 and the two inside it are copied.
    kit::getBlock(1, -2, 0, 1, 0, buffer.data());
    EXPECT_EQ(buffer, (std::vector<uint8_t>{32, 0, 1, 0, 0, 0, 5, 5}));
}

TEST_F(Blocks, PutSkipsColourZeroUnlessSolid) {
    const auto image = block({{1, 0}, {0, 2}});
    kit::filledBox(1, 0, 0, 10, 10, 9);
    kit::put(1, 3, 4, image.data());
    EXPECT_EQ(rect(1, 3, 4, 2, 2), (std::vector<uint8_t>{1, 9, 9, 2}));
    kit::setSolid();
    kit::put(1, 3, 4, image.data());
    EXPECT_EQ(rect(1, 3, 4, 2, 2), (std::vector<uint8_t>{1, 0, 0, 2}));
    kit::setTransparent();
    // The solid put has just written its zeros into the layer, so the background must be 9 again
    // before a skipped pixel can be told from a drawn one.
    kit::filledBox(1, 0, 0, 10, 10, 9);
    kit::put(1, 3, 4, image.data());
    EXPECT_EQ(rect(1, 3, 4, 2, 2), (std::vector<uint8_t>{1, 9, 9, 2}));
}

TEST_F(Blocks, WideTransparentRowsKeepEveryColourZeroPixel) {
    // Wider than the eight pixels a row is copied by at a time, with every kind of byte.
    std::vector<uint8_t> row;
    // At 37 pixels a row takes two steps of sixteen and then five single pixels. Stepping the
    // index by 5 visits all nine kinds in every run of nine, and i / 9 shifts the start of each
    // run, so the kinds fall on changing positions.
    for (int i = 0; i < 37; ++i) {
        const uint8_t kinds[] = {0, 1, 0x7F, 0x80, 0xFF, 0, 0, 0x81, 0x40};
        row.push_back(kinds[(i * 5 + i / 9) % 9]);
    }
    const auto image = block({row, row});
    kit::filledBox(1, 0, 0, 60, 10, 9);
    kit::put(1, 3, 4, image.data());
    std::vector<uint8_t> expected;
    for (int r = 0; r < 2; ++r)
        for (uint8_t pixel : row) expected.push_back(pixel == 0 ? 9 : pixel);
    EXPECT_EQ(rect(1, 3, 4, 37, 2), expected);
    // The block covers columns 3 to 39, so columns 2 and 40 show that no step wrote beyond the
    // row.
    EXPECT_EQ(kit::getByte(1, 2, 4), 9);
    EXPECT_EQ(kit::getByte(1, 40, 4), 9);
}

TEST_F(Blocks, PutIsClippedOnEverySide) {
    const auto image = block({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    kit::put(1, -1, -1, image.data());
    EXPECT_EQ(rect(1, 0, 0, 2, 2), (std::vector<uint8_t>{5, 6, 8, 9}));
    kit::put(1, 318, 198, image.data());
    EXPECT_EQ(rect(1, 318, 198, 2, 2), (std::vector<uint8_t>{1, 2, 4, 5}));
    // The 3 of the block's first row would land here if column 320 ran on into the next row.
    EXPECT_EQ(kit::getByte(1, 0, 199), 0); // nothing wrapped
    kit::setClipBox(50, 50, 50, 50);
    kit::put(2, 49, 49, image.data());
    EXPECT_EQ(rect(2, 49, 49, 3, 3), (std::vector<uint8_t>{0, 0, 0, 0, 5, 0, 0, 0, 0}));
}

TEST_F(Blocks, FastPutIsOpaqueAndRunsOnInTheBuffer) {
    const auto image = block({{0, 7, 7}, {7, 0, 7}});
    kit::filledBox(1, 0, 0, 319, 199, 9);
    // Row 0 starts at byte 318 + 10 * 320 = 3518, so its third pixel goes to byte 3520, which is
    // (0, 11).
    kit::fastPut(1, 318, 10, image.data());
    EXPECT_EQ(rect(1, 318, 10, 2, 1), (std::vector<uint8_t>{0, 7}));
    EXPECT_EQ(kit::getByte(1, 0, 11), 7); // third pixel of row 0 wrapped
    EXPECT_EQ(rect(1, 318, 11, 2, 1), (std::vector<uint8_t>{7, 0}));
    // The first row starts at byte 63998, so two of its pixels fit and the third is dropped at the
    // layer's end, 64000.
    kit::fastPut(1, 318, 199, image.data()); // the second row would be past the end
    kit::fastPut(1, -1, 0, image.data());    // the first byte would be before the start
    EXPECT_EQ(rect(1, 0, 0, 2, 1), (std::vector<uint8_t>{7, 7}));
    EXPECT_EQ(rect(1, 318, 199, 2, 1), (std::vector<uint8_t>{0, 7}));
}

TEST_F(Blocks, ScaledPutStretchesAndShrinks) {
    const auto image = block({{1, 2}, {3, 4}});
    // Shown column c takes source column c * 2 / 4, giving 0 0 1 1, and rows follow the same rule.
    kit::scaledPut(1, 10, 10, image.data(), 4, 4);
    EXPECT_EQ(rect(1, 10, 10, 4, 4),
              (std::vector<uint8_t>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));
    kit::scaledPut(1, 0, 0, image.data(), 1, 1);
    EXPECT_EQ(kit::getByte(1, 0, 0), 1);
    EXPECT_EQ(kit::getByte(1, 1, 0), 0);
    kit::scaledPut(2, 300, 190, image.data(), 100, 100); // clipped at the edges
    EXPECT_EQ(kit::getByte(2, 319, 199), 1);
    // Cut at the left edge while shrinking: shown column 0 is the second of three.
    const auto wide = block({{1, 2, 3, 4, 5, 6}});
    // The three shown columns take source columns 0, 2 and 4, the values 1 3 5. The first is cut
    // off at x = -1, which leaves 3 and 5.
    kit::scaledPut(3, -1, 0, wide.data(), 3, 1);
    EXPECT_EQ(rect(3, 0, 0, 3, 1), (std::vector<uint8_t>{3, 5, 0}));
    kit::scaledPut(3, -2, 1, wide.data(), 6, 1); // at its own size, cut the same way
    EXPECT_EQ(rect(3, 0, 1, 5, 1), (std::vector<uint8_t>{3, 4, 5, 6, 0}));
}

TEST_F(Blocks, ScaledPutFollowsThePutMode) {
    const auto image = block({{0, 2}});
    kit::filledBox(1, 0, 0, 9, 9, 9);
    kit::scaledPut(1, 0, 0, image.data(), 4, 1);
    EXPECT_EQ(rect(1, 0, 0, 4, 1), (std::vector<uint8_t>{9, 9, 2, 2}));
    kit::setSolid();
    kit::scaledPut(1, 0, 0, image.data(), 4, 1);
    EXPECT_EQ(rect(1, 0, 0, 4, 1), (std::vector<uint8_t>{0, 0, 2, 2}));
}

TEST_F(Blocks, CopyAreaSkipsColourZeroAndHandlesOverlap) {
    for (int x = 0; x < 5; ++x) kit::setByte(1, x, 0, x); // 0 1 2 3 4
    kit::filledBox(2, 0, 0, 9, 0, 9);
    kit::copyArea(1, 0, 0, 4, 0, 2, 1, 0);
    EXPECT_EQ(rect(2, 0, 0, 7, 1), (std::vector<uint8_t>{9, 9, 1, 2, 3, 4, 9}));
    // The source must be taken whole before drawing: copying in place from left to right would
    // read columns 3 and 4 after they were overwritten and end in 1 2 instead of 3 4.
    kit::copyArea(1, 0, 0, 4, 0, 1, 2, 0); // within one layer, overlapping; 0 leaves the 2
    EXPECT_EQ(rect(1, 0, 0, 7, 1), (std::vector<uint8_t>{0, 1, 2, 1, 2, 3, 4}));
}

TEST_F(Blocks, CopyAreaCutsTheSourceToTheLayer) {
    kit::filledBox(1, 0, 0, 319, 199, 4);
    // The source is cut to (0, 0)..(1, 1), and the destination corner moves by the same 2 pixels,
    // from 10 to 12.
    kit::copyArea(1, -2, -2, 1, 1, 2, 10, 10);
    EXPECT_EQ(kit::getByte(2, 11, 11), 0);
    EXPECT_EQ(rect(2, 12, 12, 2, 2), (std::vector<uint8_t>{4, 4, 4, 4}));
    EXPECT_EQ(kit::getByte(2, 14, 12), 0);
}

// Pixel by pixel: a destination pixel inside the clip box takes the source pixel at the same
// offset from the corners when that pixel lies in the rectangle and in the layer, unless it
// is colour 0 in transparent mode. Rectangles and corners over every edge, in both modes.
TEST_F(Blocks, CopyAreaBetweenLayersMatchesThePixelRule) {
    uint8_t* source = kit::mapLayer(1);
    for (int i = 0; i < kit::LayerSize; ++i)
        source[i] = static_cast<uint8_t>(i % 7 == 0 ? 0 : i * 13);
    // Each entry is x1, y1, x2, y2, then the destination corner. The sixth has its corners
    // reversed, and the last lies wholly outside the layer, so nothing may be drawn.
    const int areas[][6] = {{10, 10, 41, 41, 100, 50},  {-5, -3, 20, 12, 0, 0},
                            {300, 190, 330, 210, 5, 5}, {0, 0, 31, 31, -10, -20},
                            {40, 40, 71, 71, 300, 180}, {50, 60, 20, 30, 17, 190},
                            {0, 0, 319, 199, 3, -2},    {-40, -40, -1, -1, 50, 50}};
    const int boxes[][4] = {{0, 0, 319, 199}, {16, 16, 303, 175}};
    for (const bool transparent : {true, false}) {
        for (const auto& box : boxes) {
            for (const auto& a : areas) {
                transparent ? kit::setTransparent() : kit::setSolid();
                kit::setClipBox(box[0], box[1], box[2], box[3]);
                // Refilled for each area, so that pixels copied for the previous one cannot pass
                // as drawn or hide a missing copy.
                kit::filledBox(2, 0, 0, 319, 199, 250);
                kit::copyArea(1, a[0], a[1], a[2], a[3], 2, a[4], a[5]);
                const int x1 = std::min(a[0], a[2]), x2 = std::max(a[0], a[2]);
                const int y1 = std::min(a[1], a[3]), y2 = std::max(a[1], a[3]);
                for (int y = 0; y < 200; ++y) {
                    for (int x = 0; x < 320; ++x) {
                        // For the area from (300, 190) to (5, 5), destination column 24 takes
                        // source column 319, while column 25 would need 320 and must stay 250.
                        const int sx = x1 + x - a[4], sy = y1 + y - a[5];
                        int expected = 250;
                        if (x >= box[0] && x <= box[2] && y >= box[1] && y <= box[3] && sx >= x1 &&
                            sx <= x2 && sy >= y1 && sy <= y2 && sx >= 0 && sx < 320 && sy >= 0 &&
                            sy < 200) {
                            const int pixel = source[sy * 320 + sx];
                            if (pixel != 0 || !transparent) expected = pixel;
                        }
                        ASSERT_EQ(kit::getByte(2, x, y), expected)
                            << (transparent ? "transparent" : "solid") << ", area at " << a[0]
                            << "," << a[1] << " to " << a[4] << "," << a[5] << ": pixel " << x
                            << "," << y;
                    }
                }
            }
        }
    }
}

TEST_F(Blocks, BlendedPutMapsOnlyTheMapsForegrounds) {
    kit::createBlendMap(1, 128, 129);
    kit::setBlendEntry(1, 128, 5, 50);
    kit::setBlendEntry(1, 129, 5, 60);
    kit::setBlendEntry(1, 130, 5, 70); // outside the map's range: ignored
    const auto image = block({{128, 129, 130, 0}});
    kit::filledBox(1, 0, 0, 9, 0, 5);
    kit::blendedPut(1, 0, 0, image.data(), 1);
    // 130 is outside the map's range and is drawn as itself, while 0 is skipped as in a
    // transparent put and leaves the 5.
    EXPECT_EQ(rect(1, 0, 0, 4, 1), (std::vector<uint8_t>{50, 60, 130, 5}));
    kit::filledBox(1, 0, 0, 9, 0, 6); // no entry for background 6: the foreground itself
    kit::blendedPut(1, 0, 0, image.data(), 1);
    EXPECT_EQ(rect(1, 0, 0, 4, 1), (std::vector<uint8_t>{128, 129, 130, 6}));
}

TEST_F(Blocks, SeveralBlendMapsAreKeptApart) {
    // All the maps are filled before any is drawn with, and they share one foreground and
    // background, so entries kept in common would make every pixel 13.
    for (int map = 0; map < 4; ++map) {
        kit::createBlendMap(map, 200, 200);
        kit::setBlendEntry(map, 200, 0, 10 + map);
    }
    const auto image = block({{200}});
    for (int map = 0; map < 4; ++map) {
        kit::blendedPut(1, map, 0, image.data(), map);
        EXPECT_EQ(kit::getByte(1, map, 0), 10 + map);
    }
    kit::blendedPut(1, 9, 0, image.data(), 5); // a map never created: a plain put
    EXPECT_EQ(kit::getByte(1, 9, 0), 200);
}

TEST_F(Blocks, BlendedPutIsClipped) {
    kit::createBlendMap(2, 1, 1);
    kit::setBlendEntry(2, 1, 0, 3);
    const auto image = block({{1, 1}, {1, 1}});
    // Only the block's top-left pixel falls on the screen, and it blends with background 0 to give
    // 3.
    kit::blendedPut(1, 319, 199, image.data(), 2);
    EXPECT_EQ(kit::getByte(1, 319, 199), 3);
    EXPECT_EQ(kit::getByte(1, 0, 0), 0);
}

} // namespace

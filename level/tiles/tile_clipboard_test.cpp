/*
 * Checks both copies and the paste on small made-up data. The map's values tell which cell they
 * came from, and the image set makes normalising visible, since it changes one of the two pasted
 * codes and not the other. The copies return nothing, so their results are read from the
 * clipboard's extents and cells.
 */
#include "level/tiles/tile_clipboard.h"

#include <gtest/gtest.h>

#include <memory>

namespace level {
namespace {

// Image 1 holds no zero byte, while the others alternate 0 and 7 from byte 4 on. A paste therefore
// rewrites code 1 and leaves code 50 alone.
std::unique_ptr<TileImages> halfOpaqueImages() {
    auto images = std::make_unique<TileImages>();
    for (SpriteBlock& image : *images)
        for (int p = 0; p < 256; ++p) image[size_t(4 + p)] = p % 2 ? 7 : 0;
    (*images)[0].fill(9); // image 1 opaque
    return images;
}

TEST(TileClipboard, CopySnapsToTheNearestBoundaries) {
    auto map = std::make_unique<TileMap>();
    // A copied value names its source: 102 is row 1, column 2.
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 72; ++c) tileCell(*map, 1, c, r) = int16_t(100 * r + c);
    TileClipboard clip;
    // Screen 16 + scroll: (40, 30) snaps to boundary 2 and 1, (87, 72) to 4 and 4.
    copySelection(clip, *map, 1, {40, 30, 87, 72});
    EXPECT_EQ(clip.lastColumn, 1);
    EXPECT_EQ(clip.lastRow, 2);
    EXPECT_EQ(clipboardCell(clip, 0, 0), 102);
    EXPECT_EQ(clipboardCell(clip, 1, 2), 303);
    // Within one tile: nothing between the boundaries, and a paste changes nothing.
    copySelection(clip, *map, 1, {40, 40, 47, 47});
    // 40 and 47 both land on boundary 2 (32 / 16 and 39 / 16), which leaves no cells.
    EXPECT_TRUE(clipboardEmpty(clip));
    const auto images = halfOpaqueImages();
    const TileMap before = *map;
    EXPECT_FALSE(pasteClipboard(*map, 1, clip, 3, 3, *images));
    EXPECT_EQ(map->cells, before.cells);
}

TEST(TileClipboard, PasteIsCutAtColumn71AndRow39AndNormalises) {
    TileClipboard clip;
    clip.lastColumn = 9;
    clip.lastRow = 9;
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i) clipboardCell(clip, i, j) = int16_t(j == 0 && i == 0 ? 1 : 50);
    auto map = std::make_unique<TileMap>();
    const auto images = halfOpaqueImages();
    // Of the 10 x 10 cells only columns 68..71 and rows 35..39 fit, 20 in all.
    EXPECT_TRUE(pasteClipboard(*map, 0, clip, 68, 35, *images));
    for (int r = MapFirstRow; r <= MapLastRow; ++r) {
        for (int c = MapFirstColumn; c <= MapLastColumn; ++c) {
            const bool written = c >= 68 && c <= 71 && r >= 35 && r <= 39;
            // 1081 is the normalised form of code 1, whose image is opaque.
            const int expected = !written ? 0 : (c == 68 && r == 35) ? 1081 : 50;
            ASSERT_EQ(tileCell(*map, 0, c, r), expected) << c << " " << r;
        }
    }
    // The same place in the other plane must stay untouched.
    EXPECT_EQ(tileCell(*map, 1, 68, 35), 0);
}

TEST(TileClipboard, TileSetSelectionGivesPlainCodes) {
    EXPECT_EQ(tileSetImage(0, 0), 1);
    EXPECT_EQ(tileSetImage(15, 5), 96);
    EXPECT_EQ(tileSetImage(0, 6), 97);
    EXPECT_EQ(tileSetImage(19, 11), 216);
    EXPECT_EQ(tileSetImage(16, 0), 0);

    TileClipboard clip;
    // Tiles (1, 1)..(2, 2): pixels 16..47 either way round.
    copyTileSetSelection(clip, 47, 47, 16, 16);
    EXPECT_EQ(clip.lastColumn, 1);
    EXPECT_EQ(clip.lastRow, 1);
    EXPECT_EQ(clipboardCell(clip, 0, 0), 18);
    EXPECT_EQ(clipboardCell(clip, 1, 1), 35);
    // The upper rows end at x 255; the lowest selection reaches row 11.
    copyTileSetSelection(clip, 240, 0, 319, 15);
    // 240 gives boundary 15 and 319, capped to 255, gives 16: only the last tile of row 0 remains.
    EXPECT_EQ(clip.lastColumn, 0);
    EXPECT_EQ(clipboardCell(clip, 0, 0), 16);
    // Left is 312 / 16 = 19 and top 184 / 16 = 11, so the image is 11 * 20 + 19 - 23 = 216.
    copyTileSetSelection(clip, 304, 176, 319, 199);
    EXPECT_EQ(clip.lastColumn, 0);
    EXPECT_EQ(clip.lastRow, 0);
    EXPECT_EQ(clipboardCell(clip, 0, 0), 216);
    // Both corners nearer the same boundary: empty; across a tile's middle: that tile.
    copyTileSetSelection(clip, 17, 17, 22, 22);
    EXPECT_TRUE(clipboardEmpty(clip));
    // 28 / 16 = 1 and 34 / 16 = 2 enclose tile (1, 1).
    copyTileSetSelection(clip, 20, 20, 26, 26);
    EXPECT_EQ(clip.lastColumn, 0);
    EXPECT_EQ(clipboardCell(clip, 0, 0), 18);
}

} // namespace
} // namespace level

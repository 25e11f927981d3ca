#include "level/map/edit_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "level/map/normalise.h"

namespace level {
namespace {

// Image 1 fully opaque, image 2 blank, every other image half opaque.
std::unique_ptr<TileImages> testImages() {
    auto images = std::make_unique<TileImages>();
    for (int n = 1; n <= TileImageCount; ++n) {
        SpriteBlock& image = (*images)[size_t(n - 1)];
        for (int p = 0; p < 256; ++p)
            image[size_t(4 + p)] = n == 1 ? 7 : n == 2 ? 0 : (p % 2 ? 7 : 0);
    }
    return images;
}

TEST(EditField, CellUnderThePointerFollowsTheScroll) {
    EditorState state{};
    EXPECT_EQ(cellUnderPointer(state, 16, 16).column, 0);
    EXPECT_EQ(cellUnderPointer(state, 31, 16).column, 0);
    EXPECT_EQ(cellUnderPointer(state, 32, 175).column, 1);
    EXPECT_EQ(cellUnderPointer(state, 303, 175).column, 17);
    EXPECT_EQ(cellUnderPointer(state, 303, 175).row, 9);
    state.scrollX = 100; // 6 tiles and 4 pixels
    state.scrollY = 37;  // 2 tiles and 5 pixels
    EXPECT_EQ(cellUnderPointer(state, 16, 16).column, 6);
    EXPECT_EQ(cellUnderPointer(state, 27, 16).column, 6);
    EXPECT_EQ(cellUnderPointer(state, 28, 16).column, 7);
    EXPECT_EQ(cellUnderPointer(state, 16, 26).row, 2);
    EXPECT_EQ(cellUnderPointer(state, 16, 27).row, 3);
    // The cursor sits on the cell's corner on the screen.
    EXPECT_EQ(cursorPosition(state, 28, 27).column, 28);
    EXPECT_EQ(cursorPosition(state, 27, 26).column, 12);
    EXPECT_EQ(cursorPosition(state, 27, 26).row, 11);
}

TEST(EditField, ALinePaintsEveryCellCrossedAndNormalises) {
    const auto images = testImages();
    auto map = std::make_unique<TileMap>();
    EXPECT_TRUE(paintLine(*map, 0, {2, 1}, {8, 4}, 5, *images));
    std::set<std::pair<int, int>> painted;
    for (int r = MapFirstRow; r <= MapLastRow; ++r)
        for (int c = MapFirstColumn; c <= MapLastColumn; ++c)
            if (tileCell(*map, 0, c, r) != 0) painted.insert({c, r});
    // Seven columns crossed over four rows: one cell per column, each row reached, joined.
    EXPECT_EQ(painted.size(), 7u);
    for (int c = 2; c <= 8; ++c) {
        int rows = 0;
        for (int r = 1; r <= 4; ++r) rows += painted.count({c, r});
        EXPECT_EQ(rows, 1) << c;
    }
    EXPECT_TRUE(painted.count({2, 1}) && painted.count({8, 4}));
    EXPECT_EQ(tileCell(*map, 1, 2, 1), 0) << "plane 1 untouched";

    // Painting again with the same code changes nothing; opaque and blank images normalise.
    EXPECT_FALSE(paintLine(*map, 0, {2, 1}, {8, 4}, 5, *images));
    EXPECT_TRUE(paintLine(*map, 1, {3, 3}, {3, 3}, 1, *images));
    EXPECT_EQ(tileCell(*map, 1, 3, 3), 1081);
    EXPECT_FALSE(paintLine(*map, 1, {4, 3}, {4, 3}, 2, *images));
    EXPECT_EQ(tileCell(*map, 1, 4, 3), 0);
    // A vertical line and a single cell.
    paintLine(*map, 0, {10, 9}, {10, 0}, 700, *images);
    for (int r = 0; r <= 9; ++r) EXPECT_EQ(tileCell(*map, 0, 10, r), 700);
}

TEST(EditField, PickingGivesTheNormalisedCode) {
    const auto images = testImages();
    auto map = std::make_unique<TileMap>();
    tileCell(*map, 0, 5, 5) = 1;
    tileCell(*map, 0, 6, 5) = 2;
    tileCell(*map, 0, 7, 5) = 1300;
    EXPECT_EQ(pickCell(*map, 0, {5, 5}, *images), 1081);
    EXPECT_EQ(pickCell(*map, 0, {6, 5}, *images), 0);
    EXPECT_EQ(pickCell(*map, 0, {7, 5}, *images), 1300);
    EXPECT_EQ(pickCell(*map, 1, {5, 5}, *images), 0);
}

} // namespace
} // namespace level

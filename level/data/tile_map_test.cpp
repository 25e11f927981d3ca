/*
 * Checks that level coordinates, border included, map one to one onto the cell arrays, and that
 * the world constants agree with those bounds.
 */
#include "level/data/tile_map.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "level/data/world.h"

namespace level {
namespace {

// Collects the address of every cell: 2 planes of 74 x 42 give 6216 different ones, so no two
// coordinates share a cell. The writes then pin the order: the last cell of plane 0 is index 3107,
// and the first of plane 1 follows at 3108.
TEST(TileMap, EveryLevelCoordinateIncludingTheBorderHasItsOwnCell) {
    auto map = std::make_unique<TileMap>();
    std::set<const int16_t*> seen;
    for (int plane = 0; plane < TilePlanes; ++plane) {
        for (int row = -1; row <= 40; ++row) {
            for (int column = -1; column <= 72; ++column) {
                seen.insert(&tileCell(*map, plane, column, row));
            }
        }
    }
    EXPECT_EQ(seen.size(), map->cells.size());
    tileCell(*map, 1, -1, -1) = 1755;
    tileCell(*map, 0, 72, 40) = -1;
    EXPECT_EQ(map->cells.front(), 0);
    EXPECT_EQ(map->cells[MapCells - 1], -1);
    EXPECT_EQ(map->cells[MapCells], 1755);
}

// Level cells start at 0, so four sectors of 18 columns fill 0..71 and the far border is column
// 72; likewise 4 x 10 rows put it at row 40.
TEST(TileMap, BoundsAreTheLevelCellsWithAOneCellBorder) {
    EXPECT_TRUE(inLevelMap(-1, -1));
    EXPECT_TRUE(inLevelMap(72, 40));
    EXPECT_FALSE(inLevelMap(73, 0));
    EXPECT_FALSE(inLevelMap(0, 41));
    EXPECT_FALSE(inLevelMap(-2, 0));
    // Four sectors fill the map's level cells exactly.
    EXPECT_EQ(MaxSectorsPerLevel * SectorTilesAcross, MapLastColumn);
    EXPECT_EQ(MaxSectorsPerLevel * SectorTilesDown, MapLastRow);
}

TEST(ObjectMap, SharesTheTileMapBounds) {
    ObjectMap map;
    objectCell(map, 72, 40) = 9;
    objectCell(map, -1, -1) = 3;
    EXPECT_EQ(map.cells.back(), 9);
    EXPECT_EQ(map.cells.front(), 3);
}

TEST(World, NamesAndLetters) {
    EXPECT_EQ(WorldNames[0], "Ashgrove City");
    EXPECT_EQ(WorldNames[4], "Harbor Colony");
    EXPECT_EQ(worldLetter(0), 'A');
    EXPECT_EQ(worldLetter(4), 'E');
    EXPECT_EQ(worldIndex('C'), 2);
    EXPECT_EQ(WorldTilesAcross, 288);
    EXPECT_EQ(WorldTilesDown, 160);
}

} // namespace
} // namespace level

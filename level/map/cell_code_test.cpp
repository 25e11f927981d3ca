/*
 * Holds the cell code lookup to hand-worked results and to rules that must hold over the whole
 * code range. The table of looks pins put kind, image and colour at chosen ticks, and a sweep over
 * codes and ticks then keeps the images inside the tile set. The last two tests cover the panel
 * side: the text of a code's range and the codes reached by stepping to a neighbouring range.
 */
#include "level/map/cell_code.h"

#include <gtest/gtest.h>

namespace level {
namespace {

// Fields that a put kind does not use are expected as 0: the image for empty cells and boxes, the
// colour for anything but a box.
struct LookCase {
    int code;
    int tick;
    PutKind put;
    int image;
    int colour;
};

// Hand-worked images for every range, at ticks that move each animation to a new frame.
constexpr LookCase LookCases[] = {
    // Empty and unranged codes.
    {0, 0, PutKind::Nothing, 0, 0},
    {-1, 5, PutKind::Nothing, 0, 0},
    {1499, 10, PutKind::Nothing, 0, 0},
    {1756, 0, PutKind::Nothing, 0, 0},
    {419, 0, PutKind::Transparent, 1, 0},
    {419, 63, PutKind::Transparent, 1, 0},
    // Plain transparent tiles.
    {1, 0, PutKind::Transparent, 1, 0},
    {216, 37, PutKind::Transparent, 216, 0},
    // FT=1 Speed=2 (SP): two consecutive images, one per tick.
    {217, 0, PutKind::Transparent, 1, 0},
    {217, 1, PutKind::Transparent, 2, 0},
    {217, 62, PutKind::Transparent, 1, 0},
    {324, 63, PutKind::Transparent, 216, 0},
    // FT=4 Speed=16.
    {325, 0, PutKind::Transparent, 1, 0},
    {325, 15, PutKind::Transparent, 1, 0},
    {325, 16, PutKind::Transparent, 2, 0},
    {378, 63, PutKind::Transparent, 216, 0},
    // FT=8 Speed=8.
    {379, 8, PutKind::Transparent, 2, 0},
    {405, 63, PutKind::Transparent, 216, 0},
    // FT=16 Speed=4: 406 runs 1..16, 418 runs 193..208.
    {406, 0, PutKind::Transparent, 1, 0},
    {406, 63, PutKind::Transparent, 16, 0},
    {418, 0, PutKind::Transparent, 193, 0},
    {418, 63, PutKind::Transparent, 208, 0},
    // FT=4 Speed=16 (SP): odd ticks show the row below.
    {420, 0, PutKind::Transparent, 1, 0},
    {420, 1, PutKind::Transparent, 17, 0},
    {420, 16, PutKind::Transparent, 2, 0},
    {420, 63, PutKind::Transparent, 20, 0},
    {423, 0, PutKind::Transparent, 13, 0},
    {424, 0, PutKind::Transparent, 33, 0},
    {431, 63, PutKind::Transparent, 96, 0},
    // FT=5 Speed=16 (SP) over images 97..216.
    {432, 0, PutKind::Transparent, 97, 0},
    {432, 1, PutKind::Transparent, 117, 0},
    {436, 48, PutKind::Transparent, 116, 0},
    {437, 0, PutKind::Transparent, 137, 0},
    {446, 63, PutKind::Transparent, 216, 0},
    // FT=2 Speed=32 and FT=2 Speed=8.
    {447, 31, PutKind::Transparent, 1, 0},
    {447, 32, PutKind::Transparent, 2, 0},
    {554, 63, PutKind::Transparent, 216, 0},
    {555, 8, PutKind::Transparent, 2, 0},
    {555, 16, PutKind::Transparent, 1, 0},
    {662, 24, PutKind::Transparent, 216, 0},
    // Blends.
    {663, 0, PutKind::Blend, 1, 0},
    {878, 50, PutKind::Blend, 216, 0},
    {879, 32, PutKind::Blend, 2, 0},
    {986, 0, PutKind::Blend, 215, 0},
    {987, 48, PutKind::Blend, 4, 0},
    {1040, 0, PutKind::Blend, 213, 0},
    {1041, 63, PutKind::Blend, 8, 0},
    {1067, 0, PutKind::Blend, 209, 0},
    {1068, 4, PutKind::Blend, 2, 0},
    {1080, 63, PutKind::Blend, 208, 0},
    // Fast puts.
    {1081, 0, PutKind::Fast, 1, 0},
    {1296, 9, PutKind::Fast, 216, 0},
    {1297, 40, PutKind::Fast, 2, 0},
    {1404, 0, PutKind::Fast, 215, 0},
    {1405, 17, PutKind::Fast, 2, 0},
    {1458, 63, PutKind::Fast, 216, 0},
    {1459, 15, PutKind::Fast, 2, 0},
    {1485, 63, PutKind::Fast, 216, 0},
    {1486, 7, PutKind::Fast, 2, 0},
    {1498, 63, PutKind::Fast, 208, 0},
    // Solid boxes: 1500 is an opaque black cell, not an empty one.
    {1500, 0, PutKind::Box, 0, 0},
    {1627, 30, PutKind::Box, 0, 127},
    {1755, 0, PutKind::Box, 0, 255},
};

TEST(CellCode, LookOfEveryRange) {
    for (const LookCase& c : LookCases) {
        const CellLook look = cellLook(c.code, c.tick);
        EXPECT_EQ(look.put, c.put) << "code " << c.code << " tick " << c.tick;
        // Code 418 is the 13th of its range, so at tick 63 it shows 16 x 12 + 1 + 15 = 208, the
        // highest image that range reaches.
        EXPECT_EQ(look.image, c.image) << "code " << c.code << " tick " << c.tick;
        // A box takes its colour from the offset alone, whatever the tick: 1627 - 1500 = 127.
        EXPECT_EQ(look.colour, c.colour) << "code " << c.code << " tick " << c.tick;
    }
}

// Sweeps 1756 codes x 64 ticks, since a wrong stride or count may show only at the far end of a
// range.
TEST(CellCode, ImagesStayWithinTheTileSetAndEachHalfOfTheSpGroups) {
    for (int code = CellCodeFirst; code <= CellCodeLast; ++code) {
        for (int tick = 0; tick < AnimTicks; ++tick) {
            const CellLook look = cellLook(code, tick);
            // These two kinds carry image 0, which would fail the lower bound below.
            if (look.put == PutKind::Nothing || look.put == PutKind::Box) continue;
            // ASSERT ends the test at the first bad image, so a wrong table row does not report a
            // long run of failures.
            ASSERT_GE(look.image, 1) << code << " at " << tick;
            ASSERT_LE(look.image, 216) << code << " at " << tick;
        }
    }
    // The (SP) groups use only their own halves of the tile set.
    for (int code = 420; code <= 431; ++code) {
        // The tightest case is code 431 at tick 63: 32 + 44 + 1 + 16 + 3 = 96.
        for (int tick = 0; tick < AnimTicks; ++tick) EXPECT_LE(cellLook(code, tick).image, 96);
    }
    for (int code = 432; code <= 446; ++code) {
        // Code 432 at tick 0 gives the lowest image, 97; later codes and ticks of this range only
        // add to it.
        for (int tick = 0; tick < AnimTicks; ++tick) EXPECT_GE(cellLook(code, tick).image, 97);
    }
}

TEST(CellCode, RangeTexts) {
    EXPECT_EQ(cellRangeText(0), "");
    EXPECT_EQ(cellRangeText(419), "");
    EXPECT_EQ(cellRangeText(1499), "");
    // The codes from here on are the first or last of their ranges, so a bound that is off by one
    // shows up as a wrong text.
    EXPECT_EQ(cellRangeText(1), "Put non-animated");
    EXPECT_EQ(cellRangeText(324), "Put FT=1 Speed=2 (SP)");
    EXPECT_EQ(cellRangeText(418), "Put FT=16 Speed=4");
    EXPECT_EQ(cellRangeText(420), "Put FT=4 Speed=16 (SP)");
    EXPECT_EQ(cellRangeText(446), "Put FT=5 Speed=16 (SP)");
    EXPECT_EQ(cellRangeText(662), "Put FT=2 Speed=8");
    EXPECT_EQ(cellRangeText(663), "Blend non-animated");
    EXPECT_EQ(cellRangeText(1080), "Blend FT=16 Speed=4");
    EXPECT_EQ(cellRangeText(1081), "FastPut non-animated");
    EXPECT_EQ(cellRangeText(1498), "FastPut FT=16 Speed=4");
    EXPECT_EQ(cellRangeText(1500), "BoxFill");
    EXPECT_EQ(cellRangeText(1755), "BoxFill");
}

TEST(CellCode, NextAndPreviousRange) {
    struct Step {
        int code, next, previous;
    };
    // Both ends of a range lead to the same pair: 1486 and 1498 go on to 1500 and back to 1459.
    // Steps pass over 419 and 1499, and a code with nowhere to go comes back unchanged, as 0 does
    // backwards and 1755 forwards.
    constexpr Step Steps[] = {
        {0, 1, 0},          {1, 217, 0},        {216, 217, 0},      {217, 325, 1},
        {378, 379, 217},    {405, 406, 325},    {418, 420, 379},    {419, 419, 419},
        {420, 432, 406},    {446, 447, 420},    {447, 555, 432},    {662, 663, 447},
        {663, 879, 555},    {1080, 1081, 1041}, {1081, 1297, 1068}, {1486, 1500, 1459},
        {1498, 1500, 1459}, {1499, 1499, 1499}, {1500, 1500, 1486}, {1755, 1755, 1486},
    };
    for (const Step& s : Steps) {
        EXPECT_EQ(nextRangeStart(s.code), s.next) << s.code;
        EXPECT_EQ(previousRangeStart(s.code), s.previous) << s.code;
    }
}

} // namespace
} // namespace level

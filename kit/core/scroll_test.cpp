/*
 * Checks both scrolling calls byte by byte against a simple model of where each value should come
 * from. Tests fill layer 1 with a known pattern, scroll it, and expect the old value wherever the
 * source lies outside the moved region.
 */
#include "kit/core/test_support.h"

#include <vector>

namespace {

using Scroll = kit::testing::OpenKit;

void numberBytes(int layer) {
    uint8_t* memory = kit::mapLayer(layer);
    // Rows are 320 bytes and 320 % 251 is 69, so a byte differs from the one directly below it and
    // a vertical move cannot go unnoticed.
    for (int i = 0; i < kit::LayerSize; ++i) memory[i] = static_cast<uint8_t>(i % 251);
}

TEST_F(Scroll, LayerMovesAllBytesByDxPlus320Dy) {
    struct Case {
        int dx, dy;
    };
    // The shifts are 1, -3, 640, -315 and -330 bytes; the last moves back by more than a row
    // through dx alone.
    for (const Case c : {Case{1, 0}, Case{-3, 0}, Case{0, 2}, Case{5, -1}, Case{-330, 0}}) {
        numberBytes(1);
        const std::vector<uint8_t> before(kit::mapLayer(1), kit::mapLayer(1) + kit::LayerSize);
        kit::scrollLayer(1, c.dx, c.dy);
        const int shift = c.dx + 320 * c.dy;
        const uint8_t* after = kit::mapLayer(1);
        for (int i = 0; i < kit::LayerSize; ++i) {
            const int from = i - shift;
            // Bytes with no source keep their old value.
            const uint8_t expected = from >= 0 && from < kit::LayerSize ? before[from] : before[i];
            ASSERT_EQ(after[i], expected) << c.dx << "," << c.dy << " byte " << i;
        }
    }
}

TEST_F(Scroll, HorizontalMoveWrapsIntoTheNextRow) {
    kit::setByte(1, 319, 10, 7);
    kit::scrollLayer(1, 1, 0);
    EXPECT_EQ(kit::getByte(1, 0, 11), 7);
}

TEST_F(Scroll, ShiftOfAWholeLayerOrMoreChangesNothing) {
    numberBytes(1);
    const std::vector<uint8_t> before(kit::mapLayer(1), kit::mapLayer(1) + kit::LayerSize);
    // 200 rows of 320 bytes are 64000, exactly one layer, so no byte would have a source.
    kit::scrollLayer(1, 0, 200);
    kit::scrollLayer(1, -64000, 0);
    // The shift is 2640000000, more than a 32-bit int holds, so the sum has to be made in a wider
    // type.
    kit::scrollLayer(1, 2000000000, 2000000);
    EXPECT_EQ(std::vector<uint8_t>(kit::mapLayer(1), kit::mapLayer(1) + kit::LayerSize), before);
}

TEST_F(Scroll, AreaMovesOnePixelAndTheVacatedLineKeepsItsValues) {
    struct Case {
        int direction;
        int dx, dy; // where each pixel's value comes from, relative to it
    };
    const int x1 = 10, y1 = 20, x2 = 14, y2 = 23;
    for (const Case c : {Case{0, 0, 1}, Case{1, 0, -1}, Case{2, 1, 0}, Case{3, -1, 0}}) {
        // The pattern covers a margin around the rectangle too, so a write outside it would be
        // caught.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                kit::mapLayer(1)[x + 320 * y] = static_cast<uint8_t>(x + 30 * y);
        kit::scrollArea(1, x1, y1, x2, y2, c.direction);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                const bool inside = x >= x1 && x <= x2 && y >= y1 && y <= y2;
                const bool sourceInside =
                    x + c.dx >= x1 && x + c.dx <= x2 && y + c.dy >= y1 && y + c.dy <= y2;
                const int expected =
                    inside && sourceInside ? x + c.dx + 30 * (y + c.dy) : x + 30 * y;
                // x + 30 * y reaches 899 while a layer byte keeps it modulo 256, hence the
                // remainder.
                ASSERT_EQ(kit::getByte(1, x, y), expected % 256)
                    << "direction " << c.direction << " at " << x << "," << y;
            }
    }
}

TEST_F(Scroll, AreaIsLimitedToTheLayer) {
    numberBytes(1);
    kit::scrollArea(1, -10, -10, 400, 300, 1);
    EXPECT_EQ(kit::getByte(1, 0, 1), 0); // row 0 moved to row 1
    // The bottom row takes row 198, still with its original values, since direction 1 copies from
    // the bottom upwards.
    EXPECT_EQ(kit::getByte(1, 5, 199), (5 + 320 * 198) % 251);
}

} // namespace

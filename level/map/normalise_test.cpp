#include "level/map/normalise.h"

#include <gtest/gtest.h>

#include <memory>

namespace level {
namespace {

enum class Fill { Empty, Partial, Full };

void fillImage(SpriteBlock& image, Fill fill) {
    image.fill(0);
    image[0] = 16 * 8; // width x 8, as the kit's block header holds it
    image[2] = 16;
    if (fill == Fill::Empty) return;
    for (int pixel = 0; pixel < 256; ++pixel) image[size_t(4 + pixel)] = 7;
    if (fill == Fill::Partial) image[4 + 255] = 0; // one transparent pixel is enough
}

// Images 1 and 216 empty, 2 and 215 fully opaque, the rest with one transparent pixel.
std::unique_ptr<TileImages> testImages() {
    auto images = std::make_unique<TileImages>();
    for (SpriteBlock& image : *images) fillImage(image, Fill::Partial);
    fillImage((*images)[0], Fill::Empty);
    fillImage((*images)[215], Fill::Empty);
    fillImage((*images)[1], Fill::Full);
    fillImage((*images)[214], Fill::Full);
    return images;
}

TEST(Normalise, PlainCodesFollowTheirImageAndOtherCodesStay) {
    const auto images = testImages();
    const struct {
        int16_t code;
        int16_t expected;
    } cases[] = {
        {1, 0},       {216, 0},    // empty images hold no tile
        {2, 1082},    {215, 1295}, // opaque images take the fast put
        {3, 3},       {214, 214},  // one transparent pixel keeps the plain put
        {0, 0},       {-1, -1},       {-32768, -32768},
        {217, 217},   {663, 663},   // animated and blend codes are not examined
        {1081, 1081}, {1082, 1082}, // nor fast-put codes, even of an empty image
        {1499, 1499}, {1500, 1500},   {1755, 1755},
        {1756, 1756}, {32767, 32767},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normaliseCell(c.code, *images), c.expected) << "code " << c.code;
    }
}

TEST(Normalise, AColumnTreatsRowsZeroToThirtyNineOfBothPlanesAndNoBorder) {
    const auto images = testImages();
    auto map = std::make_unique<TileMap>();
    for (int plane = 0; plane < TilePlanes; ++plane) {
        for (int row = MapFirstRow; row <= MapLastRow; ++row) {
            for (int column = MapFirstColumn; column <= MapLastColumn; ++column) {
                tileCell(*map, plane, column, row) = 2;
            }
        }
    }
    for (int column = 0; column < NormaliseColumns; ++column) {
        normaliseColumn(*map, *images, column);
    }
    for (int plane = 0; plane < TilePlanes; ++plane) {
        for (int row = MapFirstRow; row <= MapLastRow; ++row) {
            for (int column = MapFirstColumn; column <= MapLastColumn; ++column) {
                const bool inside = column >= 0 && column <= 71 && row >= 0 && row <= 39;
                EXPECT_EQ(tileCell(*map, plane, column, row), inside ? 1082 : 2)
                    << plane << " " << column << " " << row;
            }
        }
    }
    // A second pass leaves fast-put codes as they are.
    normaliseColumn(*map, *images, 5);
    EXPECT_EQ(tileCell(*map, 1, 5, 39), 1082);
}

} // namespace
} // namespace level

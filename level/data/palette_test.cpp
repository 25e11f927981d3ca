#include "level/data/palette.h"

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "level/data/level_data.h"

namespace level {
namespace {

std::array<int, 3> colour(const Palette& palette, int index) {
    return {palette[index * 3], palette[index * 3 + 1], palette[index * 3 + 2]};
}

TEST(Palette, SetColourClampsEachComponentTo0Through63) {
    struct Case {
        int red, green, blue;
        std::array<int, 3> stored;
    };
    const Case cases[] = {
        {0, 31, 63, {0, 31, 63}}, {-1, 64, 200, {0, 63, 63}}, {-300, 63, 1000, {0, 63, 63}}};
    for (const Case& c : cases) {
        Palette palette{};
        setColour(palette, 77, c.red, c.green, c.blue);
        EXPECT_EQ(colour(palette, 77), c.stored) << c.red << " " << c.green << " " << c.blue;
        EXPECT_EQ(colour(palette, 76), (std::array<int, 3>{0, 0, 0}));
    }
}

TEST(Palette, FixedInterfaceColoursAreTheTitleRampAndPureRedGreenBlue) {
    Palette palette;
    palette.fill(9);
    setFixedInterfaceColours(palette);
    EXPECT_EQ(colour(palette, 224), (std::array<int, 3>{37, 37, 56}));
    EXPECT_EQ(colour(palette, 252), (std::array<int, 3>{42, 42, 63}));
    EXPECT_EQ(colour(palette, 253), (std::array<int, 3>{63, 0, 0}));
    EXPECT_EQ(colour(palette, 254), (std::array<int, 3>{0, 63, 0}));
    EXPECT_EQ(colour(palette, 255), (std::array<int, 3>{0, 0, 63}));
    EXPECT_EQ(colour(palette, 223), (std::array<int, 3>{9, 9, 9})); // below the range: untouched
}

TEST(Palette, CopyBaseToWorkSetsAll256Colours) {
    auto data = std::make_unique<LevelData>();
    for (int i = 0; i < PaletteColours; ++i) setColour(data->basePalette, i, i % 64, i / 4, 5);
    data->workPalette.fill(0);
    copyBaseToWork(*data);
    EXPECT_EQ(data->workPalette, data->basePalette);
    blackOut(data->workPalette);
    EXPECT_EQ(colour(data->workPalette, 255), (std::array<int, 3>{0, 0, 0}));
}

TEST(LevelDataBlocks, BlockSizesAgreeWithTheKit) {
    EXPECT_EQ(sizeof(SpriteBlock), static_cast<size_t>(kit::blockSize(16, 16)));
    EXPECT_EQ(sizeof(SpriteBlock), static_cast<size_t>(kit::blockSize(32, 8)));
    EXPECT_EQ(sizeof(IconBlock), static_cast<size_t>(kit::blockSize(8, 8)));
    EXPECT_EQ(sizeof(ScreenBlock), static_cast<size_t>(kit::blockSize(320, 200)));
}

} // namespace
} // namespace level

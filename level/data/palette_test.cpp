/*
 * Checks the palette operations on small palettes and then the block sizes the level data shares
 * with the kit. Each palette case writes through setColour, or prefills the whole array, and reads
 * back through colour(). Several cases also look at a neighbouring colour, so a write at the wrong
 * offset shows up as well as a wrong value.
 */
#include "level/data/palette.h"

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "level/data/level_data.h"

namespace level {
namespace {

// Widens the three stored bytes to int, so that they compare directly with the int triples the
// cases spell out.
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

// The ramp divisions drop the remainder: 224 gives 224 / 6 = 37 and 224 / 4 = 56, and 252 gives 42
// and 63. The fill with 9 makes a colour that was not written recognisable.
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

// The red and green parts together differ for every index, so a colour copied to the wrong place
// or left out breaks the comparison. No component passes 63 (255 / 4 = 63), so clamping plays no
// part.
TEST(Palette, CopyBaseToWorkSetsAll256Colours) {
    auto data = std::make_unique<LevelData>();
    for (int i = 0; i < PaletteColours; ++i) setColour(data->basePalette, i, i % 64, i / 4, 5);
    data->workPalette.fill(0);
    copyBaseToWork(*data);
    EXPECT_EQ(data->workPalette, data->basePalette);
    blackOut(data->workPalette);
    EXPECT_EQ(colour(data->workPalette, 255), (std::array<int, 3>{0, 0, 0}));
}

TEST(Palette, FadeLevelsRoundTheRemainingShareToTheNearestInteger) {
    struct Case {
        int component, level, shown;
    };
    // 63 at level 32: 63 - 32 = 31; 40 at level 1: 40 - 0.635 = 39.37 -> 39; 40 at level 62:
    // 0.635 -> 1; 1 at level 31: 0.508 -> 1, at level 32: 0.492 -> 0.
    const Case cases[] = {{63, 0, 63}, {63, 32, 31}, {63, 63, 0}, {40, 1, 39}, {40, 62, 1},
                          {1, 31, 1},  {1, 32, 0},   {0, 10, 0},  {17, 63, 0}};
    for (const Case& c : cases) {
        Palette palette{};
        setColour(palette, 200, c.component, c.component, c.component);
        const Palette faded = fadedPalette(palette, c.level);
        EXPECT_EQ(colour(faded, 200), (std::array<int, 3>{c.shown, c.shown, c.shown}))
            << c.component << " at level " << c.level;
        EXPECT_EQ(colour(faded, 199), (std::array<int, 3>{0, 0, 0}));
    }
}

// One SpriteBlock type holds both shapes, since 16 x 16 and 32 x 8 are both 256 pixels.
TEST(LevelDataBlocks, BlockSizesAgreeWithTheKit) {
    EXPECT_EQ(sizeof(SpriteBlock), static_cast<size_t>(kit::blockSize(16, 16)));
    EXPECT_EQ(sizeof(SpriteBlock), static_cast<size_t>(kit::blockSize(32, 8)));
    EXPECT_EQ(sizeof(IconBlock), static_cast<size_t>(kit::blockSize(8, 8)));
    EXPECT_EQ(sizeof(ScreenBlock), static_cast<size_t>(kit::blockSize(320, 200)));
}

} // namespace
} // namespace level

/*
 * Checks that palette components keep six bits, that ranges are cut to the existing colours, and
 * that init resets palette and mode.
 */
#include "kit/core/test_support.h"

#include <vector>

namespace {

using Palette = kit::testing::OpenKit;

TEST_F(Palette, StoresSixBitComponents) {
    const std::vector<uint8_t> colours{63, 64, 255, 1, 2, 3};
    kit::setPalette(colours.data(), 10, 2);
    // 99 does not fit in six bits, so an entry left unwritten would show.
    std::vector<uint8_t> back(6, 99);
    kit::getPalette(back.data(), 10, 2);
    // 64 & 63 is 0 and 255 & 63 is 63.
    EXPECT_EQ(back, (std::vector<uint8_t>{63, 0, 63, 1, 2, 3}));
}

TEST_F(Palette, RangesAreCutToTheTwoHundredFiftySixColours) {
    std::vector<uint8_t> colours(12, 5);
    kit::setPalette(colours.data(), 254, 4); // only 254 and 255 exist
    kit::setPalette(colours.data(), -1, 2);  // only colour 0, from the second entry
    std::vector<uint8_t> all(768, 99);
    kit::getPalette(all.data(), 0, 256);
    EXPECT_EQ(all[0], 5);
    // Offset 3 is the first component of colour 1, just past the single colour the second call may
    // set.
    EXPECT_EQ(all[3], 0);
    EXPECT_EQ(all[254 * 3], 5);
    EXPECT_EQ(all[255 * 3 + 2], 5);
    EXPECT_EQ(all[253 * 3], 0);
}

TEST_F(Palette, InitStartsBlackInTextMode) {
    std::vector<uint8_t> colour(3, 7);
    kit::setPalette(colour.data(), 1, 1);
    kit::setVideoMode(kit::VideoMode::Graphics);
    EXPECT_EQ(kit::videoMode(), kit::VideoMode::Graphics);
    ASSERT_EQ(kit::init(1, 0, 0), 0);
    EXPECT_EQ(kit::videoMode(), kit::VideoMode::Text);
    kit::getPalette(colour.data(), 1, 1);
    EXPECT_EQ(colour, (std::vector<uint8_t>{0, 0, 0}));
}

} // namespace

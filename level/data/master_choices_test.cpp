/*
 * Checks that picture numbers and music choices survive the way to characters and back, that
 * characters with no meaning fall back to 0 or NoMusicChoice, and that steps wrap at both ends.
 */
#include "level/data/master_choices.h"

#include <gtest/gtest.h>

namespace level {
namespace {

TEST(MasterChoices, PictureNumbersAreTwoDigitCharacters) {
    LevelSettings settings{};
    setPictureNumber(settings.backgroundDigits, 7);
    EXPECT_EQ(settings.backgroundDigits[0], '0');
    EXPECT_EQ(settings.backgroundDigits[1], '7');
    setPictureNumber(settings.tileSetDigits, 49);
    EXPECT_EQ(settings.tileSetDigits[0], '4');
    EXPECT_EQ(settings.tileSetDigits[1], '9');
    EXPECT_EQ(pictureNumber(settings.backgroundDigits), 7);
    EXPECT_EQ(pictureNumber(settings.tileSetDigits), 49);
    // One bad character is enough to make the whole number 0; the valid '0' before it does not
    // count.
    settings.backgroundDigits[1] = 'x';
    EXPECT_EQ(pictureNumber(settings.backgroundDigits), 0);
}

TEST(MasterChoices, MusicCharacters) {
    EXPECT_EQ(musicChoice('0'), 0);
    EXPECT_EQ(musicChoice('9'), 9);
    EXPECT_EQ(musicChoice('A'), 10);
    EXPECT_EQ(musicChoice('Z'), 35);
    // '/' and ':' are the neighbours of '0' and '9' in the character set; -3 and 300 do not fit in
    // a byte.
    for (int code : std::initializer_list<int>{0, ' ', 'a', '/', ':', 'z', 200, -3, 300})
        EXPECT_EQ(musicChoice(code), NoMusicChoice) << code;
    EXPECT_EQ(musicCharacter(0), '0');
    EXPECT_EQ(musicCharacter(35), 'Z');
}

TEST(MasterChoices, StepsWrap) {
    struct Case {
        int value, step, count, expected;
    };
    // A value of -1 stands for no music: a step up must give 0 and a step down the last choice,
    // 35, where plain wrapping would give 34.
    const Case cases[] = {
        {0, -1, 50, 49}, {49, 1, 50, 0}, {7, 1, 50, 8},    {35, 1, 36, 0},
        {0, -1, 36, 35}, {-1, 1, 36, 0}, {-1, -1, 36, 35},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stepChoice(c.value, c.step, c.count), c.expected)
            << c.value << " " << c.step << " " << c.count;
}

} // namespace
} // namespace level

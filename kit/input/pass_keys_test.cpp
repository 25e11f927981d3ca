/*
 * Checks the pass key helpers against fixed scan codes and against the keyboard table, so the two
 * sets of key codes cannot drift apart unnoticed.
 */
#include "kit/input/pass_keys.h"

#include <gtest/gtest.h>

#include "kit/input/key_table.h"

namespace kit {
namespace {

TEST(PassKeys, LetterScanCodesFollowTheKeyboardRows) {
    const std::pair<char, uint8_t> cases[] = {{'Q', 16}, {'p', 25}, {'A', 30}, {'l', 38},
                                              {'Z', 44}, {'m', 50}, {'1', 0},  {'[', 0},
                                              {' ', 0},  {'\0', 0}};
    // '1' and '[' have keys of their own but are not letters, so they give 0.
    for (auto [letter, code] : cases) EXPECT_EQ(letterScanCode(letter), code) << letter;
}

TEST(PassKeys, TellCharactersFromExtendedKeys) {
    EXPECT_TRUE(isChar(charKey(EnterKey), EnterKey));
    // Both hold the byte 13; only the length, 2 against 1, tells them apart.
    EXPECT_FALSE(isChar(extendedKey(EnterKey), EnterKey));
    EXPECT_TRUE(isExtended(extendedKey(F10), F10));
    EXPECT_FALSE(isExtended(charKey(F10), F10));
    EXPECT_FALSE(isExtended("", F10));
    // The names are the codes the keyboard table gives readKey.
    EXPECT_EQ(extendedKey(F11), input::keyText(input::findKey("F11")->plain));
    // ShiftTab is 15, the code Tab gives with Shift held.
    EXPECT_EQ(extendedKey(ShiftTab), input::keyText(input::findKey("Tab")->shift));
    EXPECT_EQ(charKey(CtrlBackspace), input::keyText(input::findKey("Backspace")->ctrl));
    EXPECT_EQ(extendedKey(PageDownKey), input::keyText(input::findKey("PgDn")->plain));
}

} // namespace
} // namespace kit

/*
 * Runs a table of key names through parseKeyChord and compares the key and modifier bits, then
 * checks the left-hand keys found by modifierKey.
 */
#include "kit/scenario/key_chord.h"

#include <gtest/gtest.h>

namespace kit::scenario {
namespace {

using namespace kit::input;

TEST(KeyChord, NamesPrefixesAndCharacters) {
    // "Ctrl++" loses "Ctrl+" and leaves "+", which is typed with Shift on the = key, hence both
    // bits. "Shift+" has nothing after the prefix, so it is looked up whole and not found.
    const struct {
        const char* name;
        const char* key; // nullptr: not a key
        uint8_t modifiers;
    } cases[] = {
        {"a", "a", 0},
        {"A", "a", LeftShift},
        {"!", "1", LeftShift},
        {"+", "=", LeftShift},
        {"Ctrl++", "=", LeftCtrl | LeftShift},
        {"Shift+Tab", "Tab", LeftShift},
        {"ctrl+alt+DEL", "Del", LeftCtrl | LeftAlt},
        {"Alt+x", "x", LeftAlt},
        {"Ctrl+Backspace", "Backspace", LeftCtrl},
        {"F11", "F11", 0},
        {"Shift", "LShift", 0},
        {"ctrl", "LCtrl", 0},
        {"Alt", "LAlt", 0},
        {"RCtrl", "RCtrl", 0},
        {"Space", "Space", 0},
        {"\\", "\\", 0},
        {"Shift+", nullptr, 0},
        {"Meta+a", nullptr, 0},
        {"\xC3", nullptr, 0},
    };
    for (const auto& c : cases) {
        const KeyChord chord = parseKeyChord(c.name);
        // Rows without a key leave the modifier column unchecked.
        if (c.key == nullptr) {
            EXPECT_EQ(chord.key, nullptr) << c.name;
            continue;
        }
        // Stops the test on a null key, as the next line reads its name.
        ASSERT_NE(chord.key, nullptr) << c.name;
        EXPECT_STREQ(chord.key->name, c.key) << c.name;
        EXPECT_EQ(chord.modifiers, c.modifiers) << c.name;
    }
}

TEST(KeyChord, ModifierKeysAreTheLeftOnes) {
    EXPECT_STREQ(modifierKey(LeftShift)->name, "LShift");
    EXPECT_STREQ(modifierKey(LeftCtrl)->name, "LCtrl");
    EXPECT_STREQ(modifierKey(LeftAlt)->name, "LAlt");
}

} // namespace
} // namespace kit::scenario

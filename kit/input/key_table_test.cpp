/*
 * Checks the keyboard table in both directions: from a key name and held modifiers to the text
 * kit::readKey gives, and from a scan code or a printable character back to a key. The translation
 * cases run through findKey, keyCode and keyText in that order, so a wrong table entry and a wrong
 * choice between modifiers both surface as wrong text. The lookup tests compare pointers, which
 * demands the same table entry and not just an equal one.
 */
#include "kit/input/key_table.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace kit::input {
namespace {

using namespace std::string_literals;

struct Translation {
    const char* key;
    uint8_t modifiers;
    // A std::string because two-byte keys begin with a zero byte: "\0\x2D"s keeps both bytes,
    // while a plain literal would be cut at the zero.
    std::string text; // what kit::readKey gives
};

class KeyTranslation : public testing::TestWithParam<Translation> {};

TEST_P(KeyTranslation, GivesTheBiosCode) {
    const Translation& t = GetParam();
    const Key* key = findKey(t.key);
    // Must stop the test here, since keyCode below dereferences the key.
    ASSERT_NE(key, nullptr) << t.key;
    EXPECT_EQ(keyText(keyCode(*key, t.modifiers)), t.text)
        << t.key << " with modifiers " << int(t.modifiers);
}

// V with Ctrl and Shift expects 0x16, the Ctrl code, which pins the rule that Ctrl wins over
// Shift. The last two cases expect empty text: a modifier key alone and Ctrl+3 have NoCode.
INSTANTIATE_TEST_SUITE_P(
    UsLayout, KeyTranslation,
    testing::Values(
        Translation{"a", 0, "a"}, Translation{"a", LeftShift, "A"},
        Translation{"a", RightShift, "A"}, Translation{"a", LeftCtrl, "\x01"},
        Translation{"z", RightCtrl, "\x1A"}, Translation{"c", LeftCtrl, "\x03"},
        Translation{"v", LeftCtrl | LeftShift, "\x16"}, Translation{"x", LeftAlt, "\0\x2D"s},
        Translation{"q", RightAlt, "\0\x10"s}, Translation{"1", 0, "1"},
        Translation{"1", LeftShift, "!"}, Translation{"2", LeftCtrl, "\0\x03"s},
        Translation{"0", LeftAlt, "\0\x81"s}, Translation{"'", LeftShift, "\""},
        Translation{"\\", 0, "\\"}, Translation{"\\", LeftShift, "|"},
        Translation{"`", LeftShift, "~"}, Translation{"Enter", 0, "\r"},
        Translation{"Enter", LeftCtrl, "\n"}, Translation{"Esc", 0, "\x1B"},
        Translation{"Esc", LeftShift, "\x1B"}, Translation{"Backspace", 0, "\b"},
        Translation{"Backspace", LeftCtrl, "\x7F"}, Translation{"Tab", 0, "\t"},
        Translation{"Tab", LeftShift, "\0\x0F"s}, Translation{"Space", 0, " "},
        Translation{"F1", 0, "\0\x3B"s}, Translation{"F10", 0, "\0\x44"s},
        Translation{"F1", LeftShift, "\0\x54"s}, Translation{"F10", LeftCtrl, "\0\x67"s},
        Translation{"F10", LeftAlt, "\0\x71"s}, Translation{"F11", 0, "\0\x85"s},
        Translation{"F12", 0, "\0\x86"s}, Translation{"F11", LeftShift, "\0\x87"s},
        Translation{"F12", LeftAlt, "\0\x8C"s}, Translation{"Up", 0, "\0\x48"s},
        Translation{"Down", 0, "\0\x50"s}, Translation{"Left", 0, "\0\x4B"s},
        Translation{"Right", 0, "\0\x4D"s}, Translation{"Home", 0, "\0\x47"s},
        Translation{"End", 0, "\0\x4F"s}, Translation{"PgUp", 0, "\0\x49"s},
        Translation{"PgDn", 0, "\0\x51"s}, Translation{"Ins", 0, "\0\x52"s},
        Translation{"Del", 0, "\0\x53"s}, Translation{"Home", LeftShift, "\0\x47"s},
        Translation{"Left", LeftCtrl, "\0\x73"s}, Translation{"Right", LeftCtrl, "\0\x74"s},
        Translation{"PgUp", LeftCtrl, "\0\x84"s}, Translation{"PgDn", LeftCtrl, "\0\x76"s},
        Translation{"Home", LeftCtrl, "\0\x77"s}, Translation{"End", LeftCtrl, "\0\x75"s},
        Translation{"KP7", 0, "7"}, Translation{"KPEnter", 0, "\r"},
        Translation{"LShift", LeftShift, ""}, Translation{"3", LeftCtrl, ""}));

TEST(KeyTable, NamesAreUniqueAndFoundIgnoringCaseWhenLong) {
    std::set<std::string> names;
    // insert().second is false when the name is already in the set, so the failure message names
    // the duplicate.
    for (const Key& key : keyTable()) EXPECT_TRUE(names.insert(key.name).second) << key.name;
    EXPECT_EQ(findKey("pgdn"), findKey("PgDn"));
    EXPECT_EQ(findKey("f12"), findKey("F12"));
    EXPECT_EQ(findKey("A"), nullptr); // a capital is Shift + the key, not a key name
    EXPECT_EQ(findKey("Menu"), nullptr);
}

TEST(KeyTable, ScanCodesArePcSetOneWithPrefixedTwins) {
    const struct {
        const char* name;
        uint8_t scanCode;
        bool prefixed;
    } cases[] = {{"Esc", 0x01, false},    {"q", 0x10, false},     {"p", 0x19, false},
                 {"a", 0x1E, false},      {"'", 0x28, false},     {"z", 0x2C, false},
                 {".", 0x34, false},      {"Space", 0x39, false}, {"LShift", 0x2A, false},
                 {"RShift", 0x36, false}, {"LCtrl", 0x1D, false}, {"RCtrl", 0x1D, true},
                 {"LAlt", 0x38, false},   {"RAlt", 0x38, true},   {"F12", 0x58, false},
                 {"Home", 0x47, true},    {"KP7", 0x47, false},   {"Del", 0x53, true}};
    for (const auto& c : cases) {
        const Key* key = findKey(c.name);
        ASSERT_NE(key, nullptr) << c.name;
        EXPECT_EQ(key->scanCode, c.scanCode) << c.name;
        EXPECT_EQ(key->prefixed, c.prefixed) << c.name;
        // The way back needs the prefix too: LCtrl and RCtrl share 0x1D, and Home and KP7 share
        // 0x47, so a lookup by scan code alone would mix them up.
        EXPECT_EQ(findKey(c.scanCode, c.prefixed), key) << c.name;
    }
}

TEST(KeyTable, EveryPrintableCharacterHasAKey) {
    for (char c = ' '; c <= '~'; ++c) {
        const CharacterKey typed = keyForCharacter(c);
        ASSERT_NE(typed.key, nullptr) << c;
        // A round trip: '!' must give the key "1" with shift set, and that key with LeftShift must
        // give "!" again.
        EXPECT_EQ(keyText(keyCode(*typed.key, typed.shift ? LeftShift : 0)), std::string(1, c));
        // The keypad types some of the same characters, such as "7" on KP7, and the main key has
        // to be the one chosen.
        EXPECT_FALSE(std::string_view(typed.key->name).starts_with("KP")) << c;
    }
    EXPECT_EQ(keyForCharacter('\x80').key, nullptr);
}

} // namespace
} // namespace kit::input

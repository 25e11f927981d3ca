/*
 * Checks the two ways into the keyboard piano, typed characters and scan codes, and that they
 * agree. The scan code result is one higher than the note, because 0 there means no key.
 */
#include "music/state/piano.h"

#include <gtest/gtest.h>

namespace music {
namespace {

// The '\0' case matters because strchr would find the string's terminator and give 31, one past
// the last note.
TEST(Piano, TypedKeysFollowTheKeyStringInEitherCase) {
    struct Case {
        char key;
        int note;
    } const cases[] = {{'q', 0},   {'Q', 0},  {'p', 9},  {'\\', 10}, {'a', 11},
                       {'\'', 21}, {'z', 22}, {'M', 28}, {',', 29},  {'.', 30},
                       {'1', -1},  {'[', -1}, {'/', -1}, {'\0', -1}};
    for (const Case& c : cases) EXPECT_EQ(pianoNoteForKey(c.key), c.note) << c.key;
}

TEST(Piano, ScanCodesGiveTheSameNotesAsTheTypedKeys) {
    // Scan codes of q, \, a, ', z, . on the PC keyboard.
    struct Case {
        uint8_t scanCode;
        char key;
    } const cases[] = {{16, 'q'},  {25, 'p'}, {43, '\\'}, {30, 'a'},
                       {40, '\''}, {44, 'z'}, {52, '.'}};
    for (const Case& c : cases)
        EXPECT_EQ(pianoKeyForScanCode(c.scanCode), pianoNoteForKey(c.key) + 1) << c.key;
}

TEST(Piano, OtherScanCodesAndReleasesAreNoKeys) {
    // 15, 26, 29, 41, 42 and 53 lie just outside the accepted ranges, where an off-by-one would
    // show.
    for (const uint8_t code : {0, 15, 26, 29, 41, 42, 53, 57, 16 + 128, 52 + 128})
        EXPECT_EQ(pianoKeyForScanCode(code), 0) << int(code);
}

} // namespace
} // namespace music

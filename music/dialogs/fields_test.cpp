/*
 * Feeds keys and mouse presses one at a time to the three field editors and checks the text and
 * cursor after the calls. Both are test variables passed by reference, so within a test one call
 * starts from what the last one left.
 */
#include "music/dialogs/fields.h"

#include <gtest/gtest.h>

#include "kit/input/pass_keys.h"
#include "music/state/test_screen.h"

namespace music {
namespace {

class Fields : public ::testing::Test {
  protected:
    std::unique_ptr<Editor> editor = testing::makeEditor();

    // The key stays set until the next press, so a repeated call applies it again.
    void press(const std::string& key) { editor->input.key = key; }
    static std::string ext(uint8_t scan) { return kit::extendedKey(scan); }
};

TEST_F(Fields, TextFieldTypesInsertsAndDeletes) {
    std::string text = "abc";
    int16_t cursor = 1;
    // The text is padded to 6 first, then X goes in at index 1 and the last blank drops off.
    press("X");
    EditText(*editor, text, cursor, 6);
    EXPECT_EQ(text, "aXbc  ");
    EXPECT_EQ(cursor, 2);
    press(kit::charKey(kit::BackspaceKey));
    EditText(*editor, text, cursor, 6);
    EXPECT_EQ(text, "abc   ");
    EXPECT_EQ(cursor, 1);
    press(ext(kit::DeleteKey));
    EditText(*editor, text, cursor, 6);
    EXPECT_EQ(text, "ac    ");
    press(ext(kit::EndKey));
    // End stops after the last non-blank: "ac" puts the cursor at 2, not 6.
    EditText(*editor, text, cursor, 6);
    EXPECT_EQ(cursor, 2);
    press(ext(kit::HomeKey));
    EditText(*editor, text, cursor, 6);
    EXPECT_EQ(cursor, 0);
    // Overwrite mode from here on: Z replaces a and nothing shifts.
    editor->input.insertLock = true;
    press("Z");
    EditText(*editor, text, cursor, 6);
    EXPECT_EQ(text, "Zc    ");
    EXPECT_EQ(cursor, 1);
}

TEST_F(Fields, FullTextFieldInInsertModeOnlyMovesTheCursor) {
    std::string text(40, 'q');
    int16_t cursor = 10;
    press("a");
    // No trailing blank is left to give up, so the character is refused though the cursor moves
    // on.
    EditText(*editor, text, cursor, 40);
    EXPECT_EQ(text, std::string(40, 'q'));
    EXPECT_EQ(cursor, 11);
}

TEST_F(Fields, TextFieldCursorStaysWithinTheWidth) {
    std::string text = "abcd";
    // Equal to the width, so Right, a typed character and Delete all fail their test for a cursor
    // below it.
    int16_t cursor = 4;
    press(ext(kit::RightKey));
    EditText(*editor, text, cursor, 4);
    EXPECT_EQ(cursor, 4);
    press("e");
    EditText(*editor, text, cursor, 4);
    EXPECT_EQ(text, "abcd");
    EXPECT_EQ(cursor, 4);
    press(ext(kit::DeleteKey));
    EditText(*editor, text, cursor, 4);
    EXPECT_EQ(text, "abcd");
}

TEST_F(Fields, NumberFieldTakesTheNearerLimit) {
    struct Case {
        std::string text;
        std::string key;
        int16_t cursor;
        std::string expected;
        int16_t expectedCursor;
    };
    // The limits are 8 and 256. Typing 9 into 212 at index 1 makes 292, which becomes 256, and the
    // cursor still moves to 2; a digit typed at cursor 3 lies past the last one and is ignored.
    const std::vector<Case> cases = {
        {"300", "", 0, "256 ", 0},
        {"005", "", 0, "008 ", 0},
        {" 12 ", "", 0, "012 ", 0},
        {"012", "1", 0, "112 ", 1},
        {"212", "9", 1, "256 ", 2},
        {"100", kit::charKey(kit::BackspaceKey), 1, "008 ", 0},
        {"120", kit::extendedKey(kit::DeleteKey), 1, "100 ", 1},
        {"120", "x", 1, "120 ", 1},
        {"120", kit::extendedKey(kit::EndKey), 0, "120 ", 3},
        {"120", "5", 3, "120 ", 3},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        int16_t cursor = c.cursor;
        press(c.key);
        EditNumber(*editor, text, cursor, 3, 8, 256);
        EXPECT_EQ(text, c.expected) << c.text << " key " << c.key;
        EXPECT_EQ(cursor, c.expectedCursor) << c.text;
    }
}

TEST_F(Fields, NumberValueReadsLeadingDigits) {
    EXPECT_EQ(numberValue("0042 "), 42);
    EXPECT_EQ(numberValue("  7"), 7);
    EXPECT_EQ(numberValue(""), 0);
}

TEST_F(Fields, TimeFieldCursorSkipsTheColon) {
    std::string text = "00001:002";
    int16_t cursor = 4;
    press(ext(kit::RightKey));
    EditTime(*editor, text, cursor, 40, 9);
    EXPECT_EQ(cursor, 6);
    press(ext(kit::LeftKey));
    EditTime(*editor, text, cursor, 40, 9);
    EXPECT_EQ(cursor, 4);
    // Typing at index 4 moves on to the ticks.
    press("7");
    EditTime(*editor, text, cursor, 40, 9);
    EXPECT_EQ(text, "00007:002");
    EXPECT_EQ(cursor, 6);
    // Backspace from the first tick digit zeroes the last measure digit.
    press(kit::charKey(kit::BackspaceKey));
    EditTime(*editor, text, cursor, 40, 9);
    EXPECT_EQ(text, "00000:002");
    EXPECT_EQ(cursor, 4);
    press(ext(kit::EndKey));
    EditTime(*editor, text, cursor, 40, 9);
    EXPECT_EQ(cursor, 8);
    // Delete clears the digit under the cursor, here the last tick digit, and does not move the
    // cursor.
    press(ext(kit::DeleteKey));
    EditTime(*editor, text, cursor, 40, 9);
    EXPECT_EQ(text, "00000:000");
}

TEST_F(Fields, TickAboveTheSignatureIsCorrectedOnePassLater) {
    std::string text = "00000:099";
    int16_t cursor = 6;
    // The tick is limited before the key is applied, so 999 survives this call and falls to 255 in
    // the next.
    press("9");
    EditTime(*editor, text, cursor, 40, 9);
    EXPECT_EQ(text, "00000:999");
    EXPECT_EQ(cursor, 7);
    press("");
    EditTime(*editor, text, cursor, 40, 9);
    EXPECT_EQ(text, "00000:255");
    // Signature 12 allows ticks 0 to 11, so 255 becomes 11.
    editor->store.tickSignature = 12;
    EditTime(*editor, text, cursor, 40, 9);
    EXPECT_EQ(text, "00000:011");
}

TEST_F(Fields, MeasureAboveTheLimitBecomesTheLimit) {
    std::string text = "60000:000";
    int16_t cursor = 0;
    // Makes the measure 90000, above 65535; the cursor moves on as after any typed digit.
    press("9");
    EditTime(*editor, text, cursor, 40, 9);
    EXPECT_EQ(text, "65535:000");
    EXPECT_EQ(cursor, 1);
}

TEST_F(Fields, PressOnTheTimeFieldPlacesTheCursor) {
    std::string text = "00001:002";
    int16_t cursor = 0;
    editor->input.mouseButton = 1;
    editor->input.mouseRow = 9;
    // Column 47 less the field's 40 is index 7; the 45 used below gives 5, the colon.
    editor->input.mouseColumn = 47;
    EditTime(*editor, text, cursor, 40, 9);
    EXPECT_EQ(cursor, 7);
    // On the colon, coming from the left: the first tick digit.
    cursor = 2;
    editor->input.mouseColumn = 45;
    EditTime(*editor, text, cursor, 40, 9);
    EXPECT_EQ(cursor, 6);
    // Held, not pressed: the cursor stays.
    editor->input.mouseButton = 2;
    editor->input.mouseColumn = 40;
    EditTime(*editor, text, cursor, 40, 9);
    EXPECT_EQ(cursor, 6);
}

} // namespace
} // namespace music

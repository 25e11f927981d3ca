/*
 * Edits the text of a focused dialog field from the input of the current pass. Each editor first
 * brings the text into its fixed form, then applies the key and stores the cursor, so text and
 * cursor are all it hands on to the next pass. Free text shifts as it is edited, while numbers and
 * times keep their length by setting digits to 0. Number fields are limited after the key; a
 * time's ticks are limited before it, so an excessive tick is cut on the next call.
 */
#include "music/dialogs/fields.h"

#include <algorithm>

#include "kit/input/pass_keys.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr int TimeLength = 9;
constexpr int ColonIndex = 5;
constexpr int64_t LargestMeasure = 65535;

std::string leftPadded(std::string text, size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isDigitKey(const std::string& key) {
    return key.size() == 1 && key[0] >= '0' && key[0] <= '9';
}

// The appended space keeps the length at the field's width.
void removeAt(std::string& text, int at) {
    text.erase(size_t(at), 1);
    text.push_back(' ');
}

} // namespace

int64_t numberValue(const std::string& text) {
    // For an empty or all-blank text this is npos, so the loop does not run and the value is 0.
    size_t at = text.find_first_not_of(' ');
    int64_t value = 0;
    // Fields are at most a few digits wide; the cap only keeps a malformed text from
    // overflowing.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min<int64_t>(value * 10 + (text[at] - '0'), INT64_C(1) << 40);
    return value;
}

std::string NumberText(int64_t value, int width) {
    return leftPadded(std::to_string(value), size_t(width)) + " ";
}

void EditText(const Editor& editor, std::string& text, int16_t& cursor, int width) {
    const std::string& key = editor.input.key;
    text.resize(size_t(std::max(width, 0)), ' ');
    // The cursor may stand at width, just past the last character, where typing and Delete do
    // nothing.
    int p = std::clamp<int>(cursor, 0, width);
    if (kit::isExtended(key, kit::HomeKey)) p = 0;
    if (kit::isExtended(key, kit::EndKey)) {
        const size_t last = text.find_last_not_of(' ');
        p = last == std::string::npos ? 0 : int(last) + 1;
    }
    if (kit::isChar(key, kit::BackspaceKey) && p > 0) removeAt(text, --p);
    if (kit::isExtended(key, kit::DeleteKey) && p < width) removeAt(text, p);
    if (kit::isExtended(key, kit::LeftKey) && p > 0) --p;
    if (kit::isExtended(key, kit::RightKey) && p < width) ++p;
    // The cast lets character codes from 128 up count as printable where char is signed.
    if (!key.empty() && uint8_t(key[0]) >= 32 && p < width) {
        if (editor.input.insertLock) {
            text[size_t(p)] = key[0];
        } else if (text.back() == ' ') {
            // Inserting makes the text one too long, and the resize then drops the trailing blank;
            // a field without one refuses the character.
            text.insert(size_t(p), 1, key[0]);
            text.resize(size_t(width));
        }
        ++p;
    }
    cursor = int16_t(p);
}

void EditNumber(const Editor& editor, std::string& text, int16_t& cursor, int width,
                int32_t minimum, int32_t maximum) {
    const std::string& key = editor.input.key;
    // Drops the space the last edit appended, so the cursor indexes digits only: " 12 " becomes
    // "012" at width 3.
    text = leftPadded(trimmed(text), size_t(width));
    int p = cursor;
    if (kit::isExtended(key, kit::HomeKey)) p = 0;
    if (kit::isExtended(key, kit::EndKey)) p = width;
    if (kit::isChar(key, kit::BackspaceKey) && p > 0) text[size_t(--p)] = '0';
    if (kit::isExtended(key, kit::DeleteKey) && p >= 0 && p < width) text[size_t(p)] = '0';
    if (kit::isExtended(key, kit::LeftKey) && p > 0) --p;
    if (kit::isExtended(key, kit::RightKey) && p < width) ++p;
    if (isDigitKey(key) && p >= 0 && p < width) text[size_t(p++)] = key[0];
    const int64_t value = numberValue(text);
    // Limits apply after each key: Backspace turning "100" into "000" gives "008" when the minimum
    // is 8.
    if (value < minimum) text = std::to_string(minimum);
    if (value > maximum) text = std::to_string(maximum);
    text = leftPadded(text, size_t(width)) + " ";
    cursor = int16_t(p);
}

void EditTime(const Editor& editor, std::string& text, int16_t& cursor, int column, int row) {
    const InputState& input = editor.input;
    const std::string& key = input.key;
    // A time field always holds a colon; a text without one reads as a measure alone. The
    // measure is held to its limit here as well, so the colon always sits at index 5.
    const size_t colon = text.find(':');
    const std::string measure = colon == std::string::npos ? text : text.substr(0, colon);
    const std::string tick = colon == std::string::npos ? "" : text.substr(colon + 1);
    const int64_t lastTick = std::max(editor.store.tickSignature, 1) - 1;
    text = leftPadded(std::to_string(std::min(numberValue(measure), LargestMeasure)), ColonIndex) +
           ":" + leftPadded(std::to_string(std::min(numberValue(tick), lastTick)), 3);

    // The position before mouse and key tells, further down, from which side the colon was
    // reached.
    const int old = cursor;
    int p = cursor;
    if (input.mouseButton == 1 && input.mouseRow == row && input.mouseColumn >= column &&
        input.mouseColumn <= column + TimeLength - 1)
        p = input.mouseColumn - column;

    bool zeroDigit = false;
    if (kit::isChar(key, kit::BackspaceKey)) {
        if (p > 0) --p;
        // Only noted here, as the digit to clear depends on where the cursor ends up.
        zeroDigit = true;
    } else if (kit::isExtended(key, kit::HomeKey)) {
        p = 0;
    } else if (kit::isExtended(key, kit::LeftKey)) {
        if (p > 0) --p;
    } else if (kit::isExtended(key, kit::RightKey)) {
        if (p < TimeLength - 1) ++p;
    } else if (kit::isExtended(key, kit::EndKey)) {
        p = TimeLength - 1;
    } else if (kit::isExtended(key, kit::DeleteKey)) {
        zeroDigit = true;
    } else if (isDigitKey(key) && p >= 0 && size_t(p) < text.size()) {
        text[size_t(p)] = key[0];
        if (p < TimeLength - 1) ++p;
    }

    // Right from 4 reaches 5 and goes on to 6; Left from 6 reaches 5 and goes back to 4.
    if (p == ColonIndex && old < ColonIndex) p = ColonIndex + 1;
    if (p == ColonIndex && old > ColonIndex) p = ColonIndex - 1;
    // A 9 typed over the first digit of 60000 gives 90000, which becomes 65535; both have five
    // digits, so the colon does not move.
    if (numberValue(text.substr(0, ColonIndex)) > LargestMeasure)
        text.replace(0, ColonIndex, std::to_string(LargestMeasure));
    // Must follow the colon skip: Backspace at 6 steps to 5, then to 4, and clears the digit there
    // instead of the colon.
    if (zeroDigit && p >= 0 && size_t(p) < text.size()) text[size_t(p)] = '0';
    cursor = int16_t(p);
}

} // namespace music

// The field editors a dialog's input routine calls once per pass for its focused field.
#pragma once

#include <cstdint>
#include <string>

namespace music {

struct Editor;

// A free text of `width` characters, always padded with spaces; insert or overwrite mode
// follows the Insert lock.
void EditText(const Editor& editor, std::string& text, int16_t& cursor, int width);
// An unsigned decimal of exactly `width` digits with leading zeros, kept within
// minimum..maximum; the text ends with one space after the call.
void EditNumber(const Editor& editor, std::string& text, int16_t& cursor, int width,
                int32_t minimum, int32_t maximum);
// A time text "MMMMM:TTT"; (column, row) is the screen cell of its first character, where a
// press places the cursor. The cursor never rests on the colon.
void EditTime(const Editor& editor, std::string& text, int16_t& cursor, int column, int row);

// The value of a number field's text: its leading digits after any blanks.
int64_t numberValue(const std::string& text);
// A value as a number field holds it after an edit: `width` digits with leading zeros and one
// space, for the first pass of a dialog.
std::string NumberText(int64_t value, int width);

} // namespace music

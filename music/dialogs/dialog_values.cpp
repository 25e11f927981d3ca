/*
 * Converts between the dialog's text slots and the numbers and times they hold, padding on the way
 * in and parsing on the way out.
 */
#include "music/dialogs/dialog_values.h"

#include <algorithm>

#include "music/dialogs/fields.h"
#include "music/dialogs/time_text.h"
#include "music/state/editor.h"

namespace music {

std::string& dialogText(Editor& editor, int index) {
    return editor.dialog.dialogTexts[size_t(index)];
}

int numberField(const Editor& editor, int index) {
    return int(numberValue(editor.dialog.dialogTexts[size_t(index)]));
}

uint32_t timeField(const Editor& editor, int index) {
    return ParseTime(editor.store, editor.dialog.dialogTexts[size_t(index)]);
}

std::string numberText(int value, int digits) {
    std::string text = std::to_string(value);
    // Pads but never cuts: 7 in 2 digits becomes "07", while 123 stays "123".
    if (int(text.size()) < digits) text.insert(0, size_t(digits) - text.size(), '0');
    return text + " ";
}

std::string currentTrackText(const Editor& editor) {
    // Track 0 is raised to 1, giving "01 ".
    return numberText(std::max(editor.store.currentTrack, 1), 2);
}

} // namespace music

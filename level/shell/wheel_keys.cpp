/*
 * Writes a wheel notch into the pass's input as an arrow key, so later key handling needs no wheel
 * case; a real key wins.
 */
#include "level/shell/wheel_keys.h"

#include "kit/input/pass_keys.h"
#include "kit/kit.h"
#include "level/controls/editor.h"
#include "level/shell/mode_table.h"

namespace level {

void wheelAsArrowKey(Editor& editor) {
    InputState& input = editor.input;
    if (input.wheel == 0 || !input.key.empty() || editor.viewOutput ||
        !modeRow(editor.data.editorState.mode).wheelStepsNumber)
        return;
    // Bits 0 and 1 are the right and left Shift keys.
    const bool shifted = (kit::biosFlags417() & 3) != 0; // held now: a notch is no key
    const bool up = input.wheel > 0;
    kit::ScanCode arrow = up ? kit::RightKey : kit::LeftKey;
    if (shifted) arrow = up ? kit::DownKey : kit::UpKey; // Down is +10, Up -10
    input.key = kit::extendedKey(arrow);
}

} // namespace level

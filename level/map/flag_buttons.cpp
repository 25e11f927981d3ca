/*
 * Hit tests the buttons and draws them from the same areas and hot ids, so a press shows once the
 * input step has recorded it.
 */
#include "level/map/flag_buttons.h"

#include "level/controls/drawing.h"

namespace level {

void flagButtonsInput(Editor& editor, std::span<const FlagButton> buttons) {
    const InputState& input = editor.input;
    for (const FlagButton& button : buttons) {
        // The test runs before the press is checked, so the hot state follows the pointer without
        // a press too.
        if (hitTest({&button.area, 1}, input, editor.ids, editor.ids.modeHot) == 0) continue;
        if (input.left == ButtonPressed) {
            editor.data.editorState.*button.toggles ^= true;
        }
    }
}

void drawFlagButtons(const Editor& editor, std::span<const FlagButton> buttons) {
    for (const FlagButton& button : buttons)
        drawPushButton(button.text, button.area.x1, button.area.y1,
                       shownPressed(editor.ids, editor.ids.modeHot, button.area.id));
}

} // namespace level

/*
 * Handles the key card in two halves of a pass. The input half opens or closes the card and
 * empties the input before other code reads it; the drawing half paints the card over the finished
 * field. They share keyCardShown in the Shell, and keyCardMouse carries a closing click over to
 * later passes.
 */
#include "level/shell/key_card.h"

#include <string>

#include "kit/input/pass_keys.h"
#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/controls/panel_drawing.h"
#include "level/shell/key_card_table.h"
#include "level/shell/mode_table.h"
#include "level/shell/shell_state.h"

namespace level {

namespace {

constexpr int CardLeft = 8;
constexpr int CardRight = 311;
constexpr int KeysX = 18;
constexpr int ActionX = 96;
constexpr int RowPixels = 10;

// The pointer's position is left alone, so it still moves while its buttons are hidden.
void hideButtons(InputState& input) {
    input.left = ButtonUp;
    input.right = ButtonUp;
    input.clickPulse = false;
}

// y is advanced for the caller, so the next block continues below the last row.
void drawRows(std::span<const KeyCardRow> rows, int& y) {
    for (const KeyCardRow& row : rows) {
        shadowText(row.keys, KeysX, y, 55, 50);
        shadowText(row.action, ActionX, y, 52, 50);
        y += RowPixels;
    }
}

} // namespace

void keyCardInput(Editor& editor, Shell& shell) {
    InputState& input = editor.input;
    const bool pressed = input.left == ButtonPressed || input.right == ButtonPressed;
    // The click that closed the card stays hidden until both buttons are up. Otherwise its held
    // and released passes would reach the tool or toolbar under the card.
    if (shell.keyCardMouse) {
        if (input.left != ButtonUp || input.right != ButtonUp)
            hideButtons(input);
        else
            shell.keyCardMouse = false;
    }
    // This comes before the F12 check and returns, so F12 on an open card closes it without
    // opening it again.
    if (shell.keyCardShown) {
        if (!input.key.empty() || pressed) {
            shell.keyCardShown = false;
            shell.keyCardMouse = pressed;
        }
        input.key.clear();
        input.wheel = 0;
        hideButtons(input);
        return;
    }
    if (!kit::isExtended(input.key, kit::F12) || editor.viewOutput) return;
    shell.keyCardShown = true;
    input.key.clear();
}

void drawKeyCard(const Editor& editor, const Shell& shell) {
    if (!shell.keyCardShown || editor.viewOutput) return;
    const EditorMode mode = editor.data.editorState.mode;
    const auto own = modeKeyCardRows(mode);
    const auto every = everyModeKeyCardRows();
    // The row count sets the height: the picture editor's 7 rows and the 6 shared ones make 13, so
    // (13 + 4) * 10 + 8 = 178 pixels.
    const int rows = static_cast<int>(own.size() + every.size());
    // The title, the mode's rows, a gap, every mode's rows and the closing line.
    const int height = (rows + 4) * RowPixels + 8;
    // Centred by height; a card taller than the screen would get a negative top.
    const int top = (kit::ScreenHeight - height) / 2;
    kit::filledBox(FrameLayer, CardLeft, top, CardRight, top + height, 0);
    drawPanelFrame(CardLeft, top, CardRight, top + height);
    int y = top + 6;
    std::string title(modeRow(mode).title);
    if (title.ends_with(':')) title.pop_back();
    shadowText("KEYS: MODE " + std::to_string(modeIndex(mode)) + ", " + title, kit::CentreX, y, 55,
               50);
    y += RowPixels + 4;
    drawRows(own, y);
    y += 4;
    drawRows(every, y);
    shadowText("Any key or click closes this card", kit::CentreX, y + 2, 52, 50);
}

} // namespace level

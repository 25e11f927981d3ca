/*
 * Opens, closes and draws the F1 key card. shell.keyCard holds the shown card's id, or -1 for
 * none; keyCardInput sets it right after the poll and drawKeyCard reads it later in the same pass.
 * Input is kept from the other handlers by emptying InputState, so keyCardInput must run before
 * they do.
 */
#include "music/shell/key_card.h"

#include <string>

#include "kit/input/pass_keys.h"
#include "kit/kit.h"
#include "music/dialogs/dialog_frame.h"
#include "music/shell/key_card_table.h"
#include "music/shell/screen.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr int CardLeft = 4;
constexpr int CardRight = 76;
constexpr int KeysColumn = 6;
// Column 27: the keys take 6 to 25 and one blank follows. An action of 48 characters then ends at
// 74, inside the frame at 76.
constexpr int ActionColumn = KeysColumn + KeyCardKeysWidth + 1;

void hideMouse(InputState& input) {
    input.mouseButton = 0;
    input.doubleClick = false;
    input.repeatPulse = false;
}

} // namespace

void keyCardInput(Editor& editor) {
    ShellState& shell = editor.shell;
    InputState& input = editor.input;
    // hideMouse leaves the button at 0, so the next poll reports a button still held as a new
    // press. The press that closed the card is therefore hidden on every pass until the button is
    // up.
    if (shell.keyCardMouse) {
        if (input.mouseButton > 0)
            hideMouse(input);
        else
            shell.keyCardMouse = false;
    }
    if (shell.keyCard >= 0) {
        if (!input.key.empty() || input.mouseButton == 1) {
            shell.keyCard = -1;
            shell.keyCardMouse = input.mouseButton == 1;
        }
        input.key.clear();
        input.wheel = 0;
        hideMouse(input);
        // Returning here lets F1 close the card without opening it again in the same pass.
        return;
    }
    if (!kit::isExtended(input.key, kit::F1)) return;
    shell.keyCard = menuOpen(editor) ? MenusCard : keyCardOfState(shell.dialogState);
    input.key.clear();
}

void drawKeyCard(Editor& editor) {
    if (editor.shell.keyCard < 0) return;
    const KeyCard& card = keyCard(editor.shell.keyCard);
    const int rows = static_cast<int>(card.rows.size());
    // Centred on the screen, with a blank row above and below the keys and the closing line.
    const int top = (kit::TextRows - (rows + 5)) / 2 + 1;
    // With 2 rows the keys stand at top + 2 and top + 3, the closing line at top + 5 and the
    // frame's bottom at top + 6.
    const int bottom = top + rows + 4;
    DrawDialogFrame(editor, top, CardLeft, bottom, CardRight, 15, 1,
                    "Keys: " + std::string(card.title));
    for (int i = 0; i < rows; ++i) {
        WriteText(WorkPage, top + 2 + i, KeysColumn, card.rows[i].keys, 14, 1);
        WriteText(WorkPage, top + 2 + i, ActionColumn, card.rows[i].action, 15, 1);
    }
    CentreText(bottom - 1, "Any key or click closes this card", 7, 1);
    // A field's cursor under the card would blink through it.
    kit::setTextCursor(1, 1, false);
}

} // namespace music

/*
 * Lets the user tick sample slots and unloads the ticked ones unless the dialog closes on CANCEL.
 * Each handler pass goes to runDialogLife, which is given openPass for input and close for the
 * end. These two share two texts in dialogTexts, the slots in use and one tick per slot, and the
 * painter draws the ticks from there. If unloading fails, showingMessage turns both handler and
 * painter over to a message box while the dialog state stays.
 */
#include "music/edit/unload_dialog.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "kit/input/pass_keys.h"
#include "music/dialogs/button_pair.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/dialog_life.h"
#include "music/dialogs/hit_test.h"
#include "music/dialogs/message_box.h"
#include "music/dialogs/reset_dialog.h"
#include "music/edit/sample_unload.h"
#include "music/state/cells.h"
#include "music/state/editor.h"
#include "music/store/sample_slots.h"

namespace music {

namespace {

// Focus values count from 0, while hit test results count from 1, so the list is focus 0 but hover
// and pressed 1.
constexpr int ListItem = 0, OkItem = 1, CancelItem = 2, ItemCount = 3;
constexpr int ListedText = 0, TicksText = 1;
constexpr int LastSlot = SampleSlots - 1;
// Slots 0 to 15 take rows 5 to 20. BoxLeft to BoxRight are the three columns of the brackets,
// where a mouse release toggles the tick.
constexpr int ListTop = 5, ListLeft = 30, ListRight = 52, BoxLeft = 33, BoxRight = 35;
constexpr int NameColumn = 40;
constexpr ButtonPair Buttons{21, 32, 39, 42, 51};
constexpr HitBox Controls[] = {
    {1, ListTop, ListLeft, ListTop + LastSlot, ListRight},
    okBox(Buttons, OkItem),
    cancelBox(Buttons, OkItem),
};

// Slot numbers are stored as raw characters: names in slots 3 and 4 give a listed text of the
// bytes 3 and 4. The tick text, one zero byte per slot, is also the sign for openPass that the
// lists are filled.
void fillLists(Editor& editor) {
    std::string listed;
    for (int slot = 0; slot < SampleSlots; ++slot)
        if (!editor.store.sampleNames[size_t(slot)].empty()) listed += char(slot);
    editor.dialog.dialogTexts[ListedText] = listed;
    editor.dialog.dialogTexts[TicksText] = std::string(SampleSlots, '\0');
}

// CANCEL counts as success without calling UnloadSamples. The texts are references into the
// dialog, so ResetDialog has to come after the unloading, and showingMessage is set after the
// reset so that it outlasts it.
void close(Editor& editor) {
    const auto& texts = editor.dialog.dialogTexts;
    const bool unloaded = editor.dialog.controls.focus == CancelItem ||
                          UnloadSamples(editor.store, editor.shell.startupDirectory,
                                        texts[ListedText], texts[TicksText]);
    ResetDialog(editor);
    if (unloaded) {
        editor.shell.dialogState = MainScreenState;
        return;
    }
    // A missing placeholder must not end the editor with the project unsaved: the slots not
    // yet handled keep their samples, and the dialog turns into the message box telling so.
    editor.dialog.unload.showingMessage = true;
}

void toggleTick(Editor& editor, int slot) {
    char& tick = editor.dialog.dialogTexts[TicksText][size_t(slot)];
    tick = tick == 0 ? 1 : 0;
}

// The highlighted row a list key moves to, from row r (not yet held to 0..15); r itself for
// any other key.
int rowForKey(const std::string& key, int r) {
    if (kit::isExtended(key, kit::HomeKey)) return 0;
    if (kit::isExtended(key, kit::UpKey)) return r - 1;
    if (kit::isExtended(key, kit::PageUpKey)) return r - 4;
    if (kit::isExtended(key, kit::EndKey)) return LastSlot;
    if (kit::isExtended(key, kit::DownKey)) return r + 1;
    if (kit::isExtended(key, kit::PageDownKey)) return r + 4;
    if (key.size() != 1) return r;
    const char upper = char(std::toupper(uint8_t(key[0])));
    if (upper >= '0' && upper <= '9') return upper - '0';
    if (upper >= 'A' && upper <= 'F') return 10 + upper - 'A';
    return r;
}

void openPass(Editor& editor) {
    // The first pass fills the lists and then reads its input like every other pass.
    if (editor.dialog.dialogTexts[TicksText].empty()) fillLists(editor);
    const InputState& input = editor.input;
    int16_t& phase = editor.dialog.controls.phase;
    int16_t& row = editor.dialog.unload.row;
    const int hover = hitTest(Controls, input.mouseRow, input.mouseColumn);
    // A tick needs the press on the list and the release on the brackets. It goes to the row
    // highlighted by the last pass, since the highlight moves only below.
    if (input.mouseButton == -1 && hover == 1 && editor.dialog.controls.pressed == 1 &&
        inside(input.mouseColumn, BoxLeft, BoxRight))
        toggleTick(editor, row);
    // The highlight follows the pointer over the list, pressed or not.
    if (hover == 1) row = int16_t(input.mouseRow - ListTop);
    DialogPointer(editor, editor.dialog.controls.focus, ItemCount, phase, hover);
    ApplyDialogKeys(editor, ItemCount, OkItem, false, phase);
    // The calls above may have moved the focus; a key typed on a button, or one that just left the
    // list, must not move the highlight.
    if (editor.dialog.controls.focus != ListItem) return;
    if (SpaceReleased(editor)) toggleTick(editor, row);
    // rowForKey may step outside the list: PageUp from row 2 gives -2, held to 0, and PageDown
    // from row 14 gives 18, held to 15.
    row = int16_t(std::clamp(rowForKey(input.key, row), 0, LastSlot));
}

} // namespace

void unloadSamplesHandler(Editor& editor) {
    if (editor.dialog.unload.showingMessage) {
        messageBoxHandler(editor);
        return;
    }
    runDialogLife(editor, {nullptr, openPass, close});
}

bool unloadListFocused(const Editor& editor) {
    return !editor.dialog.unload.showingMessage && editor.dialog.controls.focus == ListItem;
}

void unloadSamplesPainter(Editor& editor) {
    if (editor.dialog.unload.showingMessage) {
        DrawMessageBox(editor, BlankFileMissingText);
        return;
    }
    DrawDialogWindow(editor, 4, 29, 22, 53, {9, 1, 1});
    DrawDialogTitle(4, 33, "Unload Samples", 7, 9, 1);
    const std::string& ticks = editor.dialog.dialogTexts[TicksText];
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    for (int slot = 0; slot < SampleSlots; ++slot) {
        const int row = ListTop + slot;
        WriteText(WorkPage, row, BoxLeft, std::string("[ ] ") + HexDigits[slot], 7, 1);
        // The tick text is empty until the first openPass has filled it, so its length is checked
        // first.
        if (size_t(slot) < ticks.size() && ticks[size_t(slot)] == 1)
            WriteText(WorkPage, row, BoxLeft + 1, "X", 7, 1);
        WriteText(WorkPage, row, NameColumn, editor.store.sampleNames[size_t(slot)], 10, 1);
    }
    WriteText(WorkPage, Buttons.row, Buttons.okLeft, "<  OK  >", 7, 1);
    WriteText(WorkPage, Buttons.row, Buttons.cancelLeft, "< CANCEL >", 7, 1);
    if (editor.dialog.controls.focus == ListItem)
        PaintBackground(ListTop + editor.dialog.unload.row, ListLeft, 9, ListRight - ListLeft);
    drawButtonPairMarks(editor, Buttons, OkItem, 15, 1);
}

} // namespace music

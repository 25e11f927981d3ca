// The paste dialog (PasteDialog).
#include <algorithm>
#include <cctype>

#include "kit/input/pass_keys.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/dialog_life.h"
#include "music/dialogs/fields.h"
#include "music/dialogs/hit_test.h"
#include "music/dialogs/reset_dialog.h"
#include "music/dialogs/time_text.h"
#include "music/edit/clipboard_undo.h"
#include "music/edit/paste_dialogs.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

// Focus items.
constexpr int ListItem = 0, TimingItem = 1, OkItem = 2, CancelItem = 3, ItemCount = 4;
constexpr int FieldColumn = 29, FieldRow = 15;
constexpr int KeepTiming = 0, ChangeTiming = 1;
constexpr int LastItem = 15; // track 16
constexpr int ListTop = 6;
constexpr int OkRow = 18, OkLeft = 29, OkRight = 36;
constexpr int CancelRow = 20, CancelLeft = 28, CancelRight = 37;

// An empty track answers 0, which also keeps the index count - 1 from becoming -1.
uint32_t lastEventTime(const TrackStore& store, int track) {
    const int count = store.tracks[size_t(track)].eventCount;
    return count > 0 ? eventTime(store, track, count - 1) : 0;
}

// The key that opened the dialog is cleared first, because EditTime at the end of this pass would
// otherwise be handed it as typing. The destination counts from 0, so current track 3 is stored as
// 2, and the start time begins as that of the current track's last event.
void firstPass(Editor& editor) {
    TrackStore& store = editor.store;
    editor.input.key.clear();
    // With the master track current no destination row would be lit; the first note track
    // is offered instead.
    editor.dialog.paste.destination = int16_t(std::max(store.currentTrack - 1, 0));
    std::string& start = editor.dialog.dialogTexts[0];
    start = FormatTime(store, lastEventTime(store, store.currentTrack));
    EditTime(editor, start, editor.dialog.paste.cursor, FieldColumn, FieldRow);
}

// All choices are copied out before ResetDialog clears the dialog; the start text is a copy and
// not a reference for the same reason. PasteInto has to come last: when the destination is too
// full it opens a message by setting dialogState, and a later return to the main screen would wipe
// that out. Closing from the list or the timing item pastes just as OK does.
void close(Editor& editor) {
    const int focus = editor.dialog.controls.focus;
    const int destination = editor.dialog.paste.destination + 1;
    const bool change = editor.dialog.paste.timing == ChangeTiming;
    const std::string start = editor.dialog.dialogTexts[0];
    editor.shell.dialogState = MainScreenState;
    ResetDialog(editor);
    if (focus != CancelItem) PasteInto(editor, destination, change, start);
}

// The destination list, the timing choices, OK and CANCEL, by item (from 1).
constexpr int ListHover = 1, TimingHover = 2;
constexpr HitBox Controls[] = {
    {ListHover, ListTop, 42, ListTop + LastItem, 52},
    {TimingHover, 9, 24, 15, 40},
    {3, OkRow, OkLeft, OkRow, OkRight},
    {4, CancelRow, CancelLeft, CancelRow, CancelRight},
};

void pointer(Editor& editor) {
    const InputState& input = editor.input;
    const int row = input.mouseRow;
    const int hover = hitTest(Controls, row, input.mouseColumn);
    // The list starts at row 6, so a press on row 9 stores destination 3, which is track 4.
    if (hover == ListHover && input.mouseButton > 0)
        editor.dialog.paste.destination = int16_t(row - ListTop);
    // The box covers both choices: rows 9 to 11 mean keep, rows 12 to 15, with the time field on
    // 15, mean change.
    if (hover == TimingHover && input.mouseButton == 1)
        editor.dialog.paste.timing = row >= 12 ? ChangeTiming : KeepTiming;
    DialogPointer(editor, editor.dialog.controls.focus, ItemCount, editor.dialog.controls.phase,
                  hover);
}

// The destination a list key picks, or -1.
int destinationForKey(const std::string& key, int item) {
    // The movement keys stop at the ends instead of wrapping: Page Up from 15 gives 11, and from 2
    // it gives 0.
    if (kit::isExtended(key, kit::HomeKey)) return 0;
    if (kit::isExtended(key, kit::UpKey)) return std::max(item - 1, 0);
    if (kit::isExtended(key, kit::PageUpKey)) return std::max(item - 4, 0);
    if (kit::isExtended(key, kit::EndKey)) return LastItem;
    if (kit::isExtended(key, kit::DownKey)) return std::min(item + 1, LastItem);
    if (kit::isExtended(key, kit::PageDownKey)) return std::min(item + 4, LastItem);
    if (key.size() != 1) return -1;
    // The cast to uint8_t is needed because toupper is undefined for a negative char, which codes
    // above 127 can be.
    const char upper = char(std::toupper(uint8_t(key[0])));
    // The keys 1 to 9 name tracks, which are one higher than the list items, so '1' gives 0. The
    // key 0 stands for track 10, item 9.
    if (upper >= '1' && upper <= '9') return upper - '1';
    if (upper == '0') return 9;
    // The position in the word gives the track: M is item 10, track 11, and K is item 15, track
    // 16. The painter lights the same letters on rows 16 to 21, so the two must be changed
    // together.
    static constexpr char Letters[] = "MTRACK"; // tracks 11..16
    for (int at = 0; at < 6; ++at)
        if (Letters[at] == upper) return 10 + at;
    return -1;
}

void focusedItemKeys(Editor& editor) {
    const std::string& key = editor.input.key;
    switch (editor.dialog.controls.focus) {
    case ListItem:
        if (const int item = destinationForKey(key, editor.dialog.paste.destination); item >= 0)
            editor.dialog.paste.destination = int16_t(item);
        break;
    case TimingItem: {
        int16_t& timing = editor.dialog.paste.timing;
        // A text that is not exactly one character long gives 0, which matches neither letter.
        const char upper = key.size() == 1 ? char(std::toupper(uint8_t(key[0]))) : 0;
        if (kit::isExtended(key, kit::UpKey) || kit::isExtended(key, kit::DownKey))
            timing = int16_t(timing == KeepTiming ? ChangeTiming : KeepTiming);
        else if (upper == 'K')
            timing = KeepTiming;
        else if (upper == 'C')
            timing = ChangeTiming;
        // The time can be edited only while the change choice is set. The test comes after the
        // keys above, so the key that makes the choice is also passed to EditTime in the same
        // pass.
        if (timing == ChangeTiming)
            EditTime(editor, editor.dialog.dialogTexts[0], editor.dialog.paste.cursor, FieldColumn,
                     FieldRow);
        break;
    }
    default:
        break;
    }
}

// ApplyDialogKeys comes last, so a Tab pressed in the list moves the focus only after the list has
// looked at the key, and the next key goes to the timing item.
void openPass(Editor& editor) {
    pointer(editor);
    focusedItemKeys(editor);
    ApplyDialogKeys(editor, ItemCount, OkItem, false, editor.dialog.controls.phase);
}

} // namespace

void pasteHandler(Editor& editor) {
    runDialogLife(editor, {firstPass, openPass, close});
}

bool pasteListFocused(const Editor& editor) {
    return editor.dialog.controls.focus == ListItem;
}

void pastePainter(Editor& editor) {
    DrawDialogWindow(editor, 4, 23, 22, 53, {9, 1, 1});
    DrawDialogTitle(4, 34, "PASTE", 7, 9, 1);
    WriteText(WorkPage, 6, 41, "\xDA", 9, 1);
    for (int row = 7; row <= 21; ++row) WriteText(WorkPage, row, 41, "\xB3", 9, 1);
    WriteText(WorkPage, 22, 41, "\xCF", 9, 1);
    for (int row : {8, 11, 16})
        WriteText(WorkPage, row, 23, "\xC7" + std::string(16, '\xC4'), 9, 1);

    WriteText(WorkPage, 5, 34, "Destination Track:", 7, 1);
    WriteText(WorkPage, 7, 24, " Select Timing:", 7, 1);
    WriteText(WorkPage, 9, 25, "( ) Keep copied", 7, 1);
    WriteText(WorkPage, 10, 25, "    starting", 7, 1);
    WriteText(WorkPage, 12, 25, "( ) Change the", 7, 1);
    WriteText(WorkPage, 13, 25, "    starting:", 7, 1);
    const bool change = editor.dialog.paste.timing == ChangeTiming;
    // The mark goes between the parentheses of the chosen line, at column 26, with the two colours
    // of the text swapped.
    WriteText(WorkPage, change ? 12 : 9, 26, "\x08", 1, 7);
    for (int track = 1; track <= 16; ++track) {
        const int row = ListTop + track - 1;
        WriteText(WorkPage, row, 42, " MTRACK ", 7, 1);
        // Both forms put their digits at columns 50 and 51 and end at 52. The two-digit form
        // starts one column earlier, over the blank that ends the word before it.
        if (track <= 9)
            WriteText(WorkPage, row, 50, "0" + std::to_string(track) + " ", 7, 1);
        else
            WriteText(WorkPage, row, 49, " " + std::to_string(track) + " ", 7, 1);
    }
    WriteText(WorkPage, OkRow, OkLeft, "<  OK  >", 7, 1);
    WriteText(WorkPage, CancelRow, CancelLeft, "< CANCEL >", 7, 1);
    if (change) WriteText(WorkPage, FieldRow, FieldColumn, editor.dialog.dialogTexts[0], 10, 0);

    switch (editor.dialog.controls.focus) {
    case ListItem:
        // The lit cells are the hot keys of destinationForKey: the last digit of tracks 1 to 10 at
        // column 51, then one letter of the word for each of tracks 11 to 16, stepping right from
        // column 43.
        for (int row = ListTop; row <= ListTop + 9; ++row) PaintCell(row, 51, 15, 1);
        for (int at = 0; at < 6; ++at) PaintCell(16 + at, 43 + at, 15, 1);
        break;
    case TimingItem:
        PaintCell(9, 29, 15, 1);
        PaintCell(12, 29, 15, 1);
        if (change)
            BlinkFieldCursor(editor, FieldRow, FieldColumn + editor.dialog.paste.cursor, false);
        break;
    case OkItem:
        PaintCell(OkRow, OkLeft, 15, 1);
        PaintCell(OkRow, OkRight, 15, 1);
        break;
    default:
        PaintCell(CancelRow, CancelLeft, 15, 1);
        PaintCell(CancelRow, CancelRight, 15, 1);
        break;
    }
    // This comes after the hot keys are lit and changes only the background, so the hot digit of
    // the chosen row stays bright.
    PaintBackground(editor.dialog.paste.destination + ListTop, 42, 9, 10);
    ShowPressedLook(editor, 3, OkRow, OkLeft, OkRow, OkRight);
    ShowPressedLook(editor, 4, CancelRow, CancelLeft, CancelRow, CancelRight);
}

} // namespace music

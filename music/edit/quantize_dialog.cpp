// The quantize dialog, state 20: a precision from the list and the run of events.
#include <algorithm>
#include <string>

#include "kit/input/pass_keys.h"
#include "music/dialogs/button_pair.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/dialog_life.h"
#include "music/dialogs/fields.h"
#include "music/dialogs/hit_test.h"
#include "music/dialogs/reset_dialog.h"
#include "music/edit/current_track.h"
#include "music/edit/track_transforms.h"
#include "music/edit/transform_dialogs.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

// The hit boxes number the same items from 1, which is why pointer tests for 2 and 3 where
// openPass tests for IndexAItem and IndexBItem.
constexpr int ListItem = 0, IndexAItem = 1, IndexBItem = 2, OkItem = 3, CancelItem = 4;
constexpr int ItemCount = 5;
constexpr int IndexWidth = 4;
// The list takes one row for each precision from 0 to MaxPrecision. Its last row has to stay above
// row 16, where the painter draws the dividing line. The click area is wider than the text, which
// starts at ListColumn.
constexpr int ListTop = 7, ListLeft = 29, ListRight = 51, ListColumn = 36;
constexpr int IndexRowA = 17, FieldColumn = 45;
constexpr ButtonPair Buttons = centredButtons(20);
constexpr HitBox Controls[] = {
    {1, ListTop, ListLeft, ListTop + MaxPrecision, ListRight},
    {2, IndexRowA, FieldColumn, IndexRowA, FieldColumn + IndexWidth},
    {3, IndexRowA + 1, FieldColumn, IndexRowA + 1, FieldColumn + IndexWidth},
    okBox(Buttons, OkItem),
    cancelBox(Buttons, OkItem),
};

// Cursor and anchor go into the fields unsorted, each held to 0..MaxEvents: cursor 20 and anchor 8
// show index A 20 and index B 8. The precision is not set here, so the list opens on the value the
// dialog state already holds.
void firstPass(Editor& editor) {
    const TrackViewRecord& view = currentTrackView(editor);
    editor.dialog.dialogTexts[0] = NumberText(std::clamp(view.cursor, 0, MaxEvents), IndexWidth);
    editor.dialog.dialogTexts[1] = NumberText(std::clamp(view.anchor, 0, MaxEvents), IndexWidth);
}

// The focus, the precision and both indexes are read into locals first, and the quantizing is done
// before ResetDialog touches the dialog.
void close(Editor& editor) {
    const int focus = editor.dialog.controls.focus;
    const int precision = editor.dialog.quantize.precision;
    const int a = int(numberValue(editor.dialog.dialogTexts[0]));
    const int b = int(numberValue(editor.dialog.dialogTexts[1]));
    // The list, the index fields and OK apply the dialog; only CANCEL does not.
    if (focus != CancelItem) Quantize(editor.store, editor.store.currentTrack, precision, a, b);
    editor.shell.dialogState = MainScreenState;
    ResetDialog(editor);
}

void pointer(Editor& editor) {
    const InputState& input = editor.input;
    const int row = input.mouseRow, column = input.mouseColumn;
    const int hover = hitTest(Controls, row, column);
    // The precision is the row's distance from the top of the list, so a press on row 10 gives 10
    // - 7 = 3. The hit box ends at ListTop + MaxPrecision, which keeps the result in range.
    if (hover == 1 && input.mouseButton > 0)
        editor.dialog.quantize.precision = int16_t(row - ListTop);
    // Boxes 2 and 3 map to cursors 0 and 1; a press at column 47 sets offset 2.
    if ((hover == 2 || hover == 3) && input.mouseButton == 1)
        editor.dialog.quantize.cursors[size_t(hover - 2)] = int16_t(column - FieldColumn);
    DialogPointer(editor, editor.dialog.controls.focus, ItemCount, editor.dialog.controls.phase,
                  hover);
}

// Page Up and Page Down act like Home and End here, jumping to the first and last precision. Up
// and Down check the limit before they step, so the value stays a valid list row and does not wrap
// round.
void listKeys(Editor& editor) {
    const std::string& key = editor.input.key;
    int16_t& precision = editor.dialog.quantize.precision;
    if (kit::isExtended(key, kit::HomeKey) || kit::isExtended(key, kit::PageUpKey)) precision = 0;
    if (kit::isExtended(key, kit::EndKey) || kit::isExtended(key, kit::PageDownKey))
        precision = MaxPrecision;
    if (kit::isExtended(key, kit::UpKey) && precision > 0) --precision;
    if (kit::isExtended(key, kit::DownKey) && precision < MaxPrecision) ++precision;
}

void openPass(Editor& editor) {
    pointer(editor);
    // The focus is taken after pointer, so a change made there counts at once, and before
    // ApplyDialogKeys, so a key that moves the focus affects the fields only from the next pass
    // on.
    const int focus = editor.dialog.controls.focus;
    if (focus == ListItem) listKeys(editor);
    // Taking IndexAItem off the focus gives 0 or 1, the number of both the text and its cursor.
    // The highest index allowed is the current track's event count.
    if (focus == IndexAItem || focus == IndexBItem)
        EditNumber(editor, editor.dialog.dialogTexts[size_t(focus - IndexAItem)],
                   editor.dialog.quantize.cursors[size_t(focus - IndexAItem)], IndexWidth, 0,
                   currentEventCount(editor));
    // The release of the space bar closes from every item, the list included.
    ApplyDialogKeys(editor, ItemCount, ListItem, false, editor.dialog.controls.phase);
}

} // namespace

void quantizeHandler(Editor& editor) {
    runDialogLife(editor, {firstPass, openPass, close});
}

bool quantizeListFocused(const Editor& editor) {
    return editor.dialog.controls.focus == ListItem;
}

void quantizePainter(Editor& editor) {
    DrawDialogFrame(editor, 6, 28, 21, 52, 7, 1, "QUANTIZE EVENTS");
    const int focus = editor.dialog.controls.focus;
    const int tpm = editor.store.tickSignature;
    // Each row shows the grid for its precision over the tick signature, both worked out on each
    // paint, so the list follows a changed signature. The whole list turns bright while it has the
    // focus.
    for (int k = 0; k <= MaxPrecision; ++k)
        WriteText(WorkPage, ListTop + k, ListColumn,
                  std::to_string(quantizeGrid(tpm, k)) + "/" + std::to_string(tpm),
                  focus == ListItem ? 15 : 7, 1);
    WriteText(WorkPage, 16, 29, std::string(23, '-'), 7, 1);
    WriteText(WorkPage, IndexRowA, 35, "Index A:", 7, 1);
    WriteText(WorkPage, IndexRowA + 1, 35, "Index B:", 7, 1);
    for (int field = 0; field < 2; ++field)
        WriteText(WorkPage, IndexRowA + field, FieldColumn,
                  editor.dialog.dialogTexts[size_t(field)], 10, 0);
    CentreText(Buttons.row, "<  OK  >  < CANCEL >", 7, 1);
    // The chosen row is coloured after the texts are written, since writing them sets the
    // background again. The bar starts at column 29 and is 51 - 29 = 22 cells wide.
    PaintBackground(ListTop + editor.dialog.quantize.precision, ListLeft, 9, ListRight - ListLeft);

    // Focus item 2 gives row 17 + 2 - 1 = 18, the row of index B. With the list or a button
    // focused no field cursor is drawn.
    if (focus == IndexAItem || focus == IndexBItem)
        BlinkFieldCursor(editor, IndexRowA + focus - IndexAItem,
                         FieldColumn + editor.dialog.quantize.cursors[size_t(focus - IndexAItem)],
                         false);
    drawButtonPairMarks(editor, Buttons, OkItem, 15, 1);
}

} // namespace music

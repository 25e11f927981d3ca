// The measure time transpose dialog, state 22: the new start time of the run of events.
#include <algorithm>
#include <string>

#include "music/dialogs/button_pair.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/dialog_life.h"
#include "music/dialogs/fields.h"
#include "music/dialogs/hit_test.h"
#include "music/dialogs/reset_dialog.h"
#include "music/dialogs/time_text.h"
#include "music/edit/current_track.h"
#include "music/edit/track_transforms.h"
#include "music/edit/transform_dialogs.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

// The first three focus items carry the same numbers as the texts they edit, so openPass and the
// painter can use the focus as an index into dialogTexts. The index fields' cursors are stored one
// lower, at focus - 1, and the hit boxes count one higher, from 1.
constexpr int TimeItem = 0, OkItem = 3, ItemCount = 5;
constexpr int TimeText = 0, IndexAText = 1, IndexBText = 2;
constexpr int TimeRow = 12, FieldColumn = 42, IndexWidth = 4;
constexpr ButtonPair Buttons = centredButtons(16);
// The time field (nine characters) and the two index fields with the space after them.
constexpr HitBox Controls[] = {
    {1, TimeRow, FieldColumn, TimeRow, FieldColumn + 8},
    {2, TimeRow + 1, FieldColumn, TimeRow + 1, FieldColumn + IndexWidth},
    {3, TimeRow + 2, FieldColumn, TimeRow + 2, FieldColumn + IndexWidth},
    okBox(Buttons, OkItem),
    cancelBox(Buttons, OkItem),
};

// The cursor may stand before or after the anchor, so the two are sorted first: cursor 12 and
// anchor 5 give index A 5, index B 12 and the time of event 5. The new start time thus begins as
// the time the run already has.
void firstPass(Editor& editor) {
    const TrackStore& store = editor.store;
    const TrackViewRecord& view = currentTrackView(editor);
    const int lo = std::clamp(std::min(view.cursor, view.anchor), 0, MaxEvents);
    const int hi = std::clamp(std::max(view.cursor, view.anchor), 0, MaxEvents);
    auto& texts = editor.dialog.dialogTexts;
    // Index A may show MaxEvents itself, but the time lookup is held to MaxEvents - 1, the last
    // event a full track can have.
    texts[TimeText] =
        FormatTime(store, eventTime(store, store.currentTrack, std::min(lo, MaxEvents - 1)));
    texts[IndexAText] = NumberText(lo, IndexWidth);
    texts[IndexBText] = NumberText(hi, IndexWidth);
}

// Only a close with the focus on OK moves the run, and an empty track is left alone even then. The
// move comes before ResetDialog, while the focus and the typed texts are still those of the user.
void close(Editor& editor) {
    const auto& texts = editor.dialog.dialogTexts;
    if (editor.dialog.controls.focus == OkItem && currentEventCount(editor) > 0)
        MoveBlock(editor.store, editor.store.currentTrack, texts[TimeText],
                  int(numberValue(texts[IndexAText])), int(numberValue(texts[IndexBText])));
    editor.shell.dialogState = MainScreenState;
    ResetDialog(editor);
}

void pointer(Editor& editor) {
    const InputState& input = editor.input;
    const int hover = hitTest(Controls, input.mouseRow, input.mouseColumn);
    // Boxes 2 and 3 belong to index cursors 0 and 1. A press at column 45 sets the cursor to 45 -
    // 42 = 3; the box also takes in the space after the digits, which gives 4.
    if ((hover == 2 || hover == 3) && input.mouseButton == 1)
        editor.dialog.measureTranspose.indexCursors[size_t(hover - 2)] =
            int16_t(input.mouseColumn - FieldColumn);
    DialogPointer(editor, editor.dialog.controls.focus, ItemCount, editor.dialog.controls.phase,
                  hover);
}

void openPass(Editor& editor) {
    pointer(editor);
    auto& texts = editor.dialog.dialogTexts;
    // The focus is read after pointer has run, so a focus change made there already decides which
    // field gets this pass's key.
    const int focus = editor.dialog.controls.focus;
    if (focus == TimeItem)
        EditTime(editor, texts[TimeText], editor.dialog.measureTranspose.timeCursor, FieldColumn,
                 TimeRow);
    else if (focus < OkItem)
        EditNumber(editor, texts[size_t(focus)],
                   editor.dialog.measureTranspose.indexCursors[size_t(focus - 1)], IndexWidth, 0,
                   currentEventCount(editor));
    ApplyDialogKeys(editor, ItemCount, OkItem, true, editor.dialog.controls.phase);
}

} // namespace

void moveBlockHandler(Editor& editor) {
    runDialogLife(editor, {firstPass, openPass, close});
}

void moveBlockPainter(Editor& editor) {
    DrawDialogFrame(editor, 10, 23, 17, 57, 7, 1, "MEASURE TIME TRANSPOSE");
    WriteText(WorkPage, TimeRow, 32, "New Time:", 7, 1);
    WriteText(WorkPage, TimeRow + 1, 33, "Index A:", 7, 1);
    WriteText(WorkPage, TimeRow + 2, 33, "Index B:", 7, 1);
    // The field number serves as text index and as row offset, so the order of the texts must stay
    // the order of the rows.
    for (int field = 0; field < 3; ++field)
        WriteText(WorkPage, TimeRow + field, FieldColumn, editor.dialog.dialogTexts[size_t(field)],
                  10, 0);
    CentreText(Buttons.row, "<  OK  >  < CANCEL >", 7, 1);

    const int focus = editor.dialog.controls.focus;
    if (focus == TimeItem)
        BlinkFieldCursor(editor, TimeRow, FieldColumn + editor.dialog.measureTranspose.timeCursor,
                         false);
    else if (focus < OkItem)
        BlinkFieldCursor(
            editor, TimeRow + focus,
            FieldColumn + editor.dialog.measureTranspose.indexCursors[size_t(focus - 1)], false);
    drawButtonPairMarks(editor, Buttons, OkItem, 15, 1);
}

} // namespace music

// The note transpose dialog, state 21: steps, run, track and the step-down box.
#include <algorithm>
#include <string>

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

// Focus items: the steps, index A, index B and track fields (0..3), the box, OK and CANCEL.
constexpr int StepsItem = 0, TrackItem = 3, BoxItem = 4, OkItem = 5, ItemCount = 7;
// These indexes equal the focus items of the same fields and their row offsets from FirstFieldRow.
// Cursors and widths are indexed the same way, so a reordered field has to move in all of them.
constexpr int StepsText = 0, IndexAText = 1, IndexBText = 2, TrackText = 3;
constexpr int FirstFieldRow = 11, FieldColumn = 42, BoxRow = 15, BoxLeft = 47, BoxRight = 49;
constexpr ButtonPair Buttons = centredButtons(17);

// The digits of the steps, index A, index B and track fields.
constexpr int FieldWidths[4] = {2, 4, 4, 2};
// A field's hover area runs from its first digit to the space after its last.
constexpr HitBox fieldBox(int field) {
    // Field 1, index A, becomes item 2 on row 12, columns 42 to 46: four digits at 42 to 45 and
    // the space at 46.
    return {field + 1, FirstFieldRow + field, FieldColumn, FirstFieldRow + field,
            FieldColumn + FieldWidths[field]};
}
constexpr HitBox Controls[] = {
    fieldBox(0),
    fieldBox(1),
    fieldBox(2),
    fieldBox(3),
    {BoxItem + 1, BoxRow, 1, BoxRow, 80}, // the whole row
    okBox(Buttons, OkItem),
    cancelBox(Buttons, OkItem),
};

// The text is clamped to 1..TrackCount - 1, so a field reading 0 means track 1 and the result can
// index the tracks directly. The index limits and the final transposition both use it and so agree
// on the track.
int namedTrack(const Editor& editor) {
    return std::clamp(int(numberValue(editor.dialog.dialogTexts[TrackText])), 1, TrackCount - 1);
}

// Cursor and anchor are taken over unsorted: cursor 9 and anchor 4 show index A 9 and index B 4,
// and close passes them on in that order.
void firstPass(Editor& editor) {
    const int current = editor.store.currentTrack;
    const TrackViewRecord& view = currentTrackView(editor);
    auto& texts = editor.dialog.dialogTexts;
    texts[StepsText] = NumberText(0, FieldWidths[StepsItem]);
    texts[IndexAText] = NumberText(std::clamp(view.cursor, 0, MaxEvents), 4);
    texts[IndexBText] = NumberText(std::clamp(view.anchor, 0, MaxEvents), 4);
    // The track field starts at 1, so with the master track current the dialog offers track 1
    // instead.
    texts[TrackText] = NumberText(current == MasterTrack ? 1 : current, 2);
}

// The steps field holds no sign, since its lowest value is 0; the direction comes from the box.
// Steps 5 with the box ticked call TransposeNotes with -5. With the focus anywhere but on OK the
// notes stay as they are.
void close(Editor& editor) {
    const auto& texts = editor.dialog.dialogTexts;
    if (editor.dialog.controls.focus == OkItem) {
        const int steps = int(numberValue(texts[StepsText]));
        TransposeNotes(editor.store, namedTrack(editor),
                       editor.dialog.noteTranspose.stepDown ? -steps : steps,
                       int(numberValue(texts[IndexAText])), int(numberValue(texts[IndexBText])));
    }
    editor.shell.dialogState = MainScreenState;
    ResetDialog(editor);
}

void pointer(Editor& editor) {
    const InputState& input = editor.input;
    const int hover = hitTest(Controls, input.mouseRow, input.mouseColumn);
    // Items 1 to 4 are the four fields, so hover - 1 picks the cursor. A press at column 43 puts
    // it on the second digit, offset 1.
    if (hover >= 1 && hover <= TrackItem + 1 && input.mouseButton == 1)
        editor.dialog.noteTranspose.cursors[size_t(hover - 1)] =
            int16_t(input.mouseColumn - FieldColumn);
    DialogPointer(editor, editor.dialog.controls.focus, ItemCount, editor.dialog.controls.phase,
                  hover);
}

// Each field has its own range, passed on to EditNumber. The box and the buttons, items 4 and up,
// return at once; without that the focus would run past the end of FieldWidths.
void editFocusedField(Editor& editor) {
    const int focus = editor.dialog.controls.focus;
    if (focus > TrackItem) return;
    int32_t lowest = 0, highest = 0;
    switch (focus) {
    case StepsItem:
        highest = MaxTransposeSteps;
        break;
    case TrackItem:
        lowest = 1;
        highest = TrackCount - 1;
        break;
    default:
        // The indexes are limited by the track named in the dialog, not by the current one. The
        // count is looked up on each call, so a new track number changes the limit the next time
        // an index field is edited.
        highest = editor.store.tracks[size_t(namedTrack(editor))].eventCount;
        break;
    }
    EditNumber(editor, editor.dialog.dialogTexts[size_t(focus)],
               editor.dialog.noteTranspose.cursors[size_t(focus)], FieldWidths[focus], lowest,
               highest);
}

void openPass(Editor& editor) {
    const InputState& input = editor.input;
    pointer(editor);
    // The box's hover area is the whole row, but the tick changes only when the button is released
    // on columns 47 to 49, the brackets and the space between them. The box must also have the
    // focus by then, which is why pointer runs first.
    if (editor.dialog.controls.focus == BoxItem) {
        int16_t& box = editor.dialog.noteTranspose.stepDown;
        if (input.mouseButton == -1 && input.mouseRow == BoxRow &&
            inside(input.mouseColumn, BoxLeft, BoxRight))
            box = int16_t(box == 0 ? 1 : 0);
        ToggleOnSpaceRelease(editor, box);
    }
    editFocusedField(editor);
    ApplyDialogKeys(editor, ItemCount, OkItem, true, editor.dialog.controls.phase);
}

} // namespace

void noteTransposeHandler(Editor& editor) {
    runDialogLife(editor, {firstPass, openPass, close});
}

void noteTransposePainter(Editor& editor) {
    DrawDialogFrame(editor, 9, 28, 18, 52, 7, 1, "NOTATION TRANSPOSE");
    // The labels give rows 11 to 14 as plain numbers while the values below use FirstFieldRow +
    // field, so moving the fields means changing both.
    WriteText(WorkPage, 11, 30, "Note range:", 7, 1);
    WriteText(WorkPage, 12, 33, "Index A:", 7, 1);
    WriteText(WorkPage, 13, 33, "Index B:", 7, 1);
    WriteText(WorkPage, 14, 35, "Track:", 7, 1);
    WriteText(WorkPage, BoxRow, 30, "Step down trans: [ ]", 7, 1);
    for (int field = 0; field < 4; ++field)
        WriteText(WorkPage, FirstFieldRow + field, FieldColumn,
                  editor.dialog.dialogTexts[size_t(field)], 10, 0);
    // The label starts at column 30 and its bracket is the eighteenth character, at column 47; the
    // X goes into the space at 48.
    if (editor.dialog.noteTranspose.stepDown) WriteText(WorkPage, BoxRow, BoxLeft + 1, "X", 7, 1);
    CentreText(Buttons.row, "<  OK  >  < CANCEL >", 7, 1);

    const int focus = editor.dialog.controls.focus;
    if (focus <= TrackItem)
        BlinkFieldCursor(editor, FirstFieldRow + focus,
                         FieldColumn + editor.dialog.noteTranspose.cursors[size_t(focus)], false);
    else if (focus == BoxItem)
        MarkBrackets(BoxRow, BoxLeft, BoxRight, 15, 1);
    drawButtonPairMarks(editor, Buttons, OkItem, 15, 1);
}

} // namespace music

// The note transpose dialog, state 21: steps, run, track and the step-down box.
#include <algorithm>
#include <string>

#include "music/dialogs/button_pair.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/fields.h"
#include "music/dialogs/reset_dialog.h"
#include "music/edit/current_track.h"
#include "music/edit/track_transforms.h"
#include "music/edit/transform_dialogs.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr int StepsItem = 0, IndexAItem = 1, IndexBItem = 2, TrackItem = 3, BoxItem = 4;
constexpr int OkItem = 5, CancelItem = 6, ItemCount = 7;
constexpr int StateWord = 3, FirstCursorWord = 4, BoxWord = 8;
constexpr int StepsText = 0, IndexAText = 1, IndexBText = 2, TrackText = 3;
constexpr int FirstFieldRow = 11, FieldColumn = 42, BoxRow = 15, BoxLeft = 47, BoxRight = 49;
constexpr ButtonPair Buttons = centredButtons(17);

// Each field: digits and the column its hover area ends before.
struct Field {
    int width, endColumn;
};
constexpr Field Fields[4] = {{2, 45}, {4, 47}, {4, 47}, {2, 45}};

int namedTrack(const Editor& editor) {
    return std::clamp(int(numberValue(editor.dialog.dialogTexts[TrackText])), 1, TrackCount - 1);
}

void firstPass(Editor& editor) {
    const int current = editor.store.currentTrack;
    const TrackViewRecord& view = currentTrackView(editor);
    auto& texts = editor.dialog.dialogTexts;
    texts[StepsText] = "00";
    texts[IndexAText] = NumberText(std::clamp(view.cursor, 0, MaxEvents), 4);
    texts[IndexBText] = NumberText(std::clamp(view.anchor, 0, MaxEvents), 4);
    texts[TrackText] = NumberText(current == MasterTrack ? 1 : current, 2);
    dialogWord(editor, StateWord) = 1;
}

void close(Editor& editor) {
    const auto& texts = editor.dialog.dialogTexts;
    if (dialogWord(editor, FocusWord) == OkItem) {
        const int steps = int(numberValue(texts[StepsText]));
        TransposeNotes(editor.store, namedTrack(editor),
                       dialogWord(editor, BoxWord) ? -steps : steps,
                       int(numberValue(texts[IndexAText])), int(numberValue(texts[IndexBText])));
    }
    editor.shell.dialogState = MainScreenState;
    ResetDialog(editor);
}

void pointer(Editor& editor) {
    const InputState& input = editor.input;
    const int row = input.mouseRow, column = input.mouseColumn;
    int hover = 0;
    const int field = row - FirstFieldRow;
    if (column > 41 && field >= 0 && field < 4 && column < Fields[field].endColumn) {
        hover = field + 1;
        if (input.mouseButton == 1)
            dialogWord(editor, FirstCursorWord + field) = int16_t(column - FieldColumn);
    } else if (row == BoxRow) {
        hover = BoxItem + 1;
    } else {
        hover = buttonPairHover(input, Buttons, OkItem);
    }
    DialogPointer(editor, dialogWord(editor, FocusWord), ItemCount, dialogWord(editor, StateWord),
                  hover);
}

void editFocusedField(Editor& editor) {
    const int focus = dialogWord(editor, FocusWord);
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
        highest = editor.store.tracks[size_t(namedTrack(editor))].eventCount;
        break;
    }
    EditNumber(editor, editor.dialog.dialogTexts[size_t(focus)],
               dialogWord(editor, FirstCursorWord + focus), Fields[focus].width, lowest, highest);
}

} // namespace

void noteTransposeHandler(Editor& editor) {
    if (dialogWord(editor, StateWord) == 2) {
        close(editor);
        return;
    }
    if (dialogWord(editor, StateWord) == 0) firstPass(editor);
    const InputState& input = editor.input;
    pointer(editor);
    if (dialogWord(editor, FocusWord) == BoxItem) {
        int16_t& box = dialogWord(editor, BoxWord);
        if (input.mouseButton == -1 && input.mouseRow == BoxRow && input.mouseColumn >= BoxLeft &&
            input.mouseColumn <= BoxRight)
            box = int16_t(box == 0 ? 1 : 0);
        ToggleOnSpaceRelease(editor, box);
    }
    editFocusedField(editor);
    ApplyDialogKeys(editor, ItemCount, OkItem, true, dialogWord(editor, StateWord));
}

void noteTransposePainter(Editor& editor) {
    DrawDialogFrame(editor, 9, 28, 18, 52, 7, 1, "NOTATION TRANSPOSE");
    WriteText(WorkPage, 11, 30, "Note range:", 7, 1);
    WriteText(WorkPage, 12, 33, "Index A:", 7, 1);
    WriteText(WorkPage, 13, 33, "Index B:", 7, 1);
    WriteText(WorkPage, 14, 35, "Track:", 7, 1);
    WriteText(WorkPage, BoxRow, 30, "Step down trans: [ ]", 7, 1);
    for (int field = 0; field < 4; ++field)
        WriteText(WorkPage, FirstFieldRow + field, FieldColumn,
                  editor.dialog.dialogTexts[size_t(field)], 10, 0);
    if (dialogWord(editor, BoxWord)) WriteText(WorkPage, BoxRow, BoxLeft + 1, "X", 7, 1);
    CentreText(Buttons.row, "<  OK  >  < CANCEL >", 7, 1);

    const int focus = dialogWord(editor, FocusWord);
    if (focus <= TrackItem)
        BlinkFieldCursor(editor, FirstFieldRow + focus,
                         FieldColumn + dialogWord(editor, FirstCursorWord + focus), false);
    else if (focus == BoxItem)
        MarkBrackets(BoxRow, BoxLeft, BoxRight, 15, 1);
    drawButtonPairMarks(editor, Buttons, OkItem, 15, 1);
}

} // namespace music

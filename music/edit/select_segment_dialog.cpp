// The select segment dialog, state 15: the current track's selection from two event numbers
// (counted from 1) or from a range of times.
#include <algorithm>
#include <cctype>
#include <string>

#include "kit/input/pass_keys.h"
#include "music/dialogs/button_pair.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/dialog_life.h"
#include "music/dialogs/fields.h"
#include "music/dialogs/hit_test.h"
#include "music/dialogs/reset_dialog.h"
#include "music/dialogs/time_text.h"
#include "music/edit/current_track.h"
#include "music/edit/project_dialogs.h"
#include "music/edit/segment_select.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr int BlockItem = 0, OkItem = 1, CancelItem = 2, ItemCount = 3;
// Points 0 and 1 are index points A and B (texts 0 and 1), 2 and 3 time points A and B.
constexpr int IndexA = 0, IndexB = 1, TimeA = 2, TimeB = 3, PointCount = 4;
// Indexed by point. The first two rows must stay consecutive and start at BlockTop, because
// pointer turns a row into a cursor index by subtracting BlockTop.
constexpr int PointRows[PointCount] = {11, 12, 16, 17};
constexpr int FieldColumn = 43, IndexWidth = 4;
constexpr int BlockTop = 11;
constexpr ButtonPair Buttons{19, 29, 36, 39, 48};
constexpr HitBox Controls[] = {
    {1, BlockTop, 22, 17, 54},
    okBox(Buttons, OkItem),
    cancelBox(Buttons, OkItem),
};

// Index points run 1..n; an empty track still offers point 1.
int lastPoint(const Editor& editor) {
    return std::max(currentEventCount(editor), 1);
}

bool timeMode(int point) {
    return point >= TimeA;
}

// The opening texts span the whole track, not its present selection: events 1 to n, and time 0 to
// the time of the last event. An empty track has no event to read, so both time points get 0.
void firstPass(Editor& editor) {
    const TrackStore& store = editor.store;
    const int count = currentEventCount(editor);
    auto& texts = editor.dialog.dialogTexts;
    texts[IndexA] = NumberText(1, IndexWidth);
    texts[IndexB] = NumberText(lastPoint(editor), IndexWidth);
    texts[TimeA] = FormatTime(store, 0);
    texts[TimeB] =
        FormatTime(store, count > 0 ? eventTime(store, store.currentTrack, count - 1) : 0);
}

// With the focus anywhere but on CancelItem, the pair that holds the chosen point is applied and
// the texts of the other pair are ignored. The texts belong to the dialog, so they are read before
// ResetDialog.
void close(Editor& editor) {
    const auto& texts = editor.dialog.dialogTexts;
    TrackStore& store = editor.store;
    TrackViewRecord& view = currentTrackView(editor);
    if (editor.dialog.controls.focus != CancelItem) {
        if (!timeMode(editor.dialog.selectSegment.point)) {
            // The texts count from 1 and the view from 0: 3 and 12 become cursor 2 and anchor 11.
            view.cursor = int(numberValue(texts[IndexA])) - 1;
            view.anchor = int(numberValue(texts[IndexB])) - 1;
        } else {
            const EventRun run =
                eventsInTimeRange(store, store.currentTrack, ParseTime(store, texts[TimeA]),
                                  ParseTime(store, texts[TimeB]));
            // A range without events gives -1, which is no index, so the old selection stays.
            if (run.first >= 0) {
                view.cursor = run.first;
                view.anchor = run.last;
            }
        }
    }
    editor.shell.dialogState = MainScreenState;
    ResetDialog(editor);
}

void pointer(Editor& editor) {
    const InputState& input = editor.input;
    const int row = input.mouseRow, column = input.mouseColumn;
    const int hover = hitTest(Controls, row, column);
    // A press on a point's row chooses that point; the rows between the pairs leave it alone. The
    // box limits the row to 11..17, so the subtraction of BlockTop below cannot go negative.
    if (hover == 1 && input.mouseButton == 1) {
        for (int point = 0; point < PointCount; ++point)
            if (row == PointRows[point]) editor.dialog.selectSegment.point = int16_t(point);
        // Only the index fields place their cursor here: column 45 gives 2, and column 47 gives 4,
        // just after the last digit.
        if (row <= PointRows[IndexB] && inside(column, FieldColumn, FieldColumn + IndexWidth))
            editor.dialog.selectSegment.cursors[size_t(row - BlockTop)] =
                int16_t(column - FieldColumn);
    }
    DialogPointer(editor, editor.dialog.controls.focus, ItemCount, editor.dialog.controls.phase,
                  hover);
}

void blockKeys(Editor& editor) {
    const std::string& key = editor.input.key;
    int16_t& point = editor.dialog.selectSegment.point;
    // Only a key of one character can be a letter; others give 0 and match nothing below. The cast
    // matters because toupper is undefined for negative values other than EOF.
    const char upper = key.size() == 1 ? char(std::toupper(uint8_t(key[0]))) : 0;
    // Adding PointCount - 1 steps back without a negative remainder: from 0, (0 + 3) % 4 is 3.
    if (kit::isExtended(key, kit::UpKey)) point = int16_t((point + PointCount - 1) % PointCount);
    if (kit::isExtended(key, kit::DownKey)) point = int16_t((point + 1) % PointCount);
    if (upper == 'I') point = int16_t(point % 2);
    if (upper == 'T') point = int16_t(point % 2 + TimeA);
    if (upper == 'A') point = int16_t(point / 2 * 2);
    if (upper == 'B') point = int16_t(point / 2 * 2 + 1);
    // Looked up after the keys above, so text and cursor belong to the point chosen in this pass.
    std::string& text = editor.dialog.dialogTexts[size_t(point)];
    int16_t& cursor = editor.dialog.selectSegment.cursors[size_t(point)];
    if (timeMode(point))
        EditTime(editor, text, cursor, FieldColumn, PointRows[point]);
    else
        EditNumber(editor, text, cursor, IndexWidth, 1, lastPoint(editor));
}

// The pointer goes first, so that a point chosen by a press is the one the keys of the same pass
// edit.
void openPass(Editor& editor) {
    pointer(editor);
    if (editor.dialog.controls.focus == BlockItem) blockKeys(editor);
    ApplyDialogKeys(editor, ItemCount, OkItem, false, editor.dialog.controls.phase);
}

} // namespace

void selectSegmentHandler(Editor& editor) {
    runDialogLife(editor, {firstPass, openPass, close});
}

void selectSegmentPainter(Editor& editor) {
    DrawDialogFrame(editor, 8, 21, 20, 55, 7, 5, "Select segment");
    WriteText(WorkPage, 10, 24, " Index select:", 7, 5);
    WriteText(WorkPage, 11, 24, " ( ) Index Point A:", 7, 5);
    WriteText(WorkPage, 12, 24, " ( ) Index Point B:", 7, 5);
    WriteText(WorkPage, 13, 24, std::string(28, '_'), 7, 5);
    WriteText(WorkPage, 15, 24, " Time select:", 7, 5);
    WriteText(WorkPage, 16, 24, " ( ) Time Point A:", 7, 5);
    WriteText(WorkPage, 17, 24, " ( ) Time Point B:", 7, 5);
    WriteText(WorkPage, Buttons.row, Buttons.okLeft, "<  OK  >  < CANCEL >", 7, 5);

    const int point = editor.dialog.selectSegment.point;
    // Column 26 is the gap between the parentheses of the labels written from column 24.
    WriteText(WorkPage, PointRows[point], 26, "\x08", 5, 15);
    // Only the active pair is drawn, the one close would apply; the other texts are kept but not
    // shown.
    const int first = timeMode(point) ? TimeA : IndexA;
    for (int field = first; field <= first + 1; ++field)
        WriteText(WorkPage, PointRows[field], FieldColumn, editor.dialog.dialogTexts[size_t(field)],
                  10, 0);

    if (editor.dialog.controls.focus == BlockItem) {
        struct Letter {
            int row, column;
        };
        // These cells are the hot letters inside the labels above. In the label of Index Point A,
        // written from column 24, the A is the 18th character and so stands in column 41. A label
        // that moves must take its cell along.
        for (const Letter& letter : {Letter{10, 25}, Letter{15, 25}, Letter{11, 41}, Letter{12, 41},
                                     Letter{16, 40}, Letter{17, 40}})
            PaintCell(letter.row, letter.column, 15, 13);
        BlinkFieldCursor(editor, PointRows[point],
                         FieldColumn + editor.dialog.selectSegment.cursors[size_t(point)], false);
    }
    drawButtonPairMarks(editor, Buttons, OkItem, 15, 13);
}

} // namespace music

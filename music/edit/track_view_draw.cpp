/*
 * Redraws the main screen's panes and read-outs on the work page from the editor's state, one
 * helper per part, in the order drawTrackView calls them. Texts and hot letters have to be in
 * place before the highlights, which invert whatever colours they find. The event list also
 * changes state: it pulls viewTop back to 0 on a short track. The input code uses the same hot
 * letters, so drawn letters and accepted keys agree.
 */
#include "music/edit/track_view_draw.h"

#include <algorithm>

#include "music/dialogs/hit_test.h"
#include "music/dialogs/time_text.h"
#include "music/edit/event_line.h"
#include "music/edit/insert_lists.h"
#include "music/edit/scroll_bar.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr int ListLeft = 2;
constexpr int ListWidthLess1 = 40; // 41 cells from column 2
constexpr int SelectionColour = 1;
constexpr int LastFiredColour = 4;
constexpr int ReadOutColour = 2;
constexpr int HotForeground = 15;
constexpr int HotBackground = 1;
constexpr int PassesPerSecond = 70;

int trackCount(const Editor& editor, int track) {
    return editor.store.tracks[size_t(track)].eventCount;
}

void drawFocusFrame(const Editor& editor) {
    const bool master = editor.store.currentTrack == MasterTrack;
    switch (editor.trackView.focusedPane) {
    case EventListPane:
        PulseFrame(editor, 4, 1, 21, 43);
        break;
    case InsertPane:
        // The bottom edge lies one row below the last item, row 9 or 13, so it has to follow a
        // change in either list's length.
        PulseFrame(editor, 4, 45, master ? 13 : 9, 64);
        break;
    default:
        PulseFrame(editor, 4, 66, 22, 78);
        break;
    }
}

void drawEventList(Editor& editor) {
    const int track = editor.store.currentTrack;
    const int count = trackCount(editor, track);
    TrackViewRecord& view = editor.trackView.views[size_t(track)];
    if (count < ListRows - 1) view.viewTop = 0;
    // From 15 events up all 16 rows are tried, and the index test skips those past the end: with
    // 15 events row 20 stays empty.
    const int rows = count < ListRows - 1 ? count : ListRows;
    for (int r = 0; r < rows; ++r) {
        const int index = view.viewTop + r;
        if (index < count) DrawEventLine(editor.store, track, index, ListTopRow + r, 0);
    }

    // The selection, from the cursor's row toward the anchor, at most one screen of rows.
    const int step = view.anchor >= view.cursor ? 1 : -1;
    // Sixteen rows are enough while the cursor is in view. Cursor 6, anchor 3 and viewTop 0 give
    // step -1 and span 4: rows 11, 10, 9 and 8.
    const int span = std::min(std::abs(view.anchor - view.cursor) + 1, ListRows);
    for (int n = 0; n < span; ++n) {
        const int row = view.cursor + n * step - view.viewTop + ListTopRow;
        if (inside(row, ListTopRow, ListBottomRow))
            PaintBackground(row, ListLeft, SelectionColour, ListWidthLess1);
    }

    // The position is one past the last fired event: with viewTop 0, position 9 colours row 13,
    // the row of event 8. Painted after the selection, this colour wins where they overlap.
    const int fired = editor.playback.playbackPosition[size_t(track)];
    if (count > 0 && fired > 0 && fired - view.viewTop > 0 && fired - view.viewTop <= ListRows)
        PaintBackground(fired - view.viewTop + 4, ListLeft, LastFiredColour, ListWidthLess1);

    if (count > ListRows) {
        WriteText(WorkPage, ListTopRow, ScrollBarColumn, "\x18", 0, 7);
        // The fill covers the bottom row too, so the end cell and the thumb have to be written
        // after it.
        for (int row = ListTopRow + 1; row <= ListBottomRow; ++row)
            WriteText(WorkPage, row, ScrollBarColumn, "\xB2", 0, 7);
        WriteText(WorkPage, ListBottomRow, ScrollBarColumn, "\x19", 0, 7);
        WriteText(WorkPage, thumbRow(view.viewTop, count), ScrollBarColumn, "\xDB", 15, 0);
    }
}

void drawInsertPane(const Editor& editor) {
    const auto list = currentInsertList(editor);
    const bool focused = editor.trackView.focusedPane == InsertPane;
    for (size_t item = 0; item < list.size(); ++item) {
        const int row = InsertListTop + int(item);
        WriteText(WorkPage, row, InsertListColumn, list[item].text, 7, 1);
        if (focused) PaintCell(row, list[item].hotColumn, HotForeground, HotBackground);
    }
}

void drawSelectorHotLetters(const Editor& editor) {
    if (editor.trackView.focusedPane != TrackSelectorPane) return;
    for (int track = 0; track < TrackCount; ++track)
        PaintCell(SelectorTopRow + track, selectorHotColumn(track), HotForeground, HotBackground);
}

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

void drawReadOuts(const Editor& editor) {
    const Playback& playback = editor.playback;
    WriteText(WorkPage, 15, 59, numberText(playback.loopVal), ReadOutColour, 0);
    WriteText(WorkPage, 21, 52, FormatTime(editor.store, uint32_t(playback.currentTick)),
              ReadOutColour, 0);
    WriteText(WorkPage, 23, 52, numberText(editor.store.tickSignature), ReadOutColour, 0);
    // A negative count shows as zero. 260762 passes give 1 hour (/ 252000), 2 minutes (/ 4200 %
    // 60), 5 seconds (/ 70 % 60) and 12 left over: 01:02:05:12. The last field runs up to 69.
    const int t = std::max(playback.elapsedTicks, 0);
    const std::string elapsed =
        twoDigits(t / (PassesPerSecond * 3600)) + ":" + twoDigits(t / (PassesPerSecond * 60) % 60) +
        ":" + twoDigits(t / PassesPerSecond % 60) + ":" + twoDigits(t % PassesPerSecond);
    WriteText(WorkPage, 18, 51, elapsed, ReadOutColour, 0);
}

void drawHighlights(const Editor& editor) {
    // InvertCells counts cells from 0, the other drawing calls from 1, hence the subtractions.
    const int insertRow = InsertListTop + currentInsertChoice(editor);
    InvertCells(insertRow - 1, InsertListColumn - 1, insertRow - 1,
                InsertListColumn + InsertItemWidth - 2);
    const int trackRow = SelectorTopRow + editor.store.currentTrack;
    InvertCells(trackRow - 1, SelectorLeft - 1, trackRow - 1, SelectorRight - 1);
}

} // namespace

// The letters differ for all 17 tracks, so a key finds at most one. Track 11 takes index 0 of the
// string and track 16 index 5.
char selectorHotLetter(int track) {
    if (track == MasterTrack) return 'S';
    if (track <= 9) return char('0' + track);
    if (track == 10) return '0';
    return "MTRACK"[track - 11];
}

// Has to point at the character selectorHotLetter returns; tracks 11 to 16 step one column right
// each, from 68 to 73.
int selectorHotColumn(int track) {
    if (track == MasterTrack) return 70;
    if (track <= 10) return 76;
    return 68 + (track - 11);
}

void drawTrackView(Editor& editor) {
    drawFocusFrame(editor);
    drawEventList(editor);
    drawInsertPane(editor);
    drawSelectorHotLetters(editor);
    drawReadOuts(editor);
    drawHighlights(editor);
}

} // namespace music

/*
 * Moves a track's cursor within its events and shifts the top of the list so that the cursor's row
 * stays visible.
 */
#include "music/edit/cursor_move.h"

#include <algorithm>

#include "music/state/editor.h"

namespace music {

namespace {

constexpr int ListRows = 16;

} // namespace

void moveCursor(TrackViewRecord& view, int count, int delta, bool extend) {
    if (count <= 0) {
        view = TrackViewRecord{};
        return;
    }
    // Comes before the move because a shortened track can leave blank rows: 20 events with top 10
    // get top 4.
    if (count > ListRows - 1 && count - view.viewTop < ListRows) view.viewTop = count - ListRows;
    view.cursor = std::clamp(view.cursor + delta, 0, count - 1);
    if (view.cursor - view.viewTop > ListRows - 1) view.viewTop = view.cursor - (ListRows - 1);
    if (view.cursor < view.viewTop) view.viewTop = view.cursor;
    if (!extend) view.anchor = view.cursor;
}

void CursorMove(Editor& editor, int track, int delta) {
    moveCursor(editor.trackView.views[size_t(track)], editor.store.tracks[size_t(track)].eventCount,
               delta, editor.input.shift != 0);
}

} // namespace music

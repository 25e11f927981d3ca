// Moving the cursor of a track's event list while keeping the view around it.
#pragma once

namespace music {

struct Editor;
struct TrackViewRecord;

// Cursor deltas of the list keys.
constexpr int PageStep = 16;
constexpr int ToFirstEvent = -16384;
constexpr int ToLastEvent = 16383;

// Moves the cursor by `delta` within 0..count - 1 and scrolls so that it stays on one of the
// 16 list rows. Without `extend` the anchor follows the cursor (the selection collapses).
// An empty track puts top, cursor and anchor at 0.
void moveCursor(TrackViewRecord& view, int count, int delta, bool extend);

// The same on a track of the editor; the selection is extended while the Shift state is not 0
// (a Shift key down, or the left button held since the previous pass).
void CursorMove(Editor& editor, int track, int delta);

} // namespace music

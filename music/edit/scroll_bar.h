// The event list's scroll bar: where its thumb sits and which event a dragged thumb shows.
#pragma once

namespace music {

constexpr int ScrollBarColumn = 42;
constexpr int ThumbTop = 6;
constexpr int ThumbBottom = 19;

// The thumb's row (6..19) for a list of `count` events (more than 16) scrolled to `viewTop`.
int thumbRow(int viewTop, int count);
// The 1-based index of the event the last list row shows while the thumb is dragged to
// `row` (16..count).
int draggedLastEvent(int row, int count);

} // namespace music

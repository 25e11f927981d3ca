// The mouse rule of the recording tools' dialogs, whose items are buttons, boxes and fields
// found by their rectangles (music/dialogs/hit_test.h, ids counted from 1).
#pragma once

#include <cstdint>
#include <span>

namespace music {

struct Editor;

// A press on an item focuses it and marks it pressed. The pressed look follows the pointer
// while the button is held on the pressed item, or the focus while the Space bar is down. A
// release over the item that was pressed clicks it: over `closeItem` it sets `phase` to
// ClosingPhase, and any other release ends the press. Returns the clicked item (counted from
// 1), 0 on a pass without a click: a release elsewhere clicks nothing, whatever has the focus.
int buttonPointer(Editor& editor, int hover, int closeItem, int16_t& phase);

// The focus keys of the recording tools: Tab and Down, Shift+Tab and Up cycle the focus over
// `itemCount` items; Esc requests the close (the tools have nothing to cancel).
void recordingFocusKeys(Editor& editor, int itemCount);
// Enter or the release of Space with `closeItem` focused requests the close.
void closeOnCloseItem(Editor& editor, int closeItem);

// The bracket cells of the focused item among `marks` (row, left and right bracket columns),
// in 15 on 9.
struct FocusMark {
    int item, row, left, right;
};
void markFocusedItem(int focus, std::span<const FocusMark> marks);

} // namespace music

// Drawing the main screen's three panes and read-outs onto the work page, every pass.
#pragma once

namespace music {

struct Editor;

// Constants of the main screen's layout shared by the drawing and the input.
constexpr int ListTopRow = 5;
constexpr int ListBottomRow = 20;
constexpr int ListRows = 16;
constexpr int SelectorTopRow = 5; // the master track; track t on row 5 + t
constexpr int SelectorLeft = 67;
constexpr int SelectorRight = 77;

// Pass step 4: the focus frame, the event list with selection, last fired event and scroll
// bar, the insert pane, the track selector and the read-outs.
void drawTrackView(Editor& editor);

// The hot letter of the track selector row of track t, and its column.
char selectorHotLetter(int track);
int selectorHotColumn(int track);

} // namespace music

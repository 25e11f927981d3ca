// F12: the key card of the current mode over the field until any key or click. The card
// changes nothing: its keys and clicks reach nothing else, and the pass goes on under it
// (music and palette effects keep running).
#pragma once

namespace level {

struct Editor;
struct Shell;

// After the pass's input: F12 opens the card; while it is shown, a key or a press closes it.
// Either way the global keys and the mode see neither the key nor the buttons.
void keyCardInput(Editor& editor, Shell& shell);
// After the mode and the toolbar are drawn, before the pointer.
void drawKeyCard(const Editor& editor, const Shell& shell);

} // namespace level

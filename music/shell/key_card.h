// F1: the key card of what the screen shows (the main screen, the open menu or dialog), over
// it until any key or click. The card changes nothing: its keys and clicks reach nothing else,
// and the pass goes on under it (the playback keeps playing).
#pragma once

namespace music {

struct Editor;

// After the input poll: F1 opens the card; while one is shown, a key or a press closes it.
// Either way the pass's handlers see neither the key nor the mouse button.
void keyCardInput(Editor& editor);
// After the menus are drawn, before the pointer: the shown card on the work page.
void drawKeyCard(Editor& editor);

} // namespace music

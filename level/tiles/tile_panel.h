// The tile panel of modes 3 and 4 ("T"): CurrentCell in digits and as tiles, its ten step
// buttons, and the range text in the status bar.
#pragma once

#include "level/controls/editor.h"

namespace level {

constexpr int TilePanelButtonBaseId = 18; // button n has hot id 18 + n

// The pointer is where the panel takes a left press (x 21..74, y 61..170).
constexpr bool onTilePanel(int x, int y) {
    return x >= 21 && x <= 74 && y >= 61 && y <= 170;
}

// A left press or hold on the panel: the button becomes hot (and active on the press) and
// acts on each click pulse while it stays both.
void tilePanelInput(Editor& editor);

void drawTilePanel(const Editor& editor);

} // namespace level

// The objects panel of mode 2 ("O"): CurrentObject in digits and as a sample marker, and its
// six step buttons; the arrow keys step CurrentObject too. CurrentObject stays 0..255.
#pragma once

#include <string>

#include "level/controls/editor.h"

namespace level {

constexpr int ObjectPanelButtonBaseId = 18; // button n (1..6) has hot id 18 + n

// The pointer is where the panel takes the pointer (x 21..74, y 93..170).
constexpr bool onObjectPanel(int x, int y) {
    return x >= 21 && x <= 74 && y >= 93 && y <= 170;
}

// The step button at (x, y): 1..3 add 100, 10, 1 (upper row), 4..6 take them away (lower
// row); 0 is none.
int objectPanelButton(int x, int y);

int applyObjectPanelButton(int currentObject, int button);

// Up -10, Left -1, Right +1, Down +10; other keys leave the number as it is.
int applyObjectKey(int currentObject, const std::string& key);

// The pointer is on the panel: while the left button is down a step button becomes hot
// (active on the press) and acts on each click pulse while it stays both.
void objectPanelInput(Editor& editor);

void drawObjectPanel(const Editor& editor);

} // namespace level

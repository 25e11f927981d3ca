// The interface pages A..D (kit layers 1..4), their colours, and the images cut from them
// and from the save-data page at start-up.
#pragma once

#include "level/data/level_data.h"

namespace level {

// Loads MAINPAGE\A.PAG .. D.PAG into layers 1..4. Returns false after a fatal error.
bool loadInterfacePages();
// Base colours 0..23 from page A, 24..47 from B, 48..63 from C and 192..223 from D (their
// palette rows), then the fixed colours 224..255.
void takeInterfaceColours(Palette& base);
void takePointerSprite(LevelData& data);
// Cuts the small icons, arrows and buttons. The button icons are pasted into the two button
// frames of the save-data page (layer 5) before the frames are taken, so the page in layer 5
// is changed; start-up loads it again afterwards.
void takeInterfaceImages(LevelData& data);

} // namespace level

// What the picture editor (mode 6) keeps between passes besides its settings words: the
// points of the pointer in picture coordinates, the clipboard's filled flag and the zoom
// animation. None of it is saved.
#pragma once

namespace level {

struct PicturePoint {
    int x = 0, y = 0;
};

struct PictureEditing {
    PicturePoint point;           // under the pointer this pass
    PicturePoint previous;        // under the pointer last pass
    PicturePoint anchor;          // where the left button went down on the window
    bool clipboardFilled = false; // set by the first copy, never cleared
    int zoomStep = 0;             // 0 none, else 1..64 of the zoom animation
};

} // namespace level

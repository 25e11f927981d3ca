// Clip box and put mode shared by the drawing and block calls (kit/core only).
#pragma once

namespace kit::draw {

struct ClipBox {
    int x1, y1, x2, y2; // inclusive, always inside the screen
};

// Set only through setClipBox, setTransparent and setSolid; read inline, because every put
// and glyph asks for them.
extern ClipBox currentClip;
extern bool transparentMode;

inline const ClipBox& clipBox() {
    return currentClip;
}
inline bool clipped(int x, int y) {
    const ClipBox& box = clipBox();
    return x < box.x1 || x > box.x2 || y < box.y1 || y > box.y2;
}

// Colour 0 is skipped by put, scaled put, copy area and blended put.
inline bool transparentPut() {
    return transparentMode;
}

} // namespace kit::draw

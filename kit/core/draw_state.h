// Clip box and put mode shared by the drawing and block calls (kit/core only).
#pragma once

namespace kit::draw {

struct ClipBox {
    int x1, y1, x2, y2; // inclusive, always inside the screen
};
const ClipBox& clipBox();
inline bool clipped(int x, int y) {
    const ClipBox& box = clipBox();
    return x < box.x1 || x > box.x2 || y < box.y1 || y > box.y2;
}

bool transparentPut(); // colour 0 is skipped by put, scaled put, copy area and blended put

} // namespace kit::draw

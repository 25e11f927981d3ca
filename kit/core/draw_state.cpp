#include "kit/core/draw_state.h"
#include "kit/core/reset.h"
#include "kit/kit.h"

#include <algorithm>

namespace kit {

namespace {
constexpr draw::ClipBox WholeScreen{0, 0, ScreenWidth - 1, ScreenHeight - 1};
draw::ClipBox currentClip = WholeScreen;
bool transparent = true;
} // namespace

const draw::ClipBox& draw::clipBox() {
    return currentClip;
}
bool draw::transparentPut() {
    return transparent;
}

// Corners may come in any order; the box is kept inside the screen so that clipped drawing
// can never leave the layer. A box wholly off the screen clips everything away.
void setClipBox(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    currentClip = {std::max(x1, 0), std::max(y1, 0), std::min(x2, ScreenWidth - 1),
                   std::min(y2, ScreenHeight - 1)};
}

void setTransparent() {
    transparent = true;
}
void setSolid() {
    transparent = false;
}

void reset::drawing() {
    currentClip = WholeScreen;
    transparent = true;
}

} // namespace kit

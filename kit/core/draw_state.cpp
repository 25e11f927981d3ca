#include "kit/core/draw_state.h"
#include "kit/core/reset.h"
#include "kit/kit.h"

#include <algorithm>

namespace kit {

namespace {
constexpr draw::ClipBox WholeScreen{0, 0, ScreenWidth - 1, ScreenHeight - 1};
} // namespace

draw::ClipBox draw::currentClip = WholeScreen;
bool draw::transparentMode = true;

// Corners may come in any order; the box is kept inside the screen so that clipped drawing
// can never leave the layer. A box wholly off the screen clips everything away.
void setClipBox(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    draw::currentClip = {std::max(x1, 0), std::max(y1, 0), std::min(x2, ScreenWidth - 1),
                         std::min(y2, ScreenHeight - 1)};
}

void setTransparent() {
    draw::transparentMode = true;
}
void setSolid() {
    draw::transparentMode = false;
}

void reset::drawing() {
    draw::currentClip = WholeScreen;
    draw::transparentMode = true;
}

} // namespace kit

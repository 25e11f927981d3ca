#include "music/edit/scroll_bar.h"

#include <algorithm>
#include <cmath>

namespace music {

namespace {

// The dialogs' Interpolate forms its product in 16 bits, which is right for the short lists of
// the file dialog; a track of up to 8000 events would wrap it and put the thumb off the bar
// (even onto the menu rows). This one computes the same rounding with a wide product.
int interpolateWide(int a, int b, int x, int n) {
    if (n == 0) return a;
    return int(std::nearbyint(a + double(x) * double(b - a) / n));
}

} // namespace

int thumbRow(int viewTop, int count) {
    return std::clamp(interpolateWide(ThumbTop, ThumbBottom, viewTop, count - 16), ThumbTop,
                      ThumbBottom);
}

int draggedLastEvent(int row, int count) {
    const int q = std::clamp(row - ThumbTop, 0, ThumbBottom - ThumbTop);
    return interpolateWide(16, count, q, ThumbBottom - ThumbTop);
}

} // namespace music

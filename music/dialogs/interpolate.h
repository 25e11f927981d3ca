// Linear interpolation for scroll-bar thumbs and thumb dragging.
#pragma once

namespace music {

// a + x * (b - a) / n rounded to the nearest integer, halves to even. The product
// x * (b - a) wraps to 16 bits, as the thumb arithmetic always did. n = 0 gives a.
int Interpolate(int a, int b, int x, int n);

} // namespace music

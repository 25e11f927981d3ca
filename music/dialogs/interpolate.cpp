#include "music/dialogs/interpolate.h"

#include <cmath>
#include <cstdint>

namespace music {

int Interpolate(int a, int b, int x, int n) {
    // An empty range (a list that needs no scrolling) has nowhere to move: stay at a rather
    // than divide by zero.
    if (n == 0) return a;
    const int16_t product = int16_t(x * (b - a));
    return int(std::nearbyint(a + double(product) / n));
}

} // namespace music

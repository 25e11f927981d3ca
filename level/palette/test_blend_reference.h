// Test support: the translucency table's rule worked again in whole numbers, independent of
// the table's own code, for tests of the table on made-up and on real palettes.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "level/data/palette.h"

namespace level::test {

// 100 p + o (q - p) over 100, a half to the even neighbour.
inline int referenceMix(int p, int q, int o) {
    if (p == q) return p;
    const int numerator = 100 * p + o * (q - p);
    int quotient = numerator / 100;
    int remainder = numerator % 100;
    if (remainder < 0) {
        quotient -= 1;
        remainder += 100;
    }
    if (remainder > 50 || (remainder == 50 && quotient % 2 != 0)) quotient += 1;
    return quotient;
}

// Every distance of the range listed, then the first of the smallest, if below 189.
inline int referenceEntry(const Palette& palette, int k, int d, int opacity, int first, int last) {
    const auto component = [&palette](int colour, int c) {
        return int(palette[size_t(colour * 3 + c)]);
    };
    int mix[3];
    for (int c = 0; c < 3; ++c)
        mix[c] = referenceMix(component(d, c), component(129 + k, c), opacity);
    std::vector<int> distances;
    for (int i = first; i <= last; ++i) {
        int sum = 0;
        for (int c = 0; c < 3; ++c) sum += std::abs(mix[c] - component(i, c));
        distances.push_back(sum);
    }
    const auto nearest = std::min_element(distances.begin(), distances.end());
    if (nearest == distances.end() || *nearest >= 189) return 0;
    return first + int(nearest - distances.begin());
}

} // namespace level::test

/*
 * Keeps a palette of 256 colours and the video mode in file-level variables. Both palette calls
 * cut their range with colourRange first, which also tells how many entries of the caller's buffer
 * to pass over.
 */
#include "kit/core/reset.h"
#include "kit/kit.h"

#include <algorithm>
#include <array>

namespace kit {

namespace {

std::array<uint8_t, 256 * 3> dac{};
VideoMode mode = VideoMode::Text;

// The part of first..first+count-1 that names colours 0..255.
bool colourRange(int& first, int& count, int& skipped) {
    // Comparing with -count avoids first + count, which could overflow. For first -1 and count 2,
    // skipped is 1, first 0 and count 1.
    if (count <= 0 || first >= 256 || first <= -count) return false;
    skipped = first < 0 ? -first : 0;
    first += skipped;
    count = std::min(count - skipped, 256 - first);
    return count > 0;
}

} // namespace

// Like the DAC, keeps the low six bits of each component.
void setPalette(const uint8_t* rgb, int first, int count) {
    int skipped;
    if (!rgb || !colourRange(first, count, skipped)) return;
    for (int index = 0; index < count * 3; ++index)
        dac[first * 3 + index] = rgb[skipped * 3 + index] & 63;
}

void getPalette(uint8_t* rgb, int first, int count) {
    int skipped;
    if (!rgb || !colourRange(first, count, skipped)) return;
    std::copy_n(dac.begin() + first * 3, count * 3, rgb + skipped * 3);
}

void setVideoMode(VideoMode newMode) {
    mode = newMode;
}
VideoMode videoMode() {
    return mode;
}

void reset::display() {
    dac.fill(0);
    mode = VideoMode::Text;
}

} // namespace kit

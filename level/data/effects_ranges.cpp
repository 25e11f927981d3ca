#include "level/data/effects_ranges.h"

#include <algorithm>
#include <cstddef>

namespace level {

namespace {

void hold(LevelSettings& s, int word, int low, int high) {
    int16_t& value = s[static_cast<size_t>(word)];
    value = static_cast<int16_t>(std::clamp<int>(value, low, high));
}

} // namespace

void holdTranslucentWords(LevelSettings& s, int k) {
    hold(s, transOpacity(k), 0, 100);
    hold(s, transFirst(k), 48, 223);
    hold(s, transLast(k), 48, 223);
}

void holdFadeAndRotationWords(LevelSettings& s) {
    for (int c = 0; c < 3; ++c) {
        hold(s, BgFadeRed + c, 0, 63);
        hold(s, TileFadeRed + c, 0, 63);
    }
    hold(s, BgFadeSteps, 0, 255);
    hold(s, TileFadeSteps, 0, 255);
    hold(s, BgRotateFirst, 64, 127);
    hold(s, BgRotateLast, 64, 127);
    hold(s, TileRotateFirst, 128, 191);
    hold(s, TileRotateLast, 128, 191);
}

void holdEffectsWords(LevelSettings& s) {
    for (int k = 0; k < TranslucentColours; ++k) holdTranslucentWords(s, k);
    holdFadeAndRotationWords(s);
}

} // namespace level

/*
 * Each call moves the working palette by one pass. A fade first advances its counter and phase,
 * then uses that phase to head for the target or for the base palette. A rotation reorders colours
 * in place, so it needs no base. Words from the settings are clamped before they serve as
 * components or indices.
 */
#include "level/palette/level_effects.h"

#include <algorithm>

namespace level {

namespace {

int stepToward(int value, int target) {
    return value < target ? value + 1 : value > target ? value - 1 : value;
}

// Words read from disk may hold any byte: keep targets and ranges inside the palette.
int component(int value) {
    return std::clamp(value, 0, 63);
}
int colourIndex(int value) {
    return std::clamp(value, 0, PaletteColours - 1);
}

} // namespace

void stepFade(Fade& fade, int firstColour, Palette& work, const Palette& base) {
    if (fade.on != 1) return;
    if (fade.phase == 0) {
        fade.step = static_cast<int16_t>(fade.step + 1);
        if (fade.step > fade.steps) fade.phase = 1;
    }
    // Not an else: the pass that overruns turns round at once. With steps 4 the counter goes from
    // 4 to 5 and back to 4 in one call, and the colours already move back.
    if (fade.phase == 1) {
        fade.step = static_cast<int16_t>(fade.step - 1);
        if (fade.step < 0) {
            fade.phase = 0;
            fade.step = 0;
        }
    }
    const bool toward = fade.phase == 0;
    const int target[3] = {component(fade.target[0]), component(fade.target[1]),
                           component(fade.target[2])};
    const size_t first = static_cast<size_t>(firstColour) * 3;
    for (size_t i = first; i < first + PictureColours * 3; ++i) {
        const int goal = toward ? target[(i - first) % 3] : component(base[i]);
        work[i] = static_cast<uint8_t>(component(stepToward(component(work[i]), goal)));
    }
}

void stepRotation(const Rotation& rotation, Palette& work) {
    if (rotation.on != 1) return;
    const int first = colourIndex(rotation.first);
    const int last = colourIndex(rotation.last);
    // A reversed range would give std::rotate a begin beyond its end.
    if (first >= last) return;
    const auto begin = work.begin() + first * 3;
    const auto end = work.begin() + (last + 1) * 3;
    if (rotation.left == 1)
        std::rotate(begin, begin + 3, end);
    else
        std::rotate(begin, end - 3, end);
}

} // namespace level

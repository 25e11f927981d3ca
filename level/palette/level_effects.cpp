/*
 * Advances one fade or one rotation by a single pass. What a fade remembers between passes is its
 * step and phase words in the settings and the current colours of the working palette, so it
 * resumes from wherever those stand; a rotation keeps no counter.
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

void stepFade(LevelSettings& s, const FadeWords& fade, Palette& work, const Palette& base) {
    if (s[fade.on] != 1) return;
    if (s[fade.phase] == 0) {
        s[fade.step] = static_cast<int16_t>(s[fade.step] + 1);
        if (s[fade.step] > s[fade.steps]) s[fade.phase] = 1;
    }
    // A plain if, not an else: the pass that overshoots also steps back down. With steps = 1 the
    // step goes to 1, then to 2 and back to 1 as the phase turns, then to 0.
    if (s[fade.phase] == 1) {
        s[fade.step] = static_cast<int16_t>(s[fade.step] - 1);
        if (s[fade.step] < 0) {
            s[fade.phase] = 0;
            s[fade.step] = 0;
        }
    }
    const bool toward = s[fade.phase] == 0;
    const int target[3] = {component(s[fade.red]), component(s[fade.red + 1]),
                           component(s[fade.red + 2])};
    const size_t first = static_cast<size_t>(fade.firstColour) * 3;
    for (size_t i = first; i < first + PictureColours * 3; ++i) {
        const int goal = toward ? target[(i - first) % 3] : component(base[i]);
        work[i] = static_cast<uint8_t>(component(stepToward(component(work[i]), goal)));
    }
}

void stepRotation(const LevelSettings& s, const RotationWords& rotation, Palette& work) {
    if (s[rotation.on] != 1) return;
    const int first = colourIndex(s[rotation.first]);
    const int last = colourIndex(s[rotation.last]);
    if (first >= last) return;
    // Three bytes make a colour, so shifting by 3 moves whole colours; last + 1 makes the end
    // exclusive.
    const auto begin = work.begin() + first * 3;
    const auto end = work.begin() + (last + 1) * 3;
    if (s[rotation.left] == 1)
        std::rotate(begin, begin + 3, end);
    else
        std::rotate(begin, end - 3, end);
}

} // namespace level

/*
 * Turns one arrow click into a change of one settings word. The id's range picks the group, and
 * its offset in that range gives the value, the direction and the step. Only the order of a
 * first/last pair is guarded while stepping; the absolute limits come from clampEffectsSettings,
 * to be run afterwards.
 */
#include "level/palette/effects_controls.h"

#include <algorithm>

#include "level/data/effects_ranges.h"

namespace level {

namespace {

void add(int16_t& value, int amount) {
    value = static_cast<int16_t>(value + amount);
}

// A first value raised by an arrow stops at its last value, and a last value lowered by one
// stops at its first; neither is ever moved the wrong way by the stop.
void raiseFirst(int16_t& first, int last, int amount) {
    const int value = first;
    // First 100, last 150, amount 100 gives min 150. If first is already above last, say 160 over
    // 150, max keeps 160.
    first = static_cast<int16_t>(std::max(value, std::min(value + amount, last)));
}
void lowerLast(int first, int16_t& last, int amount) {
    const int value = last;
    last = static_cast<int16_t>(std::min(value, std::max(value - amount, first)));
}

void transArrow(LevelSettings& s, int selected, int id) {
    const bool up = id < TransArrowsDown;
    const int index = id - (up ? TransArrowsUp : TransArrowsDown);
    // Id 15 is a down arrow with index 4: column 1, amount 10, so the last colour drops by 10.
    const int column = index / 3;
    const int amount = ArrowSteps[index % 3];
    TranslucentColour& colour = translucentColour(s, selected);
    if (column == 2) {
        add(colour.opacity, up ? amount : -amount);
    } else if (column == 0) {
        if (up)
            raiseFirst(colour.first, colour.last, amount);
        else
            add(colour.first, -amount);
    } else {
        if (up)
            add(colour.last, amount);
        else
            lowerLast(colour.first, colour.last, amount);
    }
}

void fadeArrow(LevelSettings& s, int id) {
    // Id 47 has offset 26: row 2, j 8, which is tile steps up by 1.
    const int row = (id - FadeArrows) / 9; // background up, down, tile up, down
    const int j = (id - FadeArrows) % 9;
    const bool up = row % 2 == 0;
    Fade& fade = row < 2 ? s.backgroundFade : s.tileFade;
    constexpr int Amount[9] = {10, 1, 10, 1, 10, 1, 100, 10, 1};
    int16_t& value = j < 6 ? fade.target[static_cast<size_t>(j / 2)] : fade.steps;
    add(value, up ? Amount[j] : -Amount[j]);
}

void rotationArrow(LevelSettings& s, int id) {
    const bool up = id < RotationArrowsDown;
    const int j = id - (up ? RotationArrowsUp : RotationArrowsDown);
    const int amount = ArrowSteps[j % 3];
    Rotation& rotation = j >= 6 ? s.tileRotation : s.backgroundRotation;
    // Groups of three alternate first and last; id 87 has j 9, so the tile's last colour drops by
    // 100.
    const bool isFirst = (j / 3) % 2 == 0;
    if (isFirst && up)
        raiseFirst(rotation.first, rotation.last, amount);
    else if (!isFirst && !up)
        lowerLast(rotation.first, rotation.last, amount);
    else
        add(isFirst ? rotation.first : rotation.last, up ? amount : -amount);
}

} // namespace

void applyEffectsArrow(LevelSettings& s, int selected, int id) {
    // RefreshAll and ids 58 to 65 match none of the three ranges and change nothing.
    if (id >= TransArrowsUp && id < RefreshAll) transArrow(s, selected, id);
    if (id >= FadeArrows && id < FadeArrows + 36) fadeArrow(s, id);
    if (id >= RotationArrowsUp && id < RotationArrowsDown + 12) rotationArrow(s, id);
}

void clampEffectsSettings(LevelSettings& s, int selected) {
    holdTranslucentColour(s, selected);
    holdFadesAndRotations(s);
}

} // namespace level

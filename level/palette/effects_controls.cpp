#include "level/palette/effects_controls.h"

#include <algorithm>

#include "level/data/effects_ranges.h"

namespace level {

namespace {

void add(LevelSettings& s, int word, int amount) {
    s[static_cast<size_t>(word)] = static_cast<int16_t>(s[static_cast<size_t>(word)] + amount);
}

// A first value raised by an arrow stops at its last value, and a last value lowered by one
// stops at its first; neither is ever moved the wrong way by the stop.
void raiseFirst(LevelSettings& s, int first, int last, int amount) {
    const int value = s[static_cast<size_t>(first)];
    s[static_cast<size_t>(first)] = static_cast<int16_t>(
        std::max(value, std::min(value + amount, static_cast<int>(s[static_cast<size_t>(last)]))));
}
void lowerLast(LevelSettings& s, int first, int last, int amount) {
    const int value = s[static_cast<size_t>(last)];
    s[static_cast<size_t>(last)] = static_cast<int16_t>(
        std::min(value, std::max(value - amount, static_cast<int>(s[static_cast<size_t>(first)]))));
}

void transArrow(LevelSettings& s, int selected, int id) {
    const bool up = id < TransArrowsDown;
    const int index = id - (up ? TransArrowsUp : TransArrowsDown);
    const int column = index / 3;
    const int amount = ArrowSteps[index % 3];
    const int first = transFirst(selected), last = transLast(selected);
    if (column == 2) {
        add(s, transOpacity(selected), up ? amount : -amount);
    } else if (column == 0) {
        if (up)
            raiseFirst(s, first, last, amount);
        else
            add(s, first, -amount);
    } else {
        if (up)
            add(s, last, amount);
        else
            lowerLast(s, first, last, amount);
    }
}

void fadeArrow(LevelSettings& s, int id) {
    const int row = (id - FadeArrows) / 9; // background up, down, tile up, down
    const int j = (id - FadeArrows) % 9;
    const bool up = row % 2 == 0;
    const int red = row < 2 ? BgFadeRed : TileFadeRed;
    const int steps = row < 2 ? BgFadeSteps : TileFadeSteps;
    constexpr int Amount[9] = {10, 1, 10, 1, 10, 1, 100, 10, 1};
    const int word = j < 6 ? red + j / 2 : steps;
    add(s, word, up ? Amount[j] : -Amount[j]);
}

void rotationArrow(LevelSettings& s, int id) {
    const bool up = id < RotationArrowsDown;
    const int j = id - (up ? RotationArrowsUp : RotationArrowsDown);
    const int amount = ArrowSteps[j % 3];
    const bool tile = j >= 6;
    const int first = tile ? TileRotateFirst : BgRotateFirst;
    const int last = tile ? TileRotateLast : BgRotateLast;
    const bool isFirst = (j / 3) % 2 == 0;
    if (isFirst && up)
        raiseFirst(s, first, last, amount);
    else if (!isFirst && !up)
        lowerLast(s, first, last, amount);
    else
        add(s, isFirst ? first : last, up ? amount : -amount);
}

} // namespace

void applyEffectsArrow(LevelSettings& s, int selected, int id) {
    if (id >= TransArrowsUp && id < RefreshAll) transArrow(s, selected, id);
    if (id >= FadeArrows && id < FadeArrows + 36) fadeArrow(s, id);
    if (id >= RotationArrowsUp && id < RotationArrowsDown + 12) rotationArrow(s, id);
}

void clampEffectsSettings(LevelSettings& s, int selected) {
    holdTranslucentWords(s, selected);
    holdFadeAndRotationWords(s);
}

} // namespace level

// The controls of mode 7 and what each of its arrows changes.
#pragma once

#include <array>

#include "level/controls/control_areas.h"
#include "level/data/level_settings.h"

namespace level {

enum EffectsId : int {
    TranslucentColumn = 1,
    TransArrowsUp = 2,    // 2..10: "FCol A", "FCol B", "Opacity" up by 100, 10, 1
    TransArrowsDown = 11, // 11..19: the same down
    RefreshAll = 20,
    FadeArrows = 21, // 21..56: background up, down, tile up, down; 9 arrows each
    BgFadeBox = 58,
    TileFadeBox = 59,
    BgRotateBox = 60,
    TileRotateBox = 61,
    BgRightRadio = 62,
    BgLeftRadio = 63,
    TileRightRadio = 64,
    TileLeftRadio = 65,
    RotationArrowsUp = 66,   // 66..77: BgRotateFirst, BgRotateLast, TileRotateFirst,
    RotationArrowsDown = 78, // TileRotateLast by 100, 10, 1; 78..89 the same down
};

constexpr int ArrowSide = 8;
constexpr int ArrowSteps[3] = {100, 10, 1};

// x of the three arrows under "FCol A", "FCol B" and "Opacity".
constexpr int transArrowX(int column, int step) {
    return 184 + 40 * column + 8 * step;
}
constexpr int TransUpY = 176, TransDownY = 184;

// The nine arrows of a fade row: red +10/+1, green, blue, steps +100/+10/+1.
constexpr int FadeArrowX[9] = {32, 40, 56, 64, 80, 88, 124, 132, 140};
constexpr int FadeArrowY[4] = {48, 56, 88, 96}; // background up, down, tile up, down

// The twelve arrows of the rotation panels.
constexpr int RotationArrowX[12] = {28, 36, 44, 60, 68, 76, 100, 108, 116, 132, 140, 148};
constexpr int RotationUpY = 140, RotationDownY = 148;

constexpr int EffectsControlCount = 1 + 18 + 1 + 36 + 8 + 24;

// Every control of the mode with its hit box; no two boxes overlap.
constexpr std::array<ControlArea, EffectsControlCount> effectsAreas() {
    std::array<ControlArea, EffectsControlCount> areas{};
    size_t n = 0;
    const auto add = [&](int id, int x, int y, int w, int h) {
        areas[n++] = {id, x, y, x + w - 1, y + h - 1};
    };
    add(TranslucentColumn, 240, 32, 48, 128);
    for (int column = 0; column < 3; ++column)
        for (int step = 0; step < 3; ++step) {
            add(TransArrowsUp + 3 * column + step, transArrowX(column, step), TransUpY, 8, 8);
            add(TransArrowsDown + 3 * column + step, transArrowX(column, step), TransDownY, 8, 8);
        }
    add(RefreshAll, 70, 188, 84, 10);
    for (int row = 0; row < 4; ++row)
        for (int j = 0; j < 9; ++j)
            add(FadeArrows + 9 * row + j, FadeArrowX[j], FadeArrowY[row], 8, 8);
    add(BgFadeBox, 140, 32, 8, 8);
    add(TileFadeBox, 140, 72, 8, 8);
    add(BgRotateBox, 80, 112, 8, 8);
    add(TileRotateBox, 152, 112, 8, 8);
    add(BgRightRadio, 52, 121, 8, 8);
    add(BgLeftRadio, 60, 121, 8, 8);
    add(TileRightRadio, 124, 121, 8, 8);
    add(TileLeftRadio, 132, 121, 8, 8);
    for (int j = 0; j < 12; ++j) {
        add(RotationArrowsUp + j, RotationArrowX[j], RotationUpY, 8, 8);
        add(RotationArrowsDown + j, RotationArrowX[j], RotationDownY, 8, 7);
    }
    return areas;
}

// One click pulse of the arrow `id` (2..19, 21..56 or 66..89) on the settings, with
// `selected` the translucent colour 0..7 edited.
void applyEffectsArrow(LevelSettings& settings, int selected, int id);

// The ranges every value is kept in after the mode's input: the selected colour's opacity
// 0..100 and range 48..223, the fade targets 0..63 and steps 0..255, the rotations inside the
// background and the tile colours.
void clampEffectsSettings(LevelSettings& settings, int selected);

} // namespace level

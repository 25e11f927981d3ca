// Moving the sector preview's view: it glides toward the pointer while the left button is held
// on the field, faster the further the pointer is from the field's centre (160, 96).
#pragma once

#include "level/data/level_data.h"

namespace level {

constexpr int PreviewCentreX = 160;
constexpr int PreviewCentreY = 96;

// The direction from (x1, y1) to (x2, y2) in whole degrees 0..359, y pointing down: 0 right,
// 90 down, 180 left, 270 up. Rounded to the nearest degree, halves to even.
int angleBetween(int x1, int y1, int x2, int y2);

struct PreviewLimits {
    int x = 0; // PreviewX and PreviewY run 0..x and 0..y (1/16 pixel)
    int y = 0;
};
// One sector less than the level: (SectorsAcross - 1) x 4608 and (SectorsDown - 1) x 2560.
PreviewLimits previewLimits(const LevelSettings& settings);

// One pass of the drag with the pointer at (px, py): PreviewX and PreviewY move by
// m x cos a and m x sin a (m the pointer's distance from the centre rounded to the nearest
// pixel, halves to even, a its angle), truncated, then clamped to the limits.
void stepPreviewDrag(LevelData& data, int px, int py);

} // namespace level

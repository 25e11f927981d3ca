/*
 * Turns the pointer's offset from the field's centre into one step of the preview's view. The step
 * is taken as an angle and a distance, and the angle picks the entries of cosTable and sinTable,
 * which must be filled beforehand. The sum is held within previewLimits before it is stored, so
 * each pass starts from a position inside the level.
 */
#include "level/preview/preview_steer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "level/data/world.h"
#include "level/map/level_drift.h"

namespace level {

namespace {

constexpr double DegreesPerRadian = 57.29578;

// Nearest integer with halves to even (the default rounding mode).
int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

int angleBetween(int x1, int y1, int x2, int y2) {
    const int dx = x2 - x1, dy = y2 - y1;
    // Two equal points also end here, as 0, and the division below never sees a zero dy.
    if (dy == 0) return dx < 0 ? 180 : 0;
    if (dx == 0) return dy > 0 ? 90 : 270;
    // t is measured from the vertical, 0 to 90, and each quadrant turns it into a full angle: (2,
    // 1) gives t = 63.43 and 90 - 63.43 = 26.57, so 27.
    const double t = std::atan(std::abs(dx) / static_cast<double>(std::abs(dy))) * DegreesPerRadian;
    double degrees = 0;
    if (dx > 0 && dy > 0) degrees = 90 - t;
    if (dx < 0 && dy > 0) degrees = 90 + t;
    if (dx < 0 && dy < 0) degrees = 270 - t;
    if (dx > 0 && dy < 0) degrees = 270 + t;
    // Just above the centre row at the far right this rounds to 360.
    return roundHalfEven(degrees) % 360;
}

PreviewLimits previewLimits(const LevelSettings& s) {
    // A damaged record cannot move the view off the map's 4 x 4 sectors.
    const int across = std::clamp<int>(s.sectorsAcross, 1, MaxSectorsPerLevel);
    const int down = std::clamp<int>(s.sectorsDown, 1, MaxSectorsPerLevel);
    return {(across - 1) * SectorWidthSixteenths, (down - 1) * SectorHeightSixteenths};
}

void stepPreviewDrag(LevelData& data, int px, int py) {
    const int dx = std::abs(PreviewCentreX - px), dy = std::abs(PreviewCentreY - py);
    const int a = angleBetween(PreviewCentreX, PreviewCentreY, px, py);
    const int m = roundHalfEven(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    EditorState& state = data.editorState;
    const PreviewLimits limits = previewLimits(data.settings);
    // Multiplying before dividing keeps the fraction until the end, and the division truncates
    // toward zero: 14 x -724 / 1024 is -9, not -10.
    const int32_t x = state.previewX + m * data.cosTable[static_cast<size_t>(a)] / 1024;
    const int32_t y = state.previewY + m * data.sinTable[static_cast<size_t>(a)] / 1024;
    state.previewX = static_cast<int16_t>(std::clamp<int32_t>(x, 0, limits.x));
    state.previewY = static_cast<int16_t>(std::clamp<int32_t>(y, 0, limits.y));
}

} // namespace level

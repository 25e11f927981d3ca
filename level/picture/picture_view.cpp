/*
 * Keeps the zoom level, extents and origin of the window in the edited picture's settings and
 * turns pointer positions into picture points. The animation's progress is zoomStep in
 * PictureEditing: 0 at rest, 1..64 while it runs. chooseZoom starts it, and repeated calls of
 * stepZoomAnimation carry it through and set it back to 0. Moves of the origin are not limited
 * when they are made, so clampOrigin has to run after them.
 */
#include "level/picture/picture_view.h"

#include <algorithm>
#include <cmath>

#include "level/picture/picture_settings.h"

namespace level {

namespace {

// From 239 to 119, step 1 is -1.875, rounded to -2, which gives 237; step 64 gives exactly `to`.
int between(int from, int to, int step) {
    return from + static_cast<int>(
                      std::nearbyint(static_cast<double>(to - from) * step / ZoomAnimationSteps));
}

} // namespace

void startWithSensibleExtent(EditorState& state, const PictureEditing& picture) {
    if (picture.zoomStep != 0 || editedSettings(state).extentX != 0 ||
        editedSettings(state).extentY != 0)
        return;
    // Used as an index into the tables, so the level must be 0..3; limitPictureSettings brings it
    // into that range.
    const auto zoom = static_cast<size_t>(editedSettings(state).zoom);
    editedSettings(state).extentX = static_cast<int16_t>(ZoomExtentX[zoom]);
    editedSettings(state).extentY = static_cast<int16_t>(ZoomExtentY[zoom]);
}

void chooseZoom(EditorState& state, PictureEditing& picture, int zoom) {
    if (picture.zoomStep != 0) return;
    // The old level is saved before it is overwritten, as the animation starts from its extents.
    // Choosing the same level makes the two equal and leaves zoomStep at 0.
    editedSettings(state).previousZoom = editedSettings(state).zoom;
    editedSettings(state).zoom = static_cast<int16_t>(zoom);
    if (zoom != editedSettings(state).previousZoom) picture.zoomStep = 1;
}

void stepZoomAnimation(EditorState& state, PictureEditing& picture) {
    if (picture.zoomStep == 0) return;
    const auto from = static_cast<size_t>(editedSettings(state).previousZoom);
    const auto to = static_cast<size_t>(editedSettings(state).zoom);
    // Read before the new extents are stored; the origin's move below needs the difference.
    const int oldX = editedSettings(state).extentX, oldY = editedSettings(state).extentY;
    const int newX = between(ZoomExtentX[from], ZoomExtentX[to], picture.zoomStep);
    const int newY = between(ZoomExtentY[from], ZoomExtentY[to], picture.zoomStep);
    editedSettings(state).extentX = static_cast<int16_t>(newX);
    editedSettings(state).extentY = static_cast<int16_t>(newY);
    picture.zoomStep = picture.zoomStep == ZoomAnimationSteps ? 0 : picture.zoomStep + 1;
    // Tests the step already advanced, so the origin moves after steps 2, 4 up to 62, by that
    // step's change alone. This adds up to about half of the whole change, which keeps the middle
    // in place.
    if (picture.zoomStep % 2 == 1) moveOrigin(state, oldX - newX, oldY - newY);
}

void moveOrigin(EditorState& state, int dx, int dy) {
    editedSettings(state).originX = static_cast<int16_t>(editedSettings(state).originX + dx);
    editedSettings(state).originY = static_cast<int16_t>(editedSettings(state).originY + dy);
}

void clampOrigin(EditorState& state) {
    // An extent is the distance from the first to the last shown pixel, so 119 allows an origin up
    // to 200, showing columns 200..319.
    const int maxX = PictureLastX - editedSettings(state).extentX;
    const int maxY = PictureLastY - editedSettings(state).extentY;
    editedSettings(state).originX =
        static_cast<int16_t>(std::max(0, std::min<int>(editedSettings(state).originX, maxX)));
    editedSettings(state).originY =
        static_cast<int16_t>(std::max(0, std::min<int>(editedSettings(state).originY, maxY)));
}

void followPointer(EditorState& state, int pointerX, int pointerY) {
    const int dx = pointerX < WindowLeft ? -1 : pointerX > WindowRight ? 1 : 0;
    const int dy = pointerY < WindowTop ? -1 : pointerY > WindowBottom ? 1 : 0;
    moveOrigin(state, dx, dy);
}

PicturePoint pointerPoint(const EditorState& state, int pointerX, int pointerY) {
    // The level is the new one from the moment it is chosen, so during an animation this is
    // already the new factor.
    const int factor = ZoomFactors[static_cast<size_t>(editedSettings(state).zoom)];
    // At factor 4 and origin 30, pointer x 59 gives 43 / 4 = 10 and so column 40. The result is
    // not limited to the picture.
    return {(pointerX - WindowLeft) / factor + editedSettings(state).originX,
            (pointerY - WindowTop) / factor + editedSettings(state).originY};
}

} // namespace level

/*
 * Keeps the view of the picture as words in the editor state: zoom level, previous level, extents
 * and origin. chooseZoom records the two levels and sets zoomStep to 1; each call of
 * stepZoomAnimation then recomputes the extents from those levels until zoomStep is back at 0.
 * Moving the origin does not limit it, so clampOrigin has to run afterwards. The zoom words index
 * the zoom tables unchecked and must hold valid levels.
 */
#include "level/picture/picture_view.h"

#include <algorithm>
#include <cmath>

#include "level/picture/picture_settings.h"

namespace level {

namespace {

// Rounds the change and not the sum, halves to even in the default rounding mode: from 59 to 29 at
// step 48 the change is -22.5, which becomes -22 and gives 37. Step 64 gives exactly `to`.
int between(int from, int to, int step) {
    return from + static_cast<int>(
                      std::nearbyint(static_cast<double>(to - from) * step / ZoomAnimationSteps));
}

} // namespace

void startWithSensibleExtent(EditorState& state, const PictureEditing& picture) {
    if (picture.zoomStep != 0 || pictureWord(state, ExtentXWord) != 0 ||
        pictureWord(state, ExtentYWord) != 0)
        return;
    const auto zoom = static_cast<size_t>(pictureWord(state, ZoomWord));
    pictureWord(state, ExtentXWord) = static_cast<int16_t>(ZoomExtentX[zoom]);
    pictureWord(state, ExtentYWord) = static_cast<int16_t>(ZoomExtentY[zoom]);
}

void chooseZoom(EditorState& state, PictureEditing& picture, int zoom) {
    // A new level during the animation would replace the start level and make the extents jump.
    if (picture.zoomStep != 0) return;
    pictureWord(state, PreviousZoomWord) = pictureWord(state, ZoomWord);
    pictureWord(state, ZoomWord) = static_cast<int16_t>(zoom);
    if (zoom != pictureWord(state, PreviousZoomWord)) picture.zoomStep = 1;
}

void stepZoomAnimation(EditorState& state, PictureEditing& picture) {
    if (picture.zoomStep == 0) return;
    const auto from = static_cast<size_t>(pictureWord(state, PreviousZoomWord));
    const auto to = static_cast<size_t>(pictureWord(state, ZoomWord));
    // Read before they are overwritten below, since the origin needs this step's change.
    const int oldX = pictureWord(state, ExtentXWord), oldY = pictureWord(state, ExtentYWord);
    const int newX = between(ZoomExtentX[from], ZoomExtentX[to], picture.zoomStep);
    const int newY = between(ZoomExtentY[from], ZoomExtentY[to], picture.zoomStep);
    pictureWord(state, ExtentXWord) = static_cast<int16_t>(newX);
    pictureWord(state, ExtentYWord) = static_cast<int16_t>(newY);
    picture.zoomStep = picture.zoomStep == ZoomAnimationSteps ? 0 : picture.zoomStep + 1;
    // zoomStep has already advanced, so the origin moves after steps 2, 4 to 62, each time by that
    // one step's change. That adds up to about half of the whole change. Zooming out makes the
    // differences negative and can push the origin below 0.
    if (picture.zoomStep % 2 == 1) moveOrigin(state, oldX - newX, oldY - newY);
}

void moveOrigin(EditorState& state, int dx, int dy) {
    pictureWord(state, OriginXWord) = static_cast<int16_t>(pictureWord(state, OriginXWord) + dx);
    pictureWord(state, OriginYWord) = static_cast<int16_t>(pictureWord(state, OriginYWord) + dy);
}

void clampOrigin(EditorState& state) {
    // An extent is the distance from the first to the last shown pixel, so 119 shows 120 columns
    // and the origin may reach 319 - 119 = 200.
    const int maxX = PictureLastX - pictureWord(state, ExtentXWord);
    const int maxY = PictureLastY - pictureWord(state, ExtentYWord);
    // The limit at 0 is applied last, so it wins should the maximum be negative.
    pictureWord(state, OriginXWord) =
        static_cast<int16_t>(std::max(0, std::min<int>(pictureWord(state, OriginXWord), maxX)));
    pictureWord(state, OriginYWord) =
        static_cast<int16_t>(std::max(0, std::min<int>(pictureWord(state, OriginYWord), maxY)));
}

void followPointer(EditorState& state, int pointerX, int pointerY) {
    const int dx = pointerX < WindowLeft ? -1 : pointerX > WindowRight ? 1 : 0;
    const int dy = pointerY < WindowTop ? -1 : pointerY > WindowBottom ? 1 : 0;
    moveOrigin(state, dx, dy);
}

PicturePoint pointerPoint(const EditorState& state, int pointerX, int pointerY) {
    // Each picture pixel covers factor x factor screen pixels, and the division drops the rest:
    // with factor 4, offsets 40..43 all give 10. It truncates towards zero, so an offset of -3
    // gives 0, not -1.
    const int factor = ZoomFactors[static_cast<size_t>(pictureWord(state, ZoomWord))];
    return {(pointerX - WindowLeft) / factor + pictureWord(state, OriginXWord),
            (pointerY - WindowTop) / factor + pictureWord(state, OriginYWord)};
}

} // namespace level

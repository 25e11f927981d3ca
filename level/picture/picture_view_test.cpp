/*
 * Checks the zoom animation, the limits of the origin and the mapping from pointer to picture on
 * plain EditorState values, with no kit layer opened. stateAtZoom supplies a window at rest, and
 * the tests then call the view functions in the order they depend on, such as a move followed by a
 * clamp.
 */
#include "level/picture/picture_view.h"

#include <gtest/gtest.h>

#include "level/picture/picture_settings.h"

namespace level {
namespace {

// Both zoom words get the same level and the extents match it, as after a finished animation. The
// level must be 0..3, since it indexes the extent tables.
EditorState stateAtZoom(int zoom, int originX, int originY) {
    EditorState state{};
    state.editedPicture = EditedPicture::TileSet;
    editedSettings(state).zoom = int16_t(zoom);
    editedSettings(state).previousZoom = int16_t(zoom);
    editedSettings(state).extentX = int16_t(ZoomExtentX[size_t(zoom)]);
    editedSettings(state).extentY = int16_t(ZoomExtentY[size_t(zoom)]);
    editedSettings(state).originX = int16_t(originX);
    editedSettings(state).originY = int16_t(originY);
    return state;
}

TEST(PictureView, ZoomAnimationReachesTheNewExtentsAndKeepsTheCentre) {
    EditorState state = stateAtZoom(0, 0, 0);
    PictureEditing picture;
    chooseZoom(state, picture, 1);
    EXPECT_EQ(picture.zoomStep, 1);
    chooseZoom(state, picture, 3); // refused while it animates
    EXPECT_EQ(editedSettings(state).zoom, 1);
    int steps = 0;
    // The cap of 100 makes an animation that never ends fail the count below instead of hanging
    // the test.
    while (picture.zoomStep != 0 && steps < 100) {
        stepZoomAnimation(state, picture);
        ++steps;
    }
    EXPECT_EQ(steps, 64);
    EXPECT_EQ(editedSettings(state).extentX, 119);
    EXPECT_EQ(editedSettings(state).extentY, 55);
    // About half of the shrink on each axis: the middle of the window stays where it was.
    EXPECT_NEAR(editedSettings(state).originX, 60, 2);
    // The height shrinks by 111 - 55 = 56, and half of that is 28. The tolerance is needed because
    // the origin moves on alternate steps by rounded amounts.
    EXPECT_NEAR(editedSettings(state).originY, 28, 2);
    // The same zoom level again: nothing moves.
    chooseZoom(state, picture, 1);
    EXPECT_EQ(picture.zoomStep, 0);
}

TEST(PictureView, HalfwayExtentsRoundHalvesToEven) {
    // Level 2 shows 59 x 27 and level 3 shows 29 x 13; differences of 30 and 14 give exact halves
    // at step 48.
    EditorState state = stateAtZoom(2, 0, 0);
    PictureEditing picture;
    chooseZoom(state, picture, 3);
    for (int step = 1; step <= 48; ++step) stepZoomAnimation(state, picture);
    // 59 + (29 - 59) x 48/64 = 36.5 -> 36 + 1 = 37 (-22.5 to -22); 27 - 10.5 -> 17.
    EXPECT_EQ(editedSettings(state).extentX, 37);
    EXPECT_EQ(editedSettings(state).extentY, 17);
}

TEST(PictureView, OriginKeepsTheShownPartOnThePicture) {
    // Out of range on both axes: 250 + 119 is past column 319 and 150 + 55 is past row 191.
    EditorState state = stateAtZoom(1, 250, 150);
    clampOrigin(state);
    EXPECT_EQ(editedSettings(state).originX, 319 - 119);
    EXPECT_EQ(editedSettings(state).originY, 191 - 55);
    // moveOrigin itself stores the negative values, -300 and -364; the clamp after it brings them
    // to 0.
    moveOrigin(state, -500, -500);
    clampOrigin(state);
    EXPECT_EQ(editedSettings(state).originX, 0);
    EXPECT_EQ(editedSettings(state).originY, 0);
    followPointer(state, 300, 150); // right of and below the window
    EXPECT_EQ(editedSettings(state).originX, 1);
    EXPECT_EQ(editedSettings(state).originY, 1);
    // x 5 is left of the window's 16, while y 50 is inside 16..127, so only the column goes back.
    followPointer(state, 5, 50);
    EXPECT_EQ(editedSettings(state).originX, 0);
    EXPECT_EQ(editedSettings(state).originY, 1);
}

TEST(PictureView, PointerPointFollowsZoomAndOrigin) {
    EditorState state = stateAtZoom(2, 30, 40);
    // The 3 extra pixels are within one magnified pixel and drop out in the division: 43 / 4 = 10,
    // plus origin 30 is 40. Down, 20 / 4 + 40 is 45.
    const PicturePoint p = pointerPoint(state, 16 + 4 * 10 + 3, 16 + 4 * 5);
    EXPECT_EQ(p.x, 40);
    EXPECT_EQ(p.y, 45);
}

TEST(PictureView, FreshSettingsShowTheWholeWindow) {
    EditorState state{};
    PictureEditing picture;
    // The zeroed state is at level 0 with extents 0 x 0, so it gets that level's 239 x 111.
    startWithSensibleExtent(state, picture);
    EXPECT_EQ(editedSettings(state).extentX, 239);
    EXPECT_EQ(editedSettings(state).extentY, 111);
    // Extents that are already set make the function return early, so the 29 of level 3 stays.
    EditorState zoomed = stateAtZoom(3, 0, 0);
    startWithSensibleExtent(zoomed, picture);
    EXPECT_EQ(editedSettings(zoomed).extentX, 29);
}

} // namespace
} // namespace level

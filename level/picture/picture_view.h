// The window on the picture: zoom levels with their animation, the view origin and where
// the pointer points in the picture.
#pragma once

#include "level/data/editor_state.h"
#include "level/data/picture_editing.h"

namespace level {

constexpr int ZoomAnimationSteps = 64;

// A fresh settings file holds 0 for every picture word, which would show a 1 x 1 part of the
// picture until a zoom level is chosen. Extents of 0 x 0 are never reached by zooming (the
// smallest are 29 x 13), so they are taken as a fresh start and get the extents of the
// current zoom level instead: the window then shows the picture at once.
void startWithSensibleExtent(EditorState& state, const PictureEditing& picture);

// A press on a zoom level: the animation starts unless one is running or the level is the
// same.
void chooseZoom(EditorState& state, PictureEditing& picture, int zoom);
// One step of a running animation: the extents move step/64 of the way from the old level's
// to the new one's, and every other step the origin moves by the change so that the window
// stays roughly centred.
void stepZoomAnimation(EditorState& state, PictureEditing& picture);

void moveOrigin(EditorState& state, int dx, int dy);
// Keeps the shown part on rows 0..191 and columns 0..319.
void clampOrigin(EditorState& state);
// While a drag on the window goes outside it, the view follows the pointer by a pixel a pass.
void followPointer(EditorState& state, int pointerX, int pointerY);

// The picture point under a screen position of the window.
PicturePoint pointerPoint(const EditorState& state, int pointerX, int pointerY);

} // namespace level

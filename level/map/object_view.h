// The object layer as markers on the off-screen frame: the objects mode's edit field and the
// sector preview both draw it through drawObjectView; the objects panel draws its sample and
// the field its cursor through drawObject.
#pragma once

#include "level/controls/animation.h"
#include "level/data/level_data.h"
#include "level/map/edit_field.h"
#include "level/map/object_markers.h"

namespace level {

struct ObjectViewPlace {
    // Screen position of the view's top-left pixel.
    int originX = FieldLeft;
    int originY = FieldTop;
    // What the markers may draw on (inclusive); markers larger than a cell reach past the
    // field, and the frame border drawn afterwards covers that in the editor's own views.
    int clipX1 = 0, clipY1 = 0, clipX2 = 319, clipY2 = 199;
    // The view's position over the level in pixels (ScrollX/ScrollY, or the preview's).
    int viewX = 0;
    int viewY = 0;
};

// Draws the markers of the cells under the view: 20 x 12 cells from one column left of and
// one row above the view's first cell, so that markers larger than a cell starting there
// still show. Every marker is live.
void drawObjectView(const LevelData& data, const AnimationCounters& clock, ObjectViewUse use,
                    const ObjectViewPlace& place);

// Draws the marker of `number` with its cell's top-left corner at screen (x, y), within the
// place's clip box; the place's origin anchors the names that run across the field. The kit's
// clip box is the whole screen again afterwards.
void drawObject(const LevelData& data, const AnimationCounters& clock, ObjectViewUse use, int x,
                int y, int number, bool live, const ObjectViewPlace& place = {});

} // namespace level

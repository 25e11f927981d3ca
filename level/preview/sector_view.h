// The level as the game composes it, for one view position: the background, the second tile
// layer behind or in front with its depth, repeat and drift, the main tile layer before or
// after the objects, the object markers and, in the demo levels, the heroine at the demo's
// start. The sector preview draws it every pass and zone2png draws it for every sector.
#pragma once

#include "level/controls/animation.h"
#include "level/data/level_data.h"

namespace level {

// The parts of the composition to draw; the editor draws all of them.
struct SectorParts {
    bool background = true;
    bool secondLayer = true; // plane 1
    bool mainLayer = true;   // plane 0
    bool objects = true;     // the object markers and the heroine
};

// The second layer's depth as BackG shows it: (depth + 68) mod 17, so a depth left from ForeG
// (16..255) folds into 0..16 (20 gives 3). The preview stores it back.
int backLayerDepth(int depth);

// The demo levels lie in the first world at sectors x 2..9, y 4..5; each pair of columns is
// one demo, k = LevelSectorX div 2 - 1. Returns -1 outside them.
int demoShown(const LevelData& data);

struct DemoStart {
    int x = 0;
    int y = 0;
};
// The start position of demo k, kept as bytes in its record: x in words 4 (low) and 5
// (high), y in words 2 and 3.
DemoStart demoStart(const DemoVariables& demos, int k);
void setDemoStart(DemoVariables& demos, int k, DemoStart start);

// Composes the view whose top-left map pixel is (viewX, viewY) on the off-screen frame, with
// the field's top-left at screen (16, 16) and the counters' animation. Both view coordinates must
// lie within one sector less than the level (0 .. (sectors - 1) x 288 and x 160), so no cell
// outside the map is read. In demo levels it sets the heroine's colours in the working palette.
void drawSectorView(LevelData& data, const AnimationCounters& counters, int viewX, int viewY,
                    SectorParts parts = {});

} // namespace level

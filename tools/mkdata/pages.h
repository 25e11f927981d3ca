// Painters of the starter pictures, each into one cleared kit layer (palette rows excepted:
// the caller writes those).
#pragma once

namespace mkdata {

void paintPageA(int layer);
void paintPageB(int layer);
void paintPageC(int layer);
void paintPageD(int layer);
void paintSaveDataArt(int layer);
void paintTitlePage(int layer);

// The heroine: a 32 x 32 walking frame (0..3), or the 64 x 96 figure of the demo screen.
void drawHeroineFrame(int layer, int x, int y, int frame);
void drawHeroineFigure(int layer, int x, int y);

// Gives every pixel of colour 0 that touches a drawn pixel in the rectangle the outline colour.
void outlineInk(int layer, int x, int y, int width, int height, int colour);

} // namespace mkdata

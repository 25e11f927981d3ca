/*
 * Draws shared panel pieces straight onto the frame layer, taking the boxes from interface page D
 * and the arrows from icons already cut into LevelData.
 */
#include "level/controls/panel_drawing.h"

#include "kit/kit.h"
#include "level/controls/drawing.h"

namespace level {

namespace {

constexpr int BoxPage = InterfacePageLayer + 3; // page D
constexpr int BoxSide = 8;

// The corners are inclusive, hence the - 1: a box from x 144 covers columns 144..151.
void copyBox(int fromX, int fromY, int x, int y) {
    kit::copyArea(BoxPage, fromX, fromY, fromX + BoxSide - 1, fromY + BoxSide - 1, FrameLayer, x,
                  y);
}

} // namespace

void drawPanelFrame(int x1, int y1, int x2, int y2) {
    for (int a = 0; a < 3; ++a) kit::box(FrameLayer, x1 - a, y1 - a, x2 + a, y2 + a, 6 - a);
}

// Icon values are even, so adding 1 reaches the pressed image: ArrowRight pressed is 4 + 1 = 5.
void drawArrow(const LevelData& data, ArrowIcon icon, int x, int y, bool pressed) {
    kit::setTransparent();
    kit::put(FrameLayer, x, y,
             data.arrowIcons[static_cast<size_t>(icon + (pressed ? 1 : 0))].data());
}

void drawRadioBox(int x, int y, bool selected) {
    copyBox(selected ? 152 : 144, 112, x, y);
}

void drawCheckBox(int x, int y, bool ticked) {
    copyBox(ticked ? 152 : 144, 120, x, y);
}

void drawChosenRow(int row) {
    const int top = 64 + 10 * row;
    kit::filledBox(FrameLayer, 96, top, 184, top + 9, 226);
    kit::box(FrameLayer, 96, top, 184, top + 9, 0);
}

} // namespace level

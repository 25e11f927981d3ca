#include "level/map/object_view.h"

#include <algorithm>

#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/data/tile_map.h"

namespace level {

namespace {

constexpr int CellSide = 16;
constexpr int MaxBlockPixels = 32 * 32; // the largest marker picture

// Puts a rectangle of a layer transparently; pixels outside the layer draw nothing.
void putArea(int layer, const SourceRect& r, int x, int y) {
    const int width = r.x2 - r.x1 + 1, height = r.y2 - r.y1 + 1;
    if (width <= 0 || height <= 0 || width * height > MaxBlockPixels) return;
    kit::copyArea(layer, r.x1, r.y1, r.x2, r.y2, FrameLayer, x, y);
}

// Filled boxes are drawn without the kit's clipping; they stay inside the view's clip box.
void clippedFilledBox(const ObjectViewPlace& place, int x1, int y1, int x2, int y2, int colour) {
    x1 = std::max(x1, place.clipX1), y1 = std::max(y1, place.clipY1);
    x2 = std::min(x2, place.clipX2), y2 = std::min(y2, place.clipY2);
    if (x1 <= x2 && y1 <= y2) kit::filledBox(FrameLayer, x1, y1, x2, y2, colour);
}

void drawPiece(const LevelData& data, const MarkerPiece& p, int cellX, int cellY,
               const ObjectViewPlace& place) {
    const int ax = p.origin == PieceOrigin::Cell ? cellX : place.originX;
    const int ay = p.origin == PieceOrigin::View ? place.originY : cellY;
    const int x = ax + p.x, y = ay + p.y, x2 = ax + p.x2, y2 = ay + p.y2;
    switch (p.kind) {
    case PieceKind::FilledBox:
        // Boxes of a cell at the screen's top or left edge are left out, as the shapes
        // would otherwise start outside the frame.
        if (cellX > 0 && cellY > 0) clippedFilledBox(place, x, y, x2, y2, p.colour);
        return;
    case PieceKind::Line:
        kit::line(FrameLayer, x, y, x2, y2, p.colour);
        return;
    case PieceKind::Outline:
        // Four clipped lines, so an outline at the field's edge cannot run into the next row.
        kit::line(FrameLayer, x, y, x2, y, p.colour);
        kit::line(FrameLayer, x, y2, x2, y2, p.colour);
        kit::line(FrameLayer, x, y, x, y2, p.colour);
        kit::line(FrameLayer, x2, y, x2, y2, p.colour);
        return;
    case PieceKind::Block:
        putArea(p.layer, p.source, x, y);
        return;
    case PieceKind::SmallTile:
        kit::put(FrameLayer, x, y, data.smallTileImages[static_cast<size_t>(p.image)].data());
        return;
    case PieceKind::Text:
        if (p.shadow >= 0)
            shadowText(p.text.view(), x, y, p.colour, p.shadow);
        else
            kit::print(FrameLayer, p.text.view(), x, y, p.colour);
        return;
    }
}

// The pieces of one marker with the view's clip box and the transparent put already set.
void drawPieces(const LevelData& data, const MarkerPieces& pieces, int x, int y,
                const ObjectViewPlace& place) {
    for (const MarkerPiece& piece : pieces) drawPiece(data, piece, x, y, place);
}

void enterView(const ObjectViewPlace& place) {
    kit::setTransparent();
    kit::setClipBox(place.clipX1, place.clipY1, place.clipX2, place.clipY2);
}

void leaveView() {
    kit::setClipBox(0, 0, kit::ScreenWidth - 1, kit::ScreenHeight - 1);
}

} // namespace

void drawObject(const LevelData& data, const AnimationCounters& clock, ObjectViewUse use, int x,
                int y, int number, bool live, const ObjectViewPlace& place) {
    MarkerPieces pieces;
    objectMarker(number, clock, live, use, data.cosTable, data.sinTable, pieces);
    if (pieces.count == 0) return;
    enterView(place);
    drawPieces(data, pieces, x, y, place);
    leaveView();
}

void drawObjectView(const LevelData& data, const AnimationCounters& clock, ObjectViewUse use,
                    const ObjectViewPlace& place) {
    const int firstColumn = place.viewX / CellSide, firstRow = place.viewY / CellSide;
    const int shiftX = place.viewX % CellSide, shiftY = place.viewY % CellSide;
    // A marker depends on its number and the moment only, and neighbours often share one:
    // the pieces are worked out again only when the number changes.
    MarkerPieces pieces;
    int piecesOf = -1;
    bool entered = false; // the kit's modes change only once something is drawn
    for (int j = -1; j <= 10; ++j) {
        for (int i = -1; i <= 18; ++i) {
            const int column = firstColumn + i, row = firstRow + j;
            if (!inLevelMap(column, row)) continue;
            const int number = objectCell(data.objectMap, column, row);
            if (number == 0) continue;
            if (number != piecesOf) {
                objectMarker(number, clock, true, use, data.cosTable, data.sinTable, pieces);
                piecesOf = number;
            }
            if (pieces.count == 0) continue;
            if (!entered) {
                enterView(place);
                entered = true;
            }
            drawPieces(data, pieces, place.originX + CellSide * i - shiftX,
                       place.originY + CellSide * j - shiftY, place);
        }
    }
    if (entered) leaveView();
}

} // namespace level

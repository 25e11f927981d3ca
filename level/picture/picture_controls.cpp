/*
 * Holds the picture editor's clickable areas and their hint texts. One function lays out the areas
 * at compile time, and its loops derive the ids of repeated controls as a first id plus an offset.
 * The tooltip lookup reverses this, subtracting the first id to index its text tables, so both
 * depend on the order in which the ids are numbered.
 */
#include "level/picture/picture_controls.h"

#include <array>

namespace level {

namespace {

// Must equal the number of areas added below: one area more would index past the array and stop
// compilation, one fewer would leave a zeroed area at the end.
constexpr int ControlCount = 61;

// The RGB arrows' columns: R + 10, R + 1, G + 10, G + 1, B + 10, B + 1.
constexpr std::array<int, 6> ComponentX = {24, 32, 56, 64, 88, 96};

constexpr std::array<ControlArea, ControlCount> makeControls() {
    std::array<ControlArea, ControlCount> areas{};
    size_t n = 0;
    const auto add = [&](int id, int x1, int y1, int x2, int y2) {
        areas[n++] = {id, x1, y1, x2, y2};
    };
    add(WindowId, 16, 16, 255, 127);
    add(ZoomId, 272, 24, 303, 63);
    add(SizeId, 272, 72, 303, 111);
    for (int k = 0; k < 4; ++k) {
        add(OriginUpId + k, 260, 24 + 8 * k, 267, 31 + 8 * k);
        add(OriginDownId + k, 260, 88 + 8 * k, 267, 95 + 8 * k);
        add(OriginLeftId + k, 24 + 8 * k, 132, 31 + 8 * k, 139);
        add(OriginRightId + k, 216 + 8 * k, 132, 223 + 8 * k, 139);
    }
    add(ViewOutputId, 120, 132, 151, 139);
    add(EditBackgroundId, 0, 32, 15, 47);
    add(EditTileSetId, 0, 48, 15, 63);
    add(SolidPasteId, 0, 80, 15, 95);
    add(TransparentPasteId, 0, 96, 15, 111);
    add(ColourZeroId, 8, 144, 15, 151);
    add(ColourGridId, 16, 144, 143, 175);
    // Up and down arrows share ComponentX, so offset k stands for the same component and amount in
    // both rows.
    for (int k = 0; k < 6; ++k) {
        add(ComponentUpId + k, ComponentX[k], 184, ComponentX[k] + 7, 191);
        add(ComponentDownId + k, ComponentX[k], 192, ComponentX[k] + 7, 199);
    }
    for (int k = 0; k < 8; ++k) add(FirstToolId + k, 144 + 16 * k, 144, 159 + 16 * k, 159);
    add(SelectToolId, 240, 160, 255, 175);
    for (int k = 0; k < 6; ++k) add(FirstSelectionOpId + k, 144 + 16 * k, 160, 159 + 16 * k, 175);
    add(CopyId, 272, 120, 303, 127);
    add(PasteId, 272, 128, 303, 135);
    add(UndoId, 272, 136, 303, 143);
    add(ClearIntoGridId, 264, 164, 295, 171);
    for (int k = 0; k < 4; ++k) add(FirstDitherPenId + k, 272 + 8 * k, 144, 279 + 8 * k, 159);
    return areas;
}

constexpr std::array<ControlArea, ControlCount> Controls = makeControls();

// Ordered by id: entry n belongs to FirstToolId + n.
constexpr std::array<std::string_view, 8> ToolTips = {
    "Drawing (Pen)",    "Drawing (Line)",        "Drawing (Box)",   "Drawing (Box-Fill)",
    "Drawing (Circle)", "Drawing (Circle-Fill)", "Drawing (Spray)", "Drawing (Paint)"};
constexpr std::array<std::string_view, 6> SelectionTips = {
    "Scroll selection Right", "Scroll selection Down", "Scroll selection Left",
    "Scroll selection Up",    "Mirror selection",      "Flip selection"};

} // namespace

std::span<const ControlArea> pictureControls() {
    return Controls;
}

std::string_view pictureTooltip(int id) {
    // The index stays inside the table only while no more than eight ids lie from FirstToolId up
    // to SelectToolId.
    if (id >= FirstToolId && id < SelectToolId)
        return ToolTips[static_cast<size_t>(id - FirstToolId)];
    // Likewise, the ids from FirstSelectionOpId up to CopyId must not outnumber the six entries.
    if (id >= FirstSelectionOpId && id < CopyId)
        return SelectionTips[static_cast<size_t>(id - FirstSelectionOpId)];
    // The range runs from the first up arrow to the tools, so both arrow rows share one text as
    // long as their ids lie in between.
    if (id >= ComponentUpId && id < FirstToolId) return "Edit RGB values of color";
    if (id >= FirstDitherPenId && id < FirstDitherPenId + 4) return "Dithering pen for drawing";
    switch (id) {
    case ZoomId:
        return "Zoom in/out of picture";
    case SizeId:
        return "Size of tools' output";
    case ViewOutputId:
        return "View output!";
    case EditBackgroundId:
        return "Edit background";
    case EditTileSetId:
        return "Edit tile set";
    case SolidPasteId:
        return "Solid put mode";
    case TransparentPasteId:
        return "Transparent put mode";
    case ColourZeroId:
    case ColourGridId:
        return "Choose color for picture";
    case SelectToolId:
        return "SELECT Tool";
    case CopyId:
        return "Copy selection to clipboard";
    case PasteId:
        return "Paste selected from clipboard";
    case UndoId:
        return "Undo last change";
    case ClearIntoGridId:
        return "Clear picture into grid";
    default:
        // An id without a hint gets an empty view, not an error.
        return {};
    }
}

} // namespace level

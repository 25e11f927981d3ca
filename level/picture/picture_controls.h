// The controls of the picture editor's screen: their hot ids, areas and tooltips.
#pragma once

#include <span>
#include <string_view>

#include "level/controls/control_areas.h"

namespace level {

enum PictureControl : int {
    WindowId = 1,
    ZoomId = 2,
    SizeId = 3,
    OriginUpId = 4,     // 4..7: up by 4, 3, 2, 1
    OriginDownId = 8,   // 8..11: down by 1, 2, 3, 4
    OriginLeftId = 12,  // 12..15: left by 4, 3, 2, 1
    OriginRightId = 16, // 16..19: right by 1, 2, 3, 4
    ViewOutputId = 20,
    EditBackgroundId = 21,
    EditTileSetId = 22,
    SolidPasteId = 23,
    TransparentPasteId = 24,
    ColourZeroId = 25,
    ColourGridId = 26,
    ComponentUpId = 27,   // 27..32: R + 10, R + 1, G + 10, G + 1, B + 10, B + 1
    ComponentDownId = 33, // 33..38: the same, down
    FirstToolId = 39,     // 39..46: tools 0..7
    SelectToolId = 47,
    FirstSelectionOpId = 48, // 48..53: scroll right, down, left, up, mirror, flip
    CopyId = 54,
    PasteId = 55,
    UndoId = 56,
    ClearIntoGridId = 57,
    FirstDitherPenId = 60, // 60..63: dithering pens 0..3
};

std::span<const ControlArea> pictureControls();
// The text shown while the control is hot; empty for the window and the arrows.
std::string_view pictureTooltip(int id);

} // namespace level

// Everything the shell asks of a mode, one row per mode: its title, the key that chooses it,
// its input and drawing steps, the keys it takes from the global step, its toolbar cell and
// whether leaving it renders the tile set.
#pragma once

#include <span>
#include <string_view>

#include "kit/input/pass_keys.h"
#include "level/controls/editor.h"

namespace level {

// A key (upper case) that shows or hides one of the mode's panels, or the grid.
struct PanelKey {
    char key;
    bool EditorState::*flag;
};

// The mode's cell on the toolbar (row 0..15, 16 pixels wide) and where its two images lie.
struct ToolbarCell {
    int x;
    int layer;
    int imageX, imageY;
    int pressedX, pressedY;
};

struct ModeRow {
    EditorMode mode;
    std::string_view title;
    // The function key that chooses the mode; the master mode has "~" and "`" instead.
    kit::ScanCode key;
    void (*input)(Editor& editor);
    void (*draw)(Editor& editor);
    std::span<const PanelKey> panelKeys;
    // Further keys of the global step that only this mode takes (upper-cased), or none.
    void (*keys)(Editor& editor, char key);
    ToolbarCell cell;
    bool leavingRendersTileSet;
    // The mode steps a current number with the arrow keys, and the wheel steps it as they do.
    bool wheelStepsNumber;
};

const ModeRow& modeRow(EditorMode mode);
std::span<const ModeRow> modeRows();

} // namespace level

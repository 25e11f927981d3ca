/*
 * Runs one input pass and one drawing pass for the two tile modes, which share all code and differ
 * in the plane they edit and the controls they show. Input goes to one overlay if the pointer is
 * on it, otherwise to the tile panel or the field and then to the bottom buttons. The passes share
 * CurrentCell, the selection, the clipboard and the paint trail, which live in the editor's data.
 * Drawing reads the hot id that input left, to decide whether the cell cursor appears.
 */
#include "level/tiles/tile_modes.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string_view>

#include "kit/kit.h"
#include "level/controls/control_areas.h"
#include "level/controls/drawing.h"
#include "level/controls/panel_drawing.h"
#include "level/map/cell_draw.h"
#include "level/map/edit_field.h"
#include "level/map/flag_buttons.h"
#include "level/map/scroll_pad.h"
#include "level/tiles/second_layer_panel.h"
#include "level/tiles/tile_clipboard.h"
#include "level/tiles/tile_panel.h"
#include "level/tiles/tile_panel_steps.h"

namespace level {

namespace {

constexpr int TileSide = 16;
constexpr int SelectionColour = 225;

// The ids start at 29, just after the tile panel's 18..28. The two modes reuse the same numbers
// for different buttons, so only one set may be tested in a pass.
constexpr FlagButton Mode3Buttons[] = {
    {"TILES", {29, 24, 178, 68, 187}, &EditorState::tilePanelShown},
    {"GRID", {30, 145, 178, 183, 187}, &EditorState::gridShown},
    {"SCROLL", {31, 224, 178, 276, 187}, &EditorState::scrollPadShown},
};
// Id 32 is also SCROLL in the other mode, so this box is tested and drawn for plane 0 only.
constexpr ControlArea OverObjectsBox = {32, 118, 191, 125, 198};

constexpr FlagButton Mode4Buttons[] = {
    {"TILES", {29, 24, 178, 68, 187}, &EditorState::tilePanelShown},
    {"OPTIONS", {30, 97, 178, 153, 187}, &EditorState::layerPanelShown},
    {"GRID", {31, 175, 178, 213, 187}, &EditorState::gridShown},
    {"SCROLL", {32, 224, 178, 276, 187}, &EditorState::scrollPadShown},
};

// Plane 0 in the tiles mode, plane 1 in the second tile layer's.
int editedPlane(const Editor& editor) {
    return editor.data.editorState.mode == EditorMode::Tiles ? 0 : 1;
}

std::span<const FlagButton> bottomButtons(const Editor& editor) {
    if (editedPlane(editor) == 0) return Mode3Buttons;
    return Mode4Buttons;
}

bool down(int button) {
    return button == ButtonPressed || button == ButtonHeld;
}

char upperKey(const std::string& key) {
    // Longer key strings are not single characters and give 0, which matches no command.
    if (key.size() != 1) return 0;
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
}

void dragSelection(Editor& editor) {
    const InputState& input = editor.input;
    MapEditing& editing = editor.data.mapEditing;
    const EditorState& state = editor.data.editorState;
    // Adding the scroll keeps the anchor and the selection fixed to the map while the view moves.
    const int x = input.pointerX + state.scrollX, y = input.pointerY + state.scrollY;
    if (input.right == ButtonPressed) editing.anchor = {x, y};
    // The last rectangle stays after the release, so it can still be copied and drawn.
    if (input.right == ButtonUp) return;
    // Sorting the corners here means copySelection never gets a right or bottom edge before its
    // left or top.
    editing.selection = {std::min(editing.anchor.x, x), std::min(editing.anchor.y, y),
                         std::max(editing.anchor.x, x), std::max(editing.anchor.y, y)};
}

// Returns whether the left button painted this pass.
bool fieldInput(Editor& editor, int plane) {
    InputState& input = editor.input;
    LevelData& data = editor.data;
    EditorState& state = data.editorState;
    editor.ids.modeHot = FieldId;
    const FieldCell cell = cellUnderPointer(state, input.pointerX, input.pointerY);
    // Runs before the keys are looked at, so a copy in the same pass takes the rectangle as it is
    // now.
    dragSelection(editor);
    const char key = upperKey(input.key);
    if (key == 'Z')
        copySelection(data.mapEditing.clipboard, data.tileMap, plane, data.mapEditing.selection);
    // The cell under the pointer becomes the upper left corner of the paste. Like the copy, this
    // needs no button press.
    if (key == 'X' && pasteClipboard(data.tileMap, plane, data.mapEditing.clipboard, cell.column,
                                     cell.row, data.tileImages))
        markChanged(data);
    if (input.left == ButtonPressed || input.right == ButtonPressed) editor.ids.active = FieldId;
    // Picking and painting need a press that began in the field; a drag that enters from a panel
    // does neither.
    if (editor.ids.active != FieldId) return false;
    // Picking comes before painting, so with both buttons down the picked code is the one painted.
    if (down(input.right)) state.currentCell = pickCell(data.tileMap, plane, cell, data.tileImages);
    if (!down(input.left)) return false;
    PaintTrail& trail = data.mapEditing.trail;
    // A fast pointer can skip cells between passes, so each pass paints a line from the last
    // painted cell. The first pass of a stroke has no such cell and starts at its own.
    const FieldCell from = trail.painting ? FieldCell{trail.column, trail.row} : cell;
    if (paintLine(data.tileMap, plane, from, cell, state.currentCell, data.tileImages))
        markChanged(data);
    trail = {true, cell.column, cell.row};
    // True even if no cell changed, because the stroke goes on and its trail must be kept.
    return true;
}

void bottomButtonInput(Editor& editor) {
    InputState& input = editor.input;
    flagButtonsInput(editor, bottomButtons(editor));
    if (editedPlane(editor) != 0) return;
    // hitTest stands first in the condition so that it runs on every pass, not only on a press.
    if (hitTest({&OverObjectsBox, 1}, input, editor.ids, editor.ids.modeHot) != 0 &&
        input.left == ButtonPressed) {
        int16_t& over = editor.data.settings.tilesOverObjects;
        over = over == 0 ? 1 : 0;
        markChanged(editor.data);
    }
}

void drawPlane(const Editor& editor, int plane) {
    const EditorState& state = editor.data.editorState;
    const int sx = state.scrollX, sy = state.scrollY;
    for (int j = 0; j < FieldRows; ++j) {
        for (int i = 0; i < FieldColumns; ++i) {
            // The quotient picks the first cell and the remainder shifts it: a scroll of 20 starts
            // at column 1, drawn 4 pixels left of the field's edge.
            const int column = sx / TileSide + i, row = sy / TileSide + j;
            if (!inLevelMap(column, row)) continue;
            drawCell(FrameLayer, FieldLeft + TileSide * i - sx % TileSide,
                     FieldTop + TileSide * j - sy % TileSide,
                     tileCell(editor.data.tileMap, plane, column, row), editor.animation.animTick,
                     editor.data);
        }
    }
}

void drawSelection(const Editor& editor) {
    const SelectionRect& s = editor.data.mapEditing.selection;
    const int sx = editor.data.editorState.scrollX, sy = editor.data.editorState.scrollY;
    // The selection is stored with the scroll added, so taking off the present scroll makes the
    // frame move with the map.
    const int x1 = s.x1 - sx, y1 = s.y1 - sy, x2 = s.x2 - sx, y2 = s.y2 - sy;
    kit::line(FrameLayer, x1, y1, x2, y1, SelectionColour);
    kit::line(FrameLayer, x1, y2, x2, y2, SelectionColour);
    kit::line(FrameLayer, x1, y1, x1, y2, SelectionColour);
    kit::line(FrameLayer, x2, y1, x2, y2, SelectionColour);
}

void drawBottomButtons(const Editor& editor) {
    drawFlagButtons(editor, bottomButtons(editor));
    if (editedPlane(editor) != 0) return;
    kit::filledBox(FrameLayer, 24, 190, 127, 198, 7);
    shadowText("Draw over objects:", 25, 191, 6, 4);
    drawCheckBox(OverObjectsBox.x1, OverObjectsBox.y1, editor.data.settings.tilesOverObjects != 0);
}

} // namespace

void tileModeInput(Editor& editor) {
    InputState& input = editor.input;
    EditorState& state = editor.data.editorState;
    const int x = input.pointerX, y = input.pointerY;
    const int plane = editedPlane(editor);
    bool painted = false;
    if (state.scrollPadShown && onScrollPad(x, y)) {
        scrollPadInput(editor);
    } else if (plane == 1 && state.layerPanelShown && onSecondLayerPanel(x, y)) {
        secondLayerPanelInput(editor);
    } else {
        // Done before the field's input, so painting in this pass already uses the new code. Over
        // the scroll pad or the layer panel this step is not reached.
        state.currentCell = static_cast<int16_t>(applyCellKey(state.currentCell, input.key));
        // The panel takes the pass only while the left button is down. Otherwise a pointer over it
        // falls through to the field test, so picking, selecting and the clipboard keys can reach
        // the cells beneath.
        if (state.tilePanelShown && onTilePanel(x, y) && down(input.left))
            tilePanelInput(editor);
        else if (inField(x, y))
            painted = fieldInput(editor, plane);
        bottomButtonInput(editor);
    }
    // A drag that leaves the field, or a new press, starts a new line.
    if (!painted) editor.data.mapEditing.trail.painting = false;
}

void drawTileMode(Editor& editor) {
    const EditorState& state = editor.data.editorState;
    const InputState& input = editor.input;
    drawPlane(editor, editedPlane(editor));
    if (editor.ids.modeHot == FieldId) {
        // Despite its type, the result holds pixel positions: they go to drawCell as x and y.
        const FieldCell at = cursorPosition(state, input.pointerX, input.pointerY);
        drawCell(FrameLayer, at.column, at.row, state.currentCell, editor.animation.animTick,
                 editor.data);
    }
    drawGrid(state);
    drawSelection(editor);
    // Drawn after the cells, which can start up to 15 pixels outside the field's left and top
    // edges; the panels come later still and lie on top.
    drawFrameBorder();
    drawBottomButtons(editor);
    if (state.tilePanelShown) drawTilePanel(editor);
    if (state.scrollPadShown) drawScrollPad(editor);
    if (editedPlane(editor) == 1 && state.layerPanelShown) drawSecondLayerPanel(editor);
}

} // namespace level

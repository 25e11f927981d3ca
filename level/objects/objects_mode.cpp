/*
 * Edits the object map with the pointer and draws it. Each pass applies the keys, then offers the
 * pointer to the scroll pad, the object panel and the field, in that order. While a drag places
 * objects, the trail remembers the last cell so that the next pass can join it to the new one.
 * Drawing relies on the hot id that input left behind.
 */
#include "level/objects/objects_mode.h"

#include "level/controls/control_areas.h"
#include "level/controls/drawing.h"
#include "level/map/edit_field.h"
#include "level/map/flag_buttons.h"
#include "level/map/object_view.h"
#include "level/map/scroll_pad.h"
#include "level/objects/object_panel.h"

namespace level {

namespace {

// Ids 25 to 27 follow the object panel's 19 to 24 and the scroll pad's 1 to 17, so the controls of
// this mode stay distinct.
constexpr FlagButton Buttons[] = {
    {"OBJECTS", {25, 24, 184, 82, 193}, &EditorState::objectPanelShown},
    {"GRID", {26, 145, 184, 183, 193}, &EditorState::gridShown},
    {"SCROLL", {27, 224, 184, 276, 193}, &EditorState::scrollPadShown},
};

bool down(int button) {
    return button == ButtonPressed || button == ButtonHeld;
}

// Returns whether the left button placed this pass.
bool fieldInput(Editor& editor) {
    const InputState& input = editor.input;
    LevelData& data = editor.data;
    EditorState& state = data.editorState;
    editor.ids.modeHot = FieldId;
    const FieldCell cell = cellUnderPointer(state, input.pointerX, input.pointerY);
    // Only a press inside the field makes it active, so a drag that began on another control
    // places nothing here.
    if (input.left == ButtonPressed || input.right == ButtonPressed) editor.ids.active = FieldId;
    if (editor.ids.active != FieldId) return false;
    // The pass clears the active id while the left button is up, so a right click picks once.
    if (down(input.right) && inLevelMap(cell.column, cell.row))
        state.currentObject = objectCell(data.objectMap, cell.column, cell.row);
    if (!down(input.left)) return false;
    PaintTrail& trail = data.mapEditing.trail;
    // The first pass of a drag has no earlier cell and draws a line of one cell. If the pointer
    // then jumps from (2, 0) to (7, 3), the cells between are filled as well.
    const FieldCell from = trail.painting ? FieldCell{trail.column, trail.row} : cell;
    if (placeObjectLine(data.objectMap, from, cell, static_cast<uint8_t>(state.currentObject)))
        markChanged(data);
    trail = {true, cell.column, cell.row};
    return true;
}

} // namespace

// Cells outside the map are skipped one by one, so a line may cross the map's edge and still fill
// the part inside.
bool placeObjectLine(ObjectMap& map, FieldCell from, FieldCell to, uint8_t number) {
    bool changed = false;
    forCellsOnLine(from, to, [&](FieldCell at) {
        if (!inLevelMap(at.column, at.row)) return;
        uint8_t& cell = objectCell(map, at.column, at.row);
        // Equal cells do not count as a change, so holding the pointer still does not mark the
        // level again.
        if (cell == number) return;
        cell = number;
        changed = true;
    });
    return changed;
}

void objectsModeInput(Editor& editor) {
    const InputState& input = editor.input;
    EditorState& state = editor.data.editorState;
    const int x = input.pointerX, y = input.pointerY;
    // Keys come first, so an object placed in the same pass already has the new number, and they
    // work wherever the pointer is.
    state.currentObject = static_cast<int16_t>(applyObjectKey(state.currentObject, input.key));
    bool placed = false;
    if (state.scrollPadShown && onScrollPad(x, y)) {
        scrollPadInput(editor);
    } else {
        // The panel is tested before the field because it lies over it, and a click on it must not
        // place an object underneath.
        if (state.objectPanelShown && onObjectPanel(x, y))
            objectPanelInput(editor);
        else if (inField(x, y))
            placed = fieldInput(editor);
        flagButtonsInput(editor, Buttons);
    }
    // A drag that leaves the field, or a new press, starts a new line.
    if (!placed) editor.data.mapEditing.trail.painting = false;
}

void drawObjectsMode(Editor& editor) {
    const EditorState& state = editor.data.editorState;
    const InputState& input = editor.input;
    ObjectViewPlace place;
    place.viewX = state.scrollX;
    place.viewY = state.scrollY;
    drawObjectView(editor.data, editor.animation, ObjectViewUse::EditField, place);
    if (editor.ids.modeHot == FieldId) {
        // The result is a FieldCell, but drawObject takes its two values as screen x and y, not as
        // map indices.
        const FieldCell at = cursorPosition(state, input.pointerX, input.pointerY);
        drawObject(editor.data, editor.animation, ObjectViewUse::EditField, at.column, at.row,
                   state.currentObject, true);
    }
    drawGrid(state);
    drawFrameBorder();
    drawFlagButtons(editor, Buttons);
    // Panels are drawn last so that they cover the markers and the grid.
    if (state.objectPanelShown) drawObjectPanel(editor);
    if (state.scrollPadShown) drawScrollPad(editor);
}

} // namespace level

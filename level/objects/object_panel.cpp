/*
 * Steps the current object number and draws it with a sample and six arrows. Pointer input becomes
 * a button number, then a hot id by adding the base id, and finally a clamped step. The number
 * helpers work on plain values and leave storing the result to their callers.
 */
#include "level/objects/object_panel.h"

#include <algorithm>

#include "kit/kit.h"
#include "level/controls/control_areas.h"
#include "level/controls/drawing.h"
#include "level/controls/panel_drawing.h"
#include "level/map/arrow_key_step.h"
#include "level/map/object_view.h"

namespace level {

namespace {

constexpr int ObjectFirst = 0;
constexpr int ObjectLast = 255;
// Entry 0 is a filler, since buttons count from 1.
constexpr int ButtonSteps[] = {0, 100, 10, 1, -100, -10, -1};
constexpr int SampleX = 40;
constexpr int SampleY = 112;
constexpr int MarkColour = 23;

// Steps stop at the ends instead of wrapping round: 250 + 10 gives 255.
int clampObject(int number) {
    return std::clamp(number, ObjectFirst, ObjectLast);
}

// Two-pixel strokes that continue the sample cell's edges outward from each corner.
void drawCornerMarks() {
    struct Corner {
        int x, y, outX, outY;
    };
    constexpr Corner Corners[] = {{SampleX, SampleY, -1, -1},
                                  {SampleX + 15, SampleY, 1, -1},
                                  {SampleX, SampleY + 15, -1, 1},
                                  {SampleX + 15, SampleY + 15, 1, 1}};
    for (const Corner& c : Corners) {
        // Each stroke starts one pixel outside the cell, so the sample stays uncovered: the top
        // left one runs from x 39 to 38.
        kit::line(FrameLayer, c.x + c.outX, c.y, c.x + 2 * c.outX, c.y, MarkColour);
        kit::line(FrameLayer, c.x, c.y + c.outY, c.x, c.y + 2 * c.outY, MarkColour);
    }
}

} // namespace

int objectPanelButton(int x, int y) {
    if (x < 36 || x > 59 || y < 152 || y > 167) return 0;
    // y / 160 is 0 in the upper row and 1 in the lower, so (51, 167) gives 23 / 8 + 3 = 5.
    return (x - 28) / 8 + 3 * (y / 160);
}

int applyObjectPanelButton(int currentObject, int button) {
    // This guard also keeps the index inside ButtonSteps.
    if (button < 1 || button > 6) return currentObject;
    return clampObject(currentObject + ButtonSteps[button]);
}

int applyObjectKey(int currentObject, const std::string& key) {
    const int step = arrowKeyStep(key);
    return step == 0 ? currentObject : clampObject(currentObject + step);
}

void objectPanelInput(Editor& editor) {
    const InputState& input = editor.input;
    if (input.left != ButtonPressed && input.left != ButtonHeld) return;
    const int button = objectPanelButton(input.pointerX, input.pointerY);
    if (button == 0) return;
    const int id = ObjectPanelButtonBaseId + button;
    // The hot id follows the pointer, but the active id is set only on the press. Sliding onto
    // another button with the mouse held therefore does not step the number.
    editor.ids.modeHot = id;
    if (input.left == ButtonPressed) editor.ids.active = id;
    if (input.clickPulse && editor.ids.active == id) {
        int16_t& current = editor.data.editorState.currentObject;
        current = static_cast<int16_t>(applyObjectPanelButton(current, button));
    }
}

void drawObjectPanel(const Editor& editor) {
    const int current = editor.data.editorState.currentObject;
    kit::filledBox(FrameLayer, 24, 96, 71, 143, 224);
    kit::filledBox(FrameLayer, 24, 144, 71, 167, 7);
    drawPanelFrame(23, 95, 72, 168);
    shadowText(zeroPadded(current, 3), 36, 144, 23, 0);
    // The sample goes through the same drawing call as the edit field's markers, so both look
    // alike.
    drawObject(editor.data, editor.animation, ObjectViewUse::EditField, SampleX, SampleY, current,
               false);
    drawCornerMarks();
    for (int k = 0; k < 3; ++k) {
        const int x = 36 + 8 * k;
        drawArrow(editor.data, ArrowUp, x, 152,
                  shownPressed(editor.ids, editor.ids.modeHot, ObjectPanelButtonBaseId + 1 + k));
        drawArrow(editor.data, ArrowDown, x, 160,
                  shownPressed(editor.ids, editor.ids.modeHot, ObjectPanelButtonBaseId + 4 + k));
    }
}

} // namespace level

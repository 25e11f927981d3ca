/*
 * Edits and draws the demo record that currentDemo in the editor state picks. demoModeInput turns
 * the control under the mouse into an id, lets pressActions or pulseActions change the record,
 * then stores the clamped energy and marks the data changed if a word differs. drawDemoMode
 * repaints from the record, and the panels fill their background first, so old text and pictures
 * vanish. The ids tie the two halves together: an area in DemoAreas and the arrow or box drawn for
 * it must keep matching positions.
 */
#include "level/demo/demo_mode.h"

#include <algorithm>
#include <string>

#include "kit/kit.h"
#include "level/controls/control_areas.h"
#include "level/controls/drawing.h"
#include "level/controls/panel_drawing.h"
#include "level/data/heroine_colours.h"
#include "level/demo/demo_record.h"

namespace level {

namespace {

enum DemoId : int {
    NextDemoId = 1,
    PreviousDemoId = 2,
    Item4Id = 4,
    Item3Id = 5,
    Item2Id = 6,
    Item1Id = 7,
    EnergyUp100Id = 8, // 8, 9, 10: +100, +10, +1; 11, 12, 13: -100, -10, -1
    EnergyDown1Id = 13,
    TanksDownId = 14,
    TanksUpId = 15,
    FirstColumnId = 16,     // 16, 17, 18: select column 1, 2, 3
    FirstValueArrowId = 19, // 19 + 2i lowers, 20 + 2i raises word 11 + i
    LastValueArrowId = 30,
};

// Indexed by id - EnergyUp100Id, so the order must follow ids 8 to 13: id 12 is entry 4, which is
// -10.
constexpr int EnergySteps[] = {100, 10, 1, -100, -10, -1};
// Left edges of the lowering arrows; the raising arrow of each pair starts ArrowSide further
// right. They must agree with areas 19 to 30.
constexpr int ValueArrowX[] = {159, 177, 207, 225, 255, 273};
constexpr int ArrowSide = 8;

// Later areas of the list override earlier ones where they overlap, so the hit test (which
// takes the first match) reads them from the end.
constexpr ControlArea DemoAreas[] = {
    {30, 281, 136, 288, 143},        {29, 273, 136, 280, 143},
    {28, 263, 136, 270, 143},        {27, 255, 136, 262, 143},
    {26, 233, 136, 240, 143},        {25, 225, 136, 232, 143},
    {24, 215, 136, 222, 143},        {23, 207, 136, 214, 143},
    {22, 185, 136, 192, 143},        {21, 177, 136, 184, 143},
    {20, 167, 136, 174, 143},        {19, 159, 136, 166, 143},
    {18, 249, 134, 296, 167},        {17, 201, 134, 248, 167},
    {16, 152, 134, 200, 167},        {TanksUpId, 100, 139, 107, 146},
    {TanksDownId, 92, 139, 99, 146}, {13, 100, 118, 107, 125},
    {12, 92, 118, 99, 125},          {11, 84, 118, 91, 125},
    {10, 100, 110, 107, 117},        {9, 92, 110, 99, 117},
    {8, 84, 110, 91, 117},           {Item1Id, 269, 118, 276, 125},
    {Item2Id, 124, 95, 131, 102},    {Item3Id, 285, 32, 292, 39},
    {Item4Id, 153, 39, 160, 46},     {PreviousDemoId, 106, 42, 113, 49},
    {NextDemoId, 106, 34, 113, 41},
};

// Input and drawing both go through this mask, so they agree on the record: 6 shows record 2 and
// -1 shows record 3. The stored word keeps its value until a switch writes it.
int shownDemo(const EditorState& state) {
    // The word comes from the settings file: any value names one of the four records.
    return state.currentDemo & (Demos - 1);
}

// For actions that happen once per click: a toggle repeated on the pulse would flip back while the
// button is held.
void pressActions(DemoRecord& record, int id) {
    // Ids 4 to 7 stand for items 4 down to 1: id 5 gives 4 - (5 - 4) = item 3.
    if (id >= Item4Id && id <= Item1Id) toggleDemoItem(record, 4 - (id - Item4Id));
    if (id >= FirstColumnId && id < FirstColumnId + DemoColumns)
        record[DemoSelectedColumn] = static_cast<int16_t>(id - FirstColumnId);
}

// For actions that repeat on the pulse. The energy may leave its range here, as it is only the
// caller's copy; demoModeInput clamps it when storing it.
void pulseActions(EditorState& state, DemoRecord& record, int id, int& energy) {
    const int shown = shownDemo(state);
    if (id == NextDemoId) state.currentDemo = static_cast<int16_t>(nextDemo(shown, 1));
    if (id == PreviousDemoId) state.currentDemo = static_cast<int16_t>(nextDemo(shown, -1));
    if (id >= EnergyUp100Id && id <= EnergyDown1Id) energy += EnergySteps[id - EnergyUp100Id];
    if (id == TanksDownId) stepDemoTanks(record, -1);
    if (id == TanksUpId) stepDemoTanks(record, 1);
    if (id >= FirstValueArrowId && id <= LastValueArrowId) {
        // Each word has two arrows, lower then raise: id 22 is arrow 3, so word 11 + 1 = 12 goes
        // up by one.
        const int arrow = id - FirstValueArrowId;
        stepColumnValue(record, DemoFirstColumnValue + arrow / 2, arrow % 2 == 0 ? -1 : 1);
    }
}

// ---- Drawing ----------------------------------------------------------------------------

constexpr int PageA = InterfacePageLayer;
constexpr int PageD = InterfacePageLayer + 3;

// Colour 0 of the source is not copied.
void copyImage(int layer, int fromX, int fromY, int width, int height, int x, int y) {
    kit::copyArea(layer, fromX, fromY, fromX + width - 1, fromY + height - 1, FrameLayer, x, y);
}

void drawDemoNumber(const Editor& editor, int demo) {
    kit::filledBox(FrameLayer, 36, 34, 105, 49, 1);
    shadowText("Demo #" + std::to_string(demo + 1), 44, 38, 22, 3);
    const ControlIds& ids = editor.ids;
    drawArrow(editor.data, ArrowUp, 106, 34, shownPressed(ids, ids.modeHot, NextDemoId));
    drawArrow(editor.data, ArrowDown, 106, 42, shownPressed(ids, ids.modeHot, PreviousDemoId));
}

// Must run before drawItems: this fill also covers the item boxes, labels and pointer lines, and
// that is what removes the label of an item switched off.
void drawHeroine() {
    kit::filledBox(FrameLayer, 122, 28, 296, 128, 1);
    struct Piece {
        int fromX, fromY, x, y;
    };
    constexpr Piece Pieces[] = {
        {80, 128, 176, 32},  {192, 128, 176, 64}, {192, 160, 176, 96},
        {112, 128, 208, 32}, {224, 128, 208, 64}, {224, 160, 208, 96},
    };
    for (const Piece& piece : Pieces)
        copyImage(PageD, piece.fromX, piece.fromY, 32, 32, piece.x, piece.y);
}

struct Point {
    int x, y;
};

struct Item {
    int word;
    Point box;
    int labelX1, labelY1, labelX2, labelY2;
    Point label;
    Point line[3]; // the pointer line's corners; an unused third corner repeats the second
};

// The box corners repeat the item areas in DemoAreas; move both together, or the drawn box and the
// clickable one part.
constexpr Item Items[] = {
    {7, {269, 118}, 120, 165, 160, 169, {254, 112}, {{226, 89}, {246, 89}, {266, 109}}},
    {8, {124, 95}, 120, 171, 164, 175, {134, 97}, {{182, 100}, {204, 100}, {204, 100}}},
    {9, {285, 32}, 120, 159, 160, 163, {242, 34}, {{216, 63}, {236, 43}, {284, 43}}},
    {10, {153, 39}, 120, 153, 169, 157, {135, 50}, {{156, 58}, {176, 78}, {216, 78}}},
};

void drawPointerLine(const Item& item, int dy, int colour) {
    for (int i = 0; i < 2; ++i)
        kit::line(FrameLayer, item.line[i].x, item.line[i].y + dy, item.line[i + 1].x,
                  item.line[i + 1].y + dy, colour);
}

void drawItems(LevelData& data, const DemoRecord& record) {
    for (const Item& item : Items) {
        const bool on = record[static_cast<size_t>(item.word)] != 0;
        drawCheckBox(item.box.x, item.box.y, on);
        if (!on) continue;
        kit::copyArea(PageA, item.labelX1, item.labelY1, item.labelX2, item.labelY2, FrameLayer,
                      item.label.x, item.label.y);
        drawPointerLine(item, 0, 4);
        drawPointerLine(item, -1, 6);
    }
    // Item 4 acts on the work palette, not on the frame, so this runs on each draw whatever the
    // items say, to set the colours or undo the change.
    setHeroineColours(data.workPalette, data.demoVariables, shownDemo(data.editorState));
}

// The 16 x 16 picture of a column value: v = 0 is the empty picture; plain or highlighted.
Point valuePicture(int value, bool second, bool highlighted) {
    // Zero and values outside 1 to 4 share the empty picture, so a damaged word cannot select a
    // place beyond the value pictures. Value 3 as the first of a column is at (160, 120) plain and
    // (32, 88) highlighted.
    if (value < 1 || value > MaxColumnValue) return {highlighted ? 56 : 40, 152};
    if (highlighted) return {16 * value - 16, second ? 104 : 88};
    return {112 + 16 * value, second ? 136 : 120};
}

void drawColumnValues(const DemoRecord& record, int column, bool highlighted) {
    for (int k = 0; k < 2; ++k) {
        const int value = record[static_cast<size_t>(DemoFirstColumnValue + 2 * column + k)];
        const Point from = valuePicture(value, k == 1, highlighted);
        copyImage(PageA, from.x, from.y, 16, 16, 160 + 48 * column + 16 * k, 148);
    }
}

void drawColumns(const Editor& editor, const DemoRecord& record) {
    kit::filledBox(FrameLayer, 152, 134, 296, 167, 1);
    for (int j = 0; j < DemoColumns; ++j) drawColumnValues(record, j, false);
    const int selected = record[DemoSelectedColumn];
    // A damaged word outside 0 to 2 gets no highlight and no frame.
    if (selected >= 0 && selected < DemoColumns) {
        drawColumnValues(record, selected, true);
        // The boxes shrink only sideways: colours 4, 5 and 6 stand side by side at the edges,
        // while the top and bottom lines share rows 145 and 167, where the later colours cover the
        // earlier.
        for (int i = 0; i < 3; ++i)
            kit::box(FrameLayer, 155 + 48 * selected + i, 145, 196 + 48 * selected - i, 167, 4 + i);
    }
    const ControlIds& ids = editor.ids;
    for (int i = 0; i < 6; ++i) {
        const int x = ValueArrowX[i];
        const int lower = FirstValueArrowId + 2 * i;
        drawArrow(editor.data, ArrowLeft, x, 136, shownPressed(ids, ids.modeHot, lower));
        drawArrow(editor.data, ArrowRight, x + ArrowSide, 136,
                  shownPressed(ids, ids.modeHot, lower + 1));
    }
}

void drawEnergy(const Editor& editor, const DemoRecord& record) {
    const int energy = demoEnergy(record);
    const int tanks = record[DemoTanks];
    kit::filledBox(FrameLayer, 26, 106, 113, 167, 1);
    shadowText("Energy = " + zeroPadded(energy, 3), 39, 128, 6, 4);
    shadowText("Tanks = " + std::to_string(tanks), 39, 140, 6, 4);
    const ControlIds& ids = editor.ids;
    drawArrow(editor.data, ArrowLeft, 92, 139, shownPressed(ids, ids.modeHot, TanksDownId));
    drawArrow(editor.data, ArrowRight, 100, 139, shownPressed(ids, ids.modeHot, TanksUpId));
    const int frame = (editor.animation.animTick % 8) / 4;
    copyImage(PageA, 128, 88 + 16 * frame, 16, 16, 30, 110);
    kit::copyArea(PageA, 120, 16, 151, 23, FrameLayer, 48, 150);
    // Energy beyond what the tanks hold shows as 99: 250 with one tank is min(250, 199) mod 100.
    shadowText(zeroPadded(energyInTank(energy, tanks), 2), 84, 150, 6, 4);
    for (int k = 0; k < 3; ++k) {
        drawArrow(editor.data, ArrowUp, 84 + 8 * k, 110,
                  shownPressed(ids, ids.modeHot, EnergyUp100Id + k));
        drawArrow(editor.data, ArrowDown, 84 + 8 * k, 118,
                  shownPressed(ids, ids.modeHot, EnergyUp100Id + 3 + k));
    }
    // A damaged save data page may hold more tanks than the panel has room for.
    for (int t = 1; t <= std::min(tanks, MaxDemoTanks); ++t)
        copyImage(PageA, energy >= 100 * t ? 280 : 272, 88, 8, 8, 34 + 8 * t, 160);
}

} // namespace

void demoModeInput(Editor& editor) {
    LevelData& data = editor.data;
    EditorState& state = data.editorState;
    // The record shown at the start of the pass takes this pass's changes, so switching demos
    // never changes a record.
    DemoRecord& record = data.demoVariables[static_cast<size_t>(shownDemo(state))];
    const DemoRecord before = record;
    // Stepped as one number because a step can carry between the two words: 250 + 10 turns words
    // 250, 0 into 4, 1.
    int energy = demoEnergy(record);
    const InputState& input = editor.input;
    const int hot = hitTest(DemoAreas, input, editor.ids, editor.ids.modeHot);
    // A control acts only while it is the active one, so dragging a held button onto another
    // control does nothing.
    if (hot != 0 && shownPressed(editor.ids, hot, hot)) {
        if (input.left == ButtonPressed) pressActions(record, hot);
        if (input.clickPulse) pulseActions(state, record, hot, energy);
    }
    // Runs on each pass, click or not, so an energy out of range is corrected once its record is
    // shown, and the comparison below then marks the data changed.
    setDemoEnergy(record, energy);
    if (record != before) markChanged(data);
}

void drawDemoMode(Editor& editor) {
    kit::setTransparent();
    drawFrameBorder();
    shadowText("EDIT DEMO VARIABLES:", 114, 20, 22, 20);
    const int demo = shownDemo(editor.data.editorState);
    const DemoRecord& record = editor.data.demoVariables[static_cast<size_t>(demo)];
    drawDemoNumber(editor, demo);
    drawHeroine();
    drawItems(editor.data, record);
    drawColumns(editor, record);
    drawEnergy(editor, record);
}

} // namespace level

/*
 * Turns pointer input into changes of the background scroll settings and of three display flags,
 * then draws the result. The scroll pad is asked first, and when it takes the pointer the pass
 * ends there. Otherwise one hit test finds the control, and the later steps act on its id. Changed
 * settings mark the level as changed, while flipped flags do not. Drawing uses the ids left by
 * input to show which buttons are pressed.
 */
#include "level/map/options_mode.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "kit/kit.h"
#include "level/controls/control_areas.h"
#include "level/controls/drawing.h"
#include "level/controls/panel_drawing.h"
#include "level/map/background_place.h"
#include "level/map/scroll_pad.h"

namespace level {

namespace {

// Ids 21 to 26 must stay consecutive and in this order, because input subtracts SpeedUp100 to
// index SpeedSteps and drawing adds 0..2 to SpeedUp100 and SpeedDown100.
enum OptionsId : int {
    ScrollButtonId = 18,
    GridButtonId = 19,
    OptionsButtonId = 20,
    SpeedUp100 = 21,
    SpeedUp10 = 22,
    SpeedUp1 = 23,
    SpeedDown100 = 24,
    SpeedDown10 = 25,
    SpeedDown1 = 26,
    RightBox = 27,
    LeftBox = 28,
};

// Found whether or not the panel is shown.
constexpr ControlArea OptionsAreas[] = {
    {OptionsButtonId, 97, 178, 153, 187}, {GridButtonId, 175, 178, 213, 187},
    {ScrollButtonId, 224, 178, 276, 187}, {SpeedUp100, 124, 120, 131, 127},
    {SpeedUp10, 132, 120, 139, 127},      {SpeedUp1, 140, 120, 147, 127},
    {SpeedDown100, 124, 128, 131, 135},   {SpeedDown10, 132, 128, 139, 135},
    {SpeedDown1, 140, 128, 147, 135},     {RightBox, 140, 139, 147, 146},
    {LeftBox, 140, 147, 147, 154},
};

// The member pointer lets one loop flip whichever flag belongs to the button that was hit.
struct ToggleButton {
    std::string_view text;
    int id;
    int x;
    bool EditorState::*toggles;
};

constexpr ToggleButton Buttons[] = {
    {"OPTIONS", OptionsButtonId, 97, &EditorState::bgPanelShown},
    {"GRID", GridButtonId, 175, &EditorState::gridShown},
    {"SCROLL", ScrollButtonId, 224, &EditorState::scrollPadShown},
};

constexpr int SpeedSteps[] = {100, 10, 1, -100, -10, -1}; // ids 21..26

// The position is the stored mode number and also the row, so entry 2 is mode 2 with its text at y
// 85.
constexpr std::array<std::string_view, 3> ScrollModeNames = {"NO SCROLL", "AUTO SCROLL",
                                                             "DEPTH SCROLL"};

// The speed may leave 0..255 here, and optionsModeInput brings it back in the same pass: 250 + 100
// gives 350, which becomes 255.
void panelActions(Editor& editor, int id) {
    LevelSettings& s = editor.data.settings;
    // SpeedDown10 is id 25, so index 25 - 21 = 4 picks -10.
    if (id >= SpeedUp100 && id <= SpeedDown1)
        s.backgroundScroll.speed =
            static_cast<int16_t>(s.backgroundScroll.speed + SpeedSteps[id - SpeedUp100]);
    if (id == RightBox) s.backgroundScroll.left = 0;
    if (id == LeftBox) s.backgroundScroll.left = 1;
}

} // namespace

void optionsModeInput(Editor& editor) {
    const InputState& input = editor.input;
    EditorState& state = editor.data.editorState;
    LevelSettings& s = editor.data.settings;
    const int x = input.pointerX, y = input.pointerY;
    if (state.scrollPadShown && onScrollPad(x, y)) {
        scrollPadInput(editor);
        return;
    }
    // This copy must be taken before anything below edits the settings, as the comparison at the
    // end depends on it.
    const LevelSettings before = s;
    const int hot = hitTest(OptionsAreas, input, editor.ids, editor.ids.modeHot);
    const bool panelShown = state.bgPanelShown;
    // The mode rows need neither a hit area nor the active id, so dragging over them with the
    // button down changes the choice as the pointer moves. The box is 30 pixels high, ten for each
    // of the three modes.
    if (panelShown && (input.left == ButtonPressed || input.left == ButtonHeld) && x >= 96 &&
        x <= 184 && y >= 64 && y <= 93)
        s.backgroundScroll.mode = static_cast<int16_t>(choiceRow(y));
    if (hot != 0 && editor.ids.active == hot) {
        // Flags flip only on the press, otherwise holding the button would flip them again on each
        // pass.
        if (input.left == ButtonPressed) {
            for (const ToggleButton& button : Buttons) {
                if (button.id != hot) continue;
                state.*button.toggles ^= true;
            }
        }
        // The panel's controls keep their hot ids while it is hidden, but do nothing then.
        if (input.clickPulse && panelShown) panelActions(editor, hot);
    }
    // The clamp runs even without a click, so a speed that was already out of range is corrected
    // too and then counts as a change.
    s.backgroundScroll.speed =
        static_cast<int16_t>(std::clamp<int>(s.backgroundScroll.speed, 0, 255));
    if (s != before) markChanged(editor.data);
}

void drawOptionsMode(Editor& editor) {
    const EditorState& state = editor.data.editorState;
    const LevelSettings& s = editor.data.settings;
    placeBackground(FrameLayer, s, state.scrollX, state.scrollY);
    drawGrid(state);
    drawFrameBorder();
    for (const ToggleButton& button : Buttons)
        drawPushButton(button.text, button.x, 178,
                       shownPressed(editor.ids, editor.ids.modeHot, button.id));
    if (state.bgPanelShown) {
        kit::filledBox(FrameLayer, 96, 64, 187, 167, 7);
        drawPanelFrame(95, 63, 185, 168);
        const int mode = s.backgroundScroll.mode;
        // A mode outside 0..2 marks no row, but the three names are still drawn.
        if (mode >= 0 && mode < static_cast<int>(ScrollModeNames.size())) drawChosenRow(mode);
        for (int j = 0; j < static_cast<int>(ScrollModeNames.size()); ++j)
            shadowText(ScrollModeNames[static_cast<size_t>(j)], 100, 65 + 10 * j, 6, 4);
        shadowText("Depth/Auto-Speed:", 100, 100, 55, 50);
        shadowText(zeroPadded(s.backgroundScroll.speed, 3), 124, 112, 6, 4);
        // Column k serves one digit, hundreds first, at the same x positions as the hit areas: k =
        // 1 gives x 132 for both arrows of the tens.
        for (int k = 0; k < 3; ++k) {
            drawArrow(editor.data, ArrowUp, 124 + 8 * k, 120,
                      shownPressed(editor.ids, editor.ids.modeHot, SpeedUp100 + k));
            drawArrow(editor.data, ArrowDown, 124 + 8 * k, 128,
                      shownPressed(editor.ids, editor.ids.modeHot, SpeedDown100 + k));
        }
        shadowText("Right:", 112, 140, 55, 50);
        shadowText("Left:", 112, 148, 55, 50);
        drawRadioBox(140, 139, s.backgroundScroll.left == 0);
        drawRadioBox(140, 147, s.backgroundScroll.left == 1);
    }
    if (state.scrollPadShown) drawScrollPad(editor);
}

} // namespace level

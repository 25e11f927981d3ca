/*
 * Edits and draws the second layer's settings from one table of controls, which gives each
 * control's mode, area, field and action. On a pass of input the settings are first brought within
 * limits, then the mode list and the controls of the chosen mode may change them, and the limits
 * are applied again. The level is marked changed only if the result differs from the state after
 * the first limiting. Drawing walks the same table, so what is shown and what can be clicked stay
 * in step.
 */
#include "level/tiles/second_layer_panel.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "kit/kit.h"
#include "level/controls/control_areas.h"
#include "level/controls/drawing.h"
#include "level/controls/panel_drawing.h"

namespace level {

namespace {

// Just below the control ids 34..63; as the hot id it means the pointer is on the panel but on no
// control.
constexpr int PanelId = 33;

enum class Act : uint8_t { Add, Set, WrapDown, WrapUp };

// One row of the table. `amount` is a signed step for Add but the value to store for Set, where
// drawing also compares it with the field to find the chosen box. The wrap actions step by one
// whatever `amount` says.
struct LayerControl {
    int layerMode; // the mode that shows the control
    ControlArea area;
    int16_t SecondLayerSettings::*field;
    Act act;
    int amount;
    ArrowIcon icon; // unused by radio boxes
};

constexpr bool isRadio(const LayerControl& c) {
    return c.act == Act::Set;
}

// The fields the controls change.
constexpr auto Depth = &SecondLayerSettings::depth;
constexpr auto WrapX = &SecondLayerSettings::wrapSectorsX;
constexpr auto WrapY = &SecondLayerSettings::wrapSectorsY;
constexpr auto LeftFlag = &SecondLayerSettings::driftLeft;
constexpr auto UpFlag = &SecondLayerSettings::driftUp;
constexpr auto SpeedX = &SecondLayerSettings::driftSpeedX;
constexpr auto SpeedY = &SecondLayerSettings::driftSpeedY;

// Areas are id, then inclusive corners. Ids must be unique, as findControl takes the first match.
// Areas within one mode do not overlap, but those of different modes do: (120, 152) is depth +10
// behind the main layer and speed X +1 in front of it.
constexpr LayerControl Controls[] = {
    {BackSecondLayer, {34, 120, 150, 127, 157}, Depth, Act::Add, 10, ArrowUp},
    {BackSecondLayer, {35, 128, 150, 135, 157}, Depth, Act::Add, 1, ArrowUp},
    {BackSecondLayer, {36, 120, 158, 127, 165}, Depth, Act::Add, -10, ArrowDown},
    {BackSecondLayer, {37, 128, 158, 135, 165}, Depth, Act::Add, -1, ArrowDown},
    {FrontSecondLayer, {38, 128, 108, 135, 115}, WrapX, Act::WrapDown, -1, ArrowLeft},
    {FrontSecondLayer, {39, 136, 108, 143, 115}, WrapX, Act::WrapUp, 1, ArrowRight},
    {FrontSecondLayer, {40, 128, 116, 135, 123}, WrapY, Act::WrapDown, -1, ArrowLeft},
    {FrontSecondLayer, {41, 136, 116, 143, 123}, WrapY, Act::WrapUp, 1, ArrowRight},
    {FrontSecondLayer, {42, 160, 122, 167, 129}, Depth, Act::Add, 100, ArrowUp},
    {FrontSecondLayer, {43, 168, 122, 175, 129}, Depth, Act::Add, 10, ArrowUp},
    {FrontSecondLayer, {44, 176, 122, 183, 129}, Depth, Act::Add, 1, ArrowUp},
    {FrontSecondLayer, {45, 160, 130, 167, 137}, Depth, Act::Add, -100, ArrowDown},
    {FrontSecondLayer, {46, 168, 130, 175, 137}, Depth, Act::Add, -10, ArrowDown},
    {FrontSecondLayer, {47, 176, 130, 183, 137}, Depth, Act::Add, -1, ArrowDown},
    {FrontSecondLayer, {48, 168, 144, 175, 151}, LeftFlag, Act::Set, 0, ArrowLeft},
    {FrontSecondLayer, {49, 176, 144, 183, 151}, LeftFlag, Act::Set, 1, ArrowLeft},
    {FrontSecondLayer, {50, 168, 152, 175, 159}, UpFlag, Act::Set, 0, ArrowLeft},
    {FrontSecondLayer, {51, 176, 152, 183, 159}, UpFlag, Act::Set, 1, ArrowLeft},
    {FrontSecondLayer, {52, 100, 150, 107, 157}, SpeedX, Act::Add, 100, ArrowUp},
    {FrontSecondLayer, {53, 108, 150, 115, 157}, SpeedX, Act::Add, 10, ArrowUp},
    {FrontSecondLayer, {54, 116, 150, 123, 157}, SpeedX, Act::Add, 1, ArrowUp},
    {FrontSecondLayer, {55, 128, 150, 135, 157}, SpeedY, Act::Add, 100, ArrowUp},
    {FrontSecondLayer, {56, 136, 150, 143, 157}, SpeedY, Act::Add, 10, ArrowUp},
    {FrontSecondLayer, {57, 144, 150, 151, 157}, SpeedY, Act::Add, 1, ArrowUp},
    {FrontSecondLayer, {58, 100, 158, 107, 165}, SpeedX, Act::Add, -100, ArrowDown},
    {FrontSecondLayer, {59, 108, 158, 115, 165}, SpeedX, Act::Add, -10, ArrowDown},
    {FrontSecondLayer, {60, 116, 158, 123, 165}, SpeedX, Act::Add, -1, ArrowDown},
    {FrontSecondLayer, {61, 128, 158, 135, 165}, SpeedY, Act::Add, -100, ArrowDown},
    {FrontSecondLayer, {62, 136, 158, 143, 165}, SpeedY, Act::Add, -10, ArrowDown},
    {FrontSecondLayer, {63, 144, 158, 151, 165}, SpeedY, Act::Add, -1, ArrowDown},
};

// The index is the mode number, and row j of the list is 10 pixels high, starting at y 64 + 10 *
// j.
constexpr std::array<std::string_view, 4> ModeNames = {"MODE 0: NONE", "MODE 1: BackG",
                                                       "MODE 2: Normal", "MODE 3: ForeG"};

constexpr int MinWrap = 1;
constexpr int MaxWrap = 4;

const LayerControl* findControl(int id) {
    for (const LayerControl& c : Controls)
        if (c.area.id == id) return &c;
    return nullptr;
}

void label(std::string_view text, int x, int y) {
    shadowText(text, x, y, 55, 50);
}

void value(int n, int digits, int x, int y) {
    shadowText(zeroPadded(n, digits), x, y, 6, 4);
}

} // namespace

// Add does not limit its result, so callers run clampSecondLayer afterwards: depth 250 with
// control 42 becomes 350 here and 255 there. The wrap sizes are limited here instead, because
// clampSecondLayer does not touch them. An unknown id changes nothing.
void applySecondLayerAction(LevelSettings& s, int id) {
    const LayerControl* c = findControl(id);
    if (c == nullptr) return;
    int16_t& word = s.secondLayer.*c->field;
    switch (c->act) {
    case Act::Add:
        word = static_cast<int16_t>(word + c->amount);
        return;
    case Act::Set:
        word = static_cast<int16_t>(c->amount);
        return;
    case Act::WrapDown: // a step below 1 is ignored
        if (word > MinWrap) --word;
        return;
    case Act::WrapUp: // a step above 4 is ignored
        if (word < MaxWrap) ++word;
        return;
    }
}

// The two depth ranges meet at 16, so changing sides can move the depth: 8 behind becomes 16 in
// front, and 200 in front becomes 16 behind. Other modes keep the depth as it is, while the speeds
// are limited in every mode.
void clampSecondLayer(LevelSettings& s) {
    if (s.secondLayer.mode == BackSecondLayer)
        s.secondLayer.depth = static_cast<int16_t>(std::clamp<int>(s.secondLayer.depth, 0, 16));
    if (s.secondLayer.mode == FrontSecondLayer)
        s.secondLayer.depth = static_cast<int16_t>(std::clamp<int>(s.secondLayer.depth, 16, 255));
    s.secondLayer.driftSpeedX =
        static_cast<int16_t>(std::clamp<int>(s.secondLayer.driftSpeedX, 0, 255));
    s.secondLayer.driftSpeedY =
        static_cast<int16_t>(std::clamp<int>(s.secondLayer.driftSpeedY, 0, 255));
}

void secondLayerPanelInput(Editor& editor) {
    const InputState& input = editor.input;
    LevelSettings& s = editor.data.settings;
    // A depth from elsewhere (a foreign level) is held first: only an action is a change.
    clampSecondLayer(s);
    const LevelSettings before = s;
    // Set before the hit tests, so the panel id remains when no control is under the pointer.
    editor.ids.modeHot = PanelId;
    const int x = input.pointerX, y = input.pointerY;
    // A held button counts too, so dragging along the list moves the choice with the pointer.
    if ((input.left == ButtonPressed || input.left == ButtonHeld) && x >= 96 && x <= 184 &&
        y >= 64 && y <= 103)
        s.secondLayer.mode = static_cast<int16_t>(choiceRow(y));
    // The mode may have changed just above, so the new mode's controls apply at once. The list
    // ends at y 103 and the controls start at y 108, so one pointer position cannot do both.
    for (const LayerControl& c : Controls) {
        if (c.layerMode != s.secondLayer.mode) continue;
        if (hitTest({&c.area, 1}, input, editor.ids, editor.ids.modeHot) == 0) continue;
        // Radio boxes act once, on the press. Arrows follow the click pulse and must also be the
        // active control. The hit test has to run first, so that a press can act in its own pass.
        if (isRadio(c) ? input.left == ButtonPressed
                       : input.clickPulse && editor.ids.active == c.area.id)
            applySecondLayerAction(s, c.area.id);
        break;
    }
    // Needed after a mode choice as well as after an action, since the depth range depends on the
    // mode.
    clampSecondLayer(s);
    // An arrow pushed at its limit leaves the level unmarked: depth 16 behind goes to 26 and back
    // to 16, equal to the snapshot.
    if (s != before) markChanged(editor.data);
}

void drawSecondLayerPanel(const Editor& editor) {
    const LevelSettings& s = editor.data.settings;
    kit::filledBox(FrameLayer, 96, 64, 187, 167, 7);
    drawPanelFrame(95, 63, 185, 168);
    const int mode = s.secondLayer.mode;
    // The mode is not limited by clampSecondLayer, so a number outside 0..3 is possible; then no
    // row is highlighted and the names are still drawn.
    if (mode >= 0 && mode < static_cast<int>(ModeNames.size())) drawChosenRow(mode);
    for (int j = 0; j < static_cast<int>(ModeNames.size()); ++j)
        shadowText(ModeNames[static_cast<size_t>(j)], 100, 65 + 10 * j, 6, 4);
    if (mode == BackSecondLayer) {
        label("0 = Deep Far", 117, 108);
        label("16 = Normal", 117, 118);
        label("Depth:", 117, 130);
        // The digit counts follow the limits: two for a depth up to 16, three for values up to
        // 255, one for a wrap size up to 4.
        value(s.secondLayer.depth, 2, 120, 140);
    }
    if (mode == FrontSecondLayer) {
        label("Depth:", 157, 105);
        value(s.secondLayer.depth, 3, 160, 113);
        label("WX=", 100, 108);
        value(s.secondLayer.wrapSectorsX, 1, 118, 108);
        label("WY=", 100, 116);
        value(s.secondLayer.wrapSectorsY, 1, 118, 116);
        label("IncX:", 100, 132);
        value(s.secondLayer.driftSpeedX, 3, 100, 142);
        label("IncY:", 128, 132);
        value(s.secondLayer.driftSpeedY, 3, 128, 142);
        label("L:R", 154, 145);
        label("U:D", 154, 153);
    }
    for (const LayerControl& c : Controls) {
        if (c.layerMode != mode) continue;
        // If a drift flag holds something other than 0 or 1, neither of its two boxes is shown as
        // chosen.
        if (isRadio(c))
            drawRadioBox(c.area.x1, c.area.y1, s.secondLayer.*c.field == c.amount);
        else
            drawArrow(editor.data, c.icon, c.area.x1, c.area.y1,
                      shownPressed(editor.ids, editor.ids.modeHot, c.area.id));
    }
}

} // namespace level

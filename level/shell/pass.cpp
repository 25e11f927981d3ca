#include "level/shell/pass.h"

#include "kit/core/frame_rate.h"
#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/data/level_music.h"
#include "level/map/level_drift.h"
#include "level/palette/level_effects.h"
#include "level/shell/desktop_window.h"
#include "level/shell/global_keys.h"
#include "level/shell/key_card.h"
#include "level/shell/level_history.h"
#include "level/shell/mode_table.h"
#include "level/shell/recovery.h"
#include "level/shell/toolbar.h"
#include "level/shell/wheel_keys.h"

namespace level {

namespace {

struct ColourPulse {
    int colour;
    int dim[3];    // target while AnimTick bit 5 is set
    int bright[3]; // target otherwise
};

constexpr ColourPulse PulsedColours[] = {
    {224, {16, 16, 16}, {47, 47, 47}},
    {225, {63, 33, 33}, {63, 63, 0}},
    {226, {0, 32, 63}, {0, 0, 63}},
    {230, {32, 32, 32}, {63, 63, 63}},
};

int stepToward(int value, int target) {
    return value < target ? value + 1 : value > target ? value - 1 : value;
}

} // namespace

void clearFrame() {
    kit::clearLayer(FrameLayer);
}

void readPassInput(Editor& editor, Shell& shell) {
    readInput(editor.input);
    stepAnimation(editor.animation);
    if (editor.input.left == ButtonUp) {
        editor.ids.active = 0;
        shell.exitArmed = false;
    }
    editor.ids.toolbarHot = 0;
    editor.ids.modeHot = 0;
    ++shell.passes;
}

void runModeSteps(Editor& editor) {
    // Both steps are those of the mode the step began in, even if its input switched modes.
    const ModeRow& mode = modeRow(editor.data.editorState.mode);
    mode.input(editor);
    mode.draw(editor);
}

void pulseInterfaceColours(Editor& editor) {
    const bool dim = (editor.animation.animTick & 32) != 0;
    for (const ColourPulse& pulse : PulsedColours) {
        const int* target = dim ? pulse.dim : pulse.bright;
        uint8_t* rgb = &editor.data.workPalette[static_cast<size_t>(pulse.colour) * 3];
        for (int c = 0; c < 3; ++c) rgb[c] = static_cast<uint8_t>(stepToward(rgb[c], target[c]));
    }
}

void drawPointer(const Editor& editor) {
    kit::setTransparent();
    kit::put(FrameLayer, editor.input.pointerX, editor.input.pointerY,
             editor.data.pointerSprite.data());
}

void showFrame(const Editor& editor) {
    // The kit shows the screen at the retrace, so the palette and the frame go to the display
    // first: what DOS shows after its wait is shown here at the end of the same pass.
    kit::setPalette(editor.data.workPalette.data(), 0, PaletteColours);
    kit::copyLayer(FrameLayer, kit::Screen);
    kit::waitRetrace();
}

// In this order: background fade, background rotation, background auto scroll, tile fade,
// tile rotation, second-layer drift.
void runLevelEffects(LevelData& data) {
    LevelSettings& s = data.settings;
    stepFade(s.backgroundFade, BackgroundFirstColour, data.workPalette, data.basePalette);
    stepRotation(s.backgroundRotation, data.workPalette);
    stepBackgroundDrift(s);
    stepFade(s.tileFade, TileSetFirstColour, data.workPalette, data.basePalette);
    stepRotation(s.tileRotation, data.workPalette);
    stepSecondLayerDrift(s);
}

void runPass(Editor& editor, Shell& shell) {
    clearFrame();
    readPassInput(editor, shell);
    keyCardInput(editor, shell);
    wheelAsArrowKey(editor);
    if (!editor.viewOutput) runGlobalKeys(editor, shell);
    if (shell.leaving) return;
    runModeSteps(editor);
    followLevelHistory(editor);
    keepRecoveryCopy(editor);
    if (!editor.viewOutput) {
        drawToolbar(editor, shell);
        drawFrameRate(shell);
    }
    runLevelEffects(editor.data);
    if (!editor.viewOutput) {
        kit::stepFrameRate(shell.frameRate, kit::timeOfDay());
        pulseInterfaceColours(editor);
        drawKeyCard(editor, shell);
        drawPointer(editor);
    }
    stepNotice(editor.notice, editor.animation.animTick);
    updateWindowTitle(editor.data);
    showFrame(editor);
    musicStep(editor.data.music);
}

} // namespace level

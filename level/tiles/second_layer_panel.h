// Mode 4's options panel ("O"): how the second tile layer shows (SecondLayerMode), its depth,
// and in front of the main layer its repeat size and drift.
#pragma once

#include "level/controls/editor.h"
#include "level/data/level_settings.h"

namespace level {

// The panel takes the pointer in x 93..187, y 61..170 while it is shown.
constexpr bool onSecondLayerPanel(int x, int y) {
    return x >= 93 && x <= 187 && y >= 61 && y <= 170;
}

// Applies the action of control `id` (34..63) to the settings.
void applySecondLayerAction(LevelSettings& settings, int id);
// The limits kept on every pass of panel input: depth 0..16 behind the main layer, 16..255
// in front of it, drift speeds 0..255.
void clampSecondLayer(LevelSettings& settings);

void secondLayerPanelInput(Editor& editor);
void drawSecondLayerPanel(const Editor& editor);

} // namespace level

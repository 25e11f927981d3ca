#include "level/tiles/second_layer_panel.h"

#include <gtest/gtest.h>

#include <memory>

namespace level {
namespace {

struct Action {
    int mode, word, before, id, after;
};

// Each control's action followed by the limits of the pass.
constexpr Action Actions[] = {
    {LayerBack, SecondLayerDepth, 16, 37, 15},
    {LayerBack, SecondLayerDepth, 16, 36, 6},
    {LayerBack, SecondLayerDepth, 16, 34, 16},
    {LayerBack, SecondLayerDepth, 3, 36, 0},
    {LayerBack, SecondLayerDepth, 8, 35, 9},
    {LayerFore, SecondLayerDepth, 20, 45, 16},
    {LayerFore, SecondLayerDepth, 250, 42, 255},
    {LayerFore, SecondLayerDepth, 100, 46, 90},
    {LayerFore, SecondLayerDepth, 100, 44, 101},
    {LayerFore, WrapSectorsX, 4, 39, 4},
    {LayerFore, WrapSectorsX, 1, 38, 1},
    {LayerFore, WrapSectorsX, 2, 38, 1},
    {LayerFore, WrapSectorsY, 3, 41, 4},
    {LayerFore, WrapSectorsY, 1, 40, 1},
    {LayerFore, DriftLeft, 0, 49, 1},
    {LayerFore, DriftLeft, 1, 48, 0},
    {LayerFore, DriftUp, 0, 51, 1},
    {LayerFore, DriftUp, 1, 50, 0},
    {LayerFore, DriftSpeedX, 200, 52, 255},
    {LayerFore, DriftSpeedX, 5, 59, 0},
    {LayerFore, DriftSpeedX, 5, 60, 4},
    {LayerFore, DriftSpeedY, 0, 56, 10},
    {LayerFore, DriftSpeedY, 60, 61, 0},
    {LayerFore, DriftSpeedY, 9, 63, 8},
};

TEST(SecondLayerPanel, ActionsAndLimits) {
    for (const Action& a : Actions) {
        LevelSettings s{};
        s[SecondLayerMode] = int16_t(a.mode);
        s[SecondLayerDepth] = 16;
        s[a.word] = int16_t(a.before);
        applySecondLayerAction(s, a.id);
        clampSecondLayer(s);
        EXPECT_EQ(s[a.word], a.after) << "control " << a.id << " from " << a.before;
    }
    // Without a depth range (NONE, Normal) the depth is left alone.
    LevelSettings s{};
    s[SecondLayerMode] = LayerNormal;
    s[SecondLayerDepth] = 300;
    clampSecondLayer(s);
    EXPECT_EQ(s[SecondLayerDepth], 300);
}

TEST(SecondLayerPanel, InputMarksTheLevelChangedOnlyWhenASettingChanges) {
    auto editor = std::make_unique<Editor>();
    LevelSettings& s = editor->data.settings;
    s[SecondLayerMode] = LayerBack;
    s[SecondLayerDepth] = 8;
    editor->input.pointerX = 150; // inside the panel, on no control
    editor->input.pointerY = 120;
    secondLayerPanelInput(*editor);
    EXPECT_EQ(editor->ids.modeHot, 33);
    EXPECT_FALSE(editor->data.unsavedChanges);
    s[SecondLayerDepth] = 20; // behind the main layer, from a foreign level: held, no change
    secondLayerPanelInput(*editor);
    EXPECT_EQ(s[SecondLayerDepth], 16);
    EXPECT_FALSE(editor->data.unsavedChanges);
    s[SecondLayerDepth] = 8;
    editor->input.pointerX = 124; // depth +10, pressed: acts on the click pulse
    editor->input.pointerY = 152;
    editor->input.left = ButtonPressed;
    editor->input.clickPulse = true;
    secondLayerPanelInput(*editor);
    EXPECT_EQ(s[SecondLayerDepth], 16);
    EXPECT_TRUE(editor->data.unsavedChanges);
    // The mode list takes a held button too.
    editor->input.pointerY = 99;
    editor->input.left = ButtonHeld;
    editor->input.clickPulse = false;
    secondLayerPanelInput(*editor);
    EXPECT_EQ(s[SecondLayerMode], LayerFore);
}

} // namespace
} // namespace level

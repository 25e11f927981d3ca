/*
 * Checks the panel's settings logic without drawing. The table test applies one control's action
 * and then the limits, the order that panel input uses. The input test feeds successive pointer
 * states to one editor, so each step starts from the settings and the changed mark that the
 * earlier ones left.
 */
#include "level/tiles/second_layer_panel.h"

#include <gtest/gtest.h>

#include <memory>

namespace level {
namespace {

// `before` is put in the field, control `id` acts, and `after` is expected once the limits have
// been applied. Depth 20 in front with control 45 goes to -80 and ends at 16.
struct Action {
    int mode;
    int16_t SecondLayerSettings::*field;
    int before, id, after;
};

// Each control's action followed by the limits of the pass.
constexpr Action Actions[] = {
    {BackSecondLayer, &SecondLayerSettings::depth, 16, 37, 15},
    {BackSecondLayer, &SecondLayerSettings::depth, 16, 36, 6},
    {BackSecondLayer, &SecondLayerSettings::depth, 16, 34, 16},
    {BackSecondLayer, &SecondLayerSettings::depth, 3, 36, 0},
    {BackSecondLayer, &SecondLayerSettings::depth, 8, 35, 9},
    {FrontSecondLayer, &SecondLayerSettings::depth, 20, 45, 16},
    {FrontSecondLayer, &SecondLayerSettings::depth, 250, 42, 255},
    {FrontSecondLayer, &SecondLayerSettings::depth, 100, 46, 90},
    {FrontSecondLayer, &SecondLayerSettings::depth, 100, 44, 101},
    {FrontSecondLayer, &SecondLayerSettings::wrapSectorsX, 4, 39, 4},
    {FrontSecondLayer, &SecondLayerSettings::wrapSectorsX, 1, 38, 1},
    {FrontSecondLayer, &SecondLayerSettings::wrapSectorsX, 2, 38, 1},
    {FrontSecondLayer, &SecondLayerSettings::wrapSectorsY, 3, 41, 4},
    {FrontSecondLayer, &SecondLayerSettings::wrapSectorsY, 1, 40, 1},
    {FrontSecondLayer, &SecondLayerSettings::driftLeft, 0, 49, 1},
    {FrontSecondLayer, &SecondLayerSettings::driftLeft, 1, 48, 0},
    {FrontSecondLayer, &SecondLayerSettings::driftUp, 0, 51, 1},
    {FrontSecondLayer, &SecondLayerSettings::driftUp, 1, 50, 0},
    {FrontSecondLayer, &SecondLayerSettings::driftSpeedX, 200, 52, 255},
    {FrontSecondLayer, &SecondLayerSettings::driftSpeedX, 5, 59, 0},
    {FrontSecondLayer, &SecondLayerSettings::driftSpeedX, 5, 60, 4},
    {FrontSecondLayer, &SecondLayerSettings::driftSpeedY, 0, 56, 10},
    {FrontSecondLayer, &SecondLayerSettings::driftSpeedY, 60, 61, 0},
    {FrontSecondLayer, &SecondLayerSettings::driftSpeedY, 9, 63, 8},
};

TEST(SecondLayerPanel, ActionsAndLimits) {
    for (const Action& a : Actions) {
        LevelSettings s{};
        s.secondLayer.mode = int16_t(a.mode);
        // A depth of 16 is legal on both sides, so the limits leave it alone in rows about other
        // fields. It is set before the row's own value, which replaces it in the depth rows.
        s.secondLayer.depth = 16;
        s.secondLayer.*a.field = int16_t(a.before);
        applySecondLayerAction(s, a.id);
        clampSecondLayer(s);
        EXPECT_EQ(s.secondLayer.*a.field, a.after) << "control " << a.id << " from " << a.before;
    }
    // Without a depth range (NONE, Normal) the depth is left alone.
    LevelSettings s{};
    s.secondLayer.mode = NormalSecondLayer;
    // 300 lies above both depth ranges, so limiting by either one would show.
    s.secondLayer.depth = 300;
    clampSecondLayer(s);
    EXPECT_EQ(s.secondLayer.depth, 300);
}

TEST(SecondLayerPanel, InputMarksTheLevelChangedOnlyWhenASettingChanges) {
    auto editor = std::make_unique<Editor>();
    LevelSettings& s = editor->data.settings;
    s.secondLayer.mode = BackSecondLayer;
    s.secondLayer.depth = 8;
    editor->input.pointerX = 150; // inside the panel, on no control
    editor->input.pointerY = 120;
    secondLayerPanelInput(*editor);
    EXPECT_EQ(editor->ids.modeHot, 33);
    // Setting the hot id is not a change of the level.
    EXPECT_FALSE(editor->data.unsavedChanges);
    s.secondLayer.depth = 20; // behind the main layer, from a foreign level: held, no change
    secondLayerPanelInput(*editor);
    EXPECT_EQ(s.secondLayer.depth, 16);
    EXPECT_FALSE(editor->data.unsavedChanges);
    // Back within the limits, so that the coming click makes a real difference.
    s.secondLayer.depth = 8;
    // (124, 152) lies in control 34, which covers 120..127 by 150..157. The depth goes from 8 to
    // 18 and is held at 16, which still differs from 8, so the level is marked.
    editor->input.pointerX = 124; // depth +10, pressed: acts on the click pulse
    editor->input.pointerY = 152;
    editor->input.left = ButtonPressed;
    editor->input.clickPulse = true;
    secondLayerPanelInput(*editor);
    EXPECT_EQ(s.secondLayer.depth, 16);
    EXPECT_TRUE(editor->data.unsavedChanges);
    // The mode list takes a held button too.
    editor->input.pointerY = 99;
    // x is still 124, inside the list, and y 99 falls in its fourth row, 94..103, which is mode 3.
    // With the click pulse off, the held button alone has to choose it.
    editor->input.left = ButtonHeld;
    editor->input.clickPulse = false;
    secondLayerPanelInput(*editor);
    EXPECT_EQ(s.secondLayer.mode, FrontSecondLayer);
}

} // namespace
} // namespace level

#include "level/shell/pass.h"

#include <gtest/gtest.h>

#include <memory>

#include "level/map/level_drift.h"

namespace level {
namespace {

TEST(LevelEffectsStep, RunsEveryEffectInItsOrder) {
    // Each picture's colours fading back and rotating at once: the fade moves each entry
    // toward its own base colour first, then the rotation moves the entries.
    auto editor = std::make_unique<Editor>();
    Palette& base = editor->data.basePalette;
    Palette& work = editor->data.workPalette;
    for (int i = 0; i < 256; ++i) setColour(base, i, 20, 20, 20);
    work = base;
    LevelSettings& s = editor->data.settings;
    for (const int first : {64, 128}) {
        setColour(base, first, 0, 0, 0);
        setColour(work, first, 5, 5, 5);
        setColour(work, first + 1, 30, 30, 30);
    }
    s.backgroundFade.on = s.tileFade.on = s.backgroundRotation.on = s.tileRotation.on = 1;
    // Steps 0: the first pass already fades back.
    s.backgroundRotation.first = 64;
    s.backgroundRotation.last = 65;
    s.backgroundRotation.left = 1;
    s.tileRotation.first = 128;
    s.tileRotation.last = 129;
    s.backgroundScroll.speed = 16;
    s.secondLayer.mode = FrontSecondLayer;
    s.secondLayer.wrapSectorsX = 1;
    s.secondLayer.wrapSectorsY = 1;
    s.secondLayer.driftSpeedX = 7;
    runLevelEffects(editor->data);
    for (const int first : {64, 128}) {
        // 30 one step toward 20 and 5 one step toward 0, then swapped.
        EXPECT_EQ(work[size_t(first * 3)], 29) << first;
        EXPECT_EQ(work[size_t(first * 3 + 3)], 4) << first;
    }
    EXPECT_EQ(s.backgroundFade.phase, 1);
    EXPECT_EQ(s.tileFade.phase, 1);
    EXPECT_EQ(s.backgroundScroll.position, 16);
    EXPECT_EQ(s.secondLayer.driftX, 7);
}

} // namespace
} // namespace level

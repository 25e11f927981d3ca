// One pass of the level editor, in its ten steps.
#pragma once

#include "level/controls/editor.h"
#include "level/shell/shell_state.h"

namespace level {

// Runs one pass; after it, shell.leaving says whether the editor is to be left.
void runPass(Editor& editor, Shell& shell);

// The steps, in order.
void clearFrame();                                // 1
void readPassInput(Editor& editor, Shell& shell); // 2
void runModeSteps(Editor& editor);                // 4
void runLevelEffects(LevelData& data);            // 6
void pulseInterfaceColours(Editor& editor);       // 7
void drawPointer(const Editor& editor);           // 7
void showFrame(const Editor& editor);             // 9

} // namespace level

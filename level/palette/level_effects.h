// The palette fades and rotations of the level-effects step, which runs once every pass in
// every mode so the designer sees a level's colours moving while working. They change only
// the working palette.
#pragma once

#include "level/data/level_settings.h"
#include "level/data/palette.h"

namespace level {

// While the fade is on: one step of its counter, swinging between toward the target
// (steps + 1 passes; the first run from step 0 one fewer) and back to the base colours
// (steps + 1 passes), and every component of its 64 working colours from `firstColour` on one
// unit that way.
void stepFade(Fade& fade, int firstColour, Palette& work, const Palette& base);

// While the rotation is on: its working colours first..last move one place, down with
// "L" (the first goes last), up with "R" (the last goes first).
void stepRotation(const Rotation& rotation, Palette& work);

} // namespace level

// The palette fades and rotations of the level-effects step, which runs once every pass in
// every mode so the designer sees a level's colours moving while working. They change only
// the working palette.
#pragma once

#include "level/data/level_settings.h"
#include "level/data/palette.h"

namespace level {

// The words of one fade: the background's or the tiles'.
struct FadeWords {
    int on, step, phase, steps, red; // red, then green and blue follow it
    int firstColour;                 // 64 colours from here are faded
};
constexpr FadeWords BackgroundFade = {BgFadeOn,    BgFadeStep, BgFadePhase,
                                      BgFadeSteps, BgFadeRed,  BackgroundFirstColour};
constexpr FadeWords TileFade = {TileFadeOn,    TileFadeStep, TileFadePhase,
                                TileFadeSteps, TileFadeRed,  TileSetFirstColour};

// The words of one rotation.
struct RotationWords {
    int on, first, last, left;
};
constexpr RotationWords BackgroundRotation = {BgRotateOn, BgRotateFirst, BgRotateLast,
                                              BgRotateLeft};
constexpr RotationWords TileRotation = {TileRotateOn, TileRotateFirst, TileRotateLast,
                                        TileRotateLeft};

// While the fade is on: one step of its counter, swinging between toward the target
// (steps + 1 passes; the first run from step 0 one fewer) and back to the base colours
// (steps + 1 passes), and every component of its 64 working colours one unit that way.
void stepFade(LevelSettings& settings, const FadeWords& fade, Palette& work, const Palette& base);

// While the rotation is on: its working colours first..last move one place, down with
// "L" (the first goes last), up with "R" (the last goes first).
void stepRotation(const LevelSettings& settings, const RotationWords& rotation, Palette& work);

} // namespace level

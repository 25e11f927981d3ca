/*
 * Clamps palette-effect settings in place, so a value already in range stays as it is.
 * holdEffectRanges covers all of them through the two narrower functions, which can also be called
 * alone after an edit.
 */
#include "level/data/effects_ranges.h"

#include <algorithm>
#include <cstddef>

#include "level/data/palette.h"

namespace level {

namespace {

void hold(int16_t& value, int low, int high) {
    value = static_cast<int16_t>(std::clamp<int>(value, low, high));
}

void holdFade(Fade& fade) {
    for (int16_t& component : fade.target) hold(component, 0, 63);
    hold(fade.steps, 0, 255);
}

void holdRotation(Rotation& rotation, int firstColour) {
    // Each end is held by itself: with a first colour of 64, 50 becomes 64 and 200 becomes 127.
    // The two are not put in order.
    hold(rotation.first, firstColour, firstColour + PictureColours - 1);
    hold(rotation.last, firstColour, firstColour + PictureColours - 1);
}

} // namespace

void holdTranslucentColour(LevelSettings& s, int k) {
    TranslucentColour& colour = translucentColour(s, k);
    hold(colour.opacity, 0, 100);
    hold(colour.first, 48, 223);
    hold(colour.last, 48, 223);
}

void holdFadesAndRotations(LevelSettings& s) {
    holdFade(s.backgroundFade);
    holdFade(s.tileFade);
    holdRotation(s.backgroundRotation, BackgroundFirstColour);
    holdRotation(s.tileRotation, TileSetFirstColour);
}

void holdEffectRanges(LevelSettings& s) {
    for (int k = 0; k < TranslucentColours; ++k) holdTranslucentColour(s, k);
    holdFadesAndRotations(s);
}

} // namespace level

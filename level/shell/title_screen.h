// The title screen: the title page fades in, its title strip waves, four glow balls circle
// it, and it fades out again; a key or a button cuts the wait short.
#pragma once

#include "level/controls/editor.h"

namespace level {

constexpr int TitlePasses = 464;
constexpr int TitleFadeInPasses = 64;
constexpr int TitleFadeOutStart = 400;
constexpr int TitleSkippableFrom = 65; // a key or button from this pass on jumps to the fade-out

// The top-left corners of the four glow balls at `angle` degrees (0..359).
struct GlowBallPositions {
    int x[4];
    int y[4];
};
GlowBallPositions glowBallPositions(const LevelData& data, int angle);

// Runs the 464 passes (fewer when skipped). Returns false after a fatal error (the title
// page could not be loaded).
bool runTitleScreen(Editor& editor);

} // namespace level

// Step 3 of every pass: the keyboard, modifier, Space bar and mouse states of this pass.
#pragma once

namespace music {

struct InputState;

void pollInput(InputState& input);

// One key or button state step: 0 -> 1 -> 2 while down; non-zero -> -1 when up.
int stepState(int state, bool down);

} // namespace music

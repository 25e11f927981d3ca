// The mouse wheel in the level editor: in the modes that step a current number with the arrow
// keys (objects, tiles, second tile layer) a notch is one of those keys; elsewhere nothing.
#pragma once

namespace level {

struct Editor;

// After the key card has had the pass's input, before the global keys: a notch read in a pass
// without a key becomes the pass's arrow key. Up adds one (Right), down takes one away (Left);
// with Shift held they step by ten (Down, Up), as the panel's tens arrows do.
void wheelAsArrowKey(Editor& editor);

} // namespace level

// The mouse wheel in the music editor: where a list has the focus a notch is that list's Up or
// Down key, on every other screen it does nothing.
#pragma once

namespace music {

struct Editor;

// After the key card has had the pass's input, before the open state's handler: a notch read
// in a pass without a key becomes the pass's Up (notch up) or Down key when the open state has
// a list focused, so everything that answers those keys answers the wheel the same way.
void wheelAsListKey(Editor& editor);

// Whether a notch acts on the open state now.
bool wheelMovesList(const Editor& editor);

} // namespace music

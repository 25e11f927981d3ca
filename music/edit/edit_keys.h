// The single-key edits of the selected events (pass step 7): time steps, notes from the
// keyboard piano, samples, channels, loop flags, volumes, pitch values and master operands.
#pragma once

#include <string>

namespace music {

struct Editor;

// Whether the key (one character, compared in upper case) is an edit key.
bool isEditKey(const std::string& key);

// Applies an edit key of this pass to the current track; other keys are left alone.
void editingKeys(Editor& editor);

} // namespace music

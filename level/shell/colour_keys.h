// The picture editor's colour keys: copy a colour, paste it, and a gradient between two.
#pragma once

#include "level/controls/editor.h"

namespace level {

// CurrentColour of the picture being edited (word 26, or 40 for the tile set).
int currentPictureColour(const EditorState& state);

// "C": the current colour's base R, G, B into ColourClipboard.
void copyCurrentColour(Editor& editor);
// "P": the current colour becomes ColourClipboard in both palettes.
void pasteCurrentColour(Editor& editor);
// "I": every colour strictly between the two gets each component interpolated linearly from
// theirs and rounded, and a component that is 3 modulo 4 is raised by one, in both palettes.
// The two end colours keep what the user gave them.
void makeGradient(LevelData& data, int firstColour, int lastColour);

} // namespace level

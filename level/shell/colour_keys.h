// The keys the picture editor takes from the global step: copy a colour, paste it, a
// gradient between two, and the tile-set selection into the tile clipboard.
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

// "C", "P" and "I" as above (the gradient from the colour marked with the right button), and
// "Z" while the tile set is edited: the tiles under the selection become the tile clipboard,
// to be pasted into the map by the tile modes. The key is upper-cased.
void pictureEditorKeys(Editor& editor, char key);

} // namespace level

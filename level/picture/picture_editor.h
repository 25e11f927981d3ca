// Mode 6, the picture editor: painting the level's background (layer 11, colours 64..127)
// and tile set (layer 12, colours 128..191) in a zoomable window.
#pragma once

#include "level/controls/editor.h"

namespace level {

// Everything the mode does with this pass's input: view output, zoom, arrows, tools,
// selection, colours, clipboard, undo and the grid.
void pictureEditorInput(Editor& editor);
// The mode's screen, from the state the input step keeps.
void drawPictureEditor(Editor& editor);

} // namespace level

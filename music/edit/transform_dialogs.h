// The dialogs of the run transforms: quantize (state 20), note transpose (state 21) and
// measure time transpose (state 22).
#pragma once

namespace music {

struct Editor;

void quantizeHandler(Editor& editor);
void quantizePainter(Editor& editor);
// The quantize dialog's precision list has the focus.
bool quantizeListFocused(const Editor& editor);
void noteTransposeHandler(Editor& editor);
void noteTransposePainter(Editor& editor);
void moveBlockHandler(Editor& editor);
void moveBlockPainter(Editor& editor);

} // namespace music

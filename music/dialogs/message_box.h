// The message boxes of dialog states 1, 2, 3 and 13: one message and an OK button.
#pragma once

namespace music {

struct Editor;

void messageBoxHandler(Editor& editor);
void messageBoxPainter(Editor& editor);

} // namespace music

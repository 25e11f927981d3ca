// The message boxes of dialog states 1, 2, 3 and 13: one message and an OK button.
#pragma once

#include <string>

namespace music {

struct Editor;

// The message of a message state; empty for any other state.
std::string messageText(int state);

void messageBoxHandler(Editor& editor);
void messageBoxPainter(Editor& editor);

// Fills editor.dialogs[1, 2, 3, 13] with the message box's handler and painter.
void registerMessageBoxes(Editor& editor);

} // namespace music

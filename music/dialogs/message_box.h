// The message boxes (the *Message dialog states): one message and an OK button.
#pragma once

#include <string>

namespace music {

struct Editor;

void messageBoxHandler(Editor& editor);
void messageBoxPainter(Editor& editor);
// The box of the message states with any message: a dialog that must report something while it
// is open runs messageBoxHandler and draws this, and the box closes it.
void DrawMessageBox(Editor& editor, const std::string& message);

} // namespace music

// The yes/no/cancel questions: "Do you want to save?", "The file already exists. Overwrite?"
// and "Do you want to play and test CXE?".
#pragma once

namespace music {

struct Editor;

enum PromptAnswer { NoAnswer = 0, YesAnswer = 1, NoButtonAnswer = 2, CancelAnswer = 3 };

void promptHandler(Editor& editor);
void promptPainter(Editor& editor);

// What an answer does, for the open prompt state: the next state, the pending action, and
// the shell's save or CXE player that YES asks for (ShellRequest).
void answerPrompt(Editor& editor, int answer);

} // namespace music

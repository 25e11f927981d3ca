// The yes/no/cancel prompts: "Do you want to save?" (state 4), "The file already exists.
// Overwrite?" (5) and "Do you want to play and test CXE?" (6).
#pragma once

namespace music {

struct Editor;

enum PromptAnswer { NoAnswer = 0, YesAnswer = 1, NoButtonAnswer = 2, CancelAnswer = 3 };

void promptHandler(Editor& editor);
void promptPainter(Editor& editor);

// What an answer does, for the open prompt state: the next state, the pending action, and
// the save or the CXE player that YES starts.
void answerPrompt(Editor& editor, int answer);

} // namespace music

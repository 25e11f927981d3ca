// The music editor's pass loop and what it dispatches.
#pragma once

namespace music {

struct Editor;

// One pass of the main loop, steps 1..14. Returns false when the loop is to be left.
bool runPass(Editor& editor);
// Step 5: the open state's handler, then the painter of the state open after it.
void dispatchDialog(Editor& editor);
// Step 6: runs the pending action when no dialog is open.
void runPendingAction(Editor& editor);

} // namespace music

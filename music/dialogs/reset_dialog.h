// Clearing the dialog state block when a dialog closes.
#pragma once

namespace music {

struct Editor;

// Every dialog text becomes empty and every dialog word 0.
void ResetDialog(Editor& editor);

} // namespace music

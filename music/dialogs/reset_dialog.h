// Clearing the dialog state block when a dialog closes.
#pragma once

namespace music {

struct Editor;

// Every dialog text becomes empty and every control and dialog field 0; the pass counter
// goes on.
void ResetDialog(Editor& editor);

} // namespace music

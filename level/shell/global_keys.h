// Step 3 of the pass: the keys and toolbar clicks that work in every mode.
#pragma once

#include "level/controls/editor.h"
#include "level/shell/shell_state.h"

namespace level {

constexpr std::string_view UnsavedNotice = "Changes not saved: Esc again to leave, F10 to save";

void runGlobalKeys(Editor& editor, Shell& shell);

// Esc or the exit button. With unsaved changes the first request only warns; a second one
// within LeaveConfirmPasses leaves. The settings file is written before leaving; when that
// fails the message is shown instead, and a second request leaves without it.
void requestExit(Editor& editor, Shell& shell);

// F10: everything saved; a failed write is shown as a notice and the editor keeps running.
void saveFromKey(Editor& editor);

} // namespace level

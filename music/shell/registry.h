// Hands every dialog state and main-screen routine of this build to the shell.
#pragma once

namespace music {

struct Editor;

void registerEditorParts(Editor& editor);

} // namespace music

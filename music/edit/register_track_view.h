// Hands the track view's main-screen routines and its paste dialogs to the shell.
#pragma once

namespace music {

struct Editor;

void registerTrackView(Editor& editor);

} // namespace music

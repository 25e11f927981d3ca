// The music editor's recovery copy: the project's CAS bytes, the name it was opened or saved
// as and the folder it was in, kept while the project is modified and offered at the next start
// in the same game folder.
#pragma once

#include <string>
#include <vector>

#include "kit/recovery/recovery_copy.h"

namespace music {

struct Editor;

// At start, in the game folder, before the command line changes folders.
void startRecovery();
// Before the main screen: a copy found is offered ("Restore it? (Y/N)"); one that cannot be
// restored is set aside with a message.
void offerRecovery(Editor& editor);
// What the copy holds: the project's CAS bytes, its name, its folder and the view.
std::vector<kit::recovery::CopiedFile> recoveryFiles(const Editor& editor);
// Once per pass.
void keepRecoveryCopy(Editor& editor);
// A message of the start shown the way the recovery messages are: on standard error and in a
// box until a key or a click (the starter game made where no game was).
void showStartNotice(Editor& editor, const std::string& message);
// Leaving on purpose: the copy goes.
void leaveRecovery();

} // namespace music

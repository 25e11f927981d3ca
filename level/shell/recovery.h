// The level editor's recovery copy: everything a save would write for the current world and
// level, and ZONEEDIT.INI, kept while there are unsaved changes and offered at the next start
// in the same game folder.
#pragma once

#include <string>
#include <vector>

#include "kit/recovery/recovery_copy.h"

namespace level {

struct Editor;

// At start, in the game folder.
void startRecovery();
// After the start-up data is loaded: a copy found is offered ("Restore it? (Y/N)") and, taken,
// loaded in its place as unsaved work; one that cannot be restored is set aside with a message.
// False after a fatal error while loading the copy.
bool offerRecovery(Editor& editor);
// What the copy holds: the files a save would write and ZONEEDIT.INI.
std::vector<kit::recovery::CopiedFile> recoveryFiles(const Editor& editor);
// Once per pass.
void keepRecoveryCopy(Editor& editor);
// A message of the start shown the way the recovery messages are: on standard error and in a
// box until a key or a click (the starter game made where no game was).
void showStartNotice(const Editor& editor, const std::string& message);
// Leaving on purpose: the copy goes.
void leaveRecovery();

} // namespace level

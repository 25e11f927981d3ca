// Where recovery copies live: $XDG_STATE_HOME/velora/recovery/ (by default
// ~/.local/state/velora/recovery/), one folder per game folder, never inside the game folder.
// Each running program holds one numbered slot of its folder, locked for as long as it runs,
// so that two programs, or two instances on one game folder, never write the same copy.
#pragma once

#include <filesystem>
#include <string>

namespace kit::recovery {

// The recovery root from the environment; empty when neither XDG_STATE_HOME nor HOME is set.
std::filesystem::path recoveryRoot();

// The folder of a game folder (an absolute path): its last part, made safe for a file name,
// and a hash of the whole path, so that folders of the same name never share one.
std::filesystem::path gameRecoveryFolder(const std::filesystem::path& root,
                                         const std::string& gameFolder);

struct Slot {
    std::filesystem::path copy; // the copy's file; may not exist
    int lock = -1;              // the descriptor that holds the slot's lock
};

// Creates the folder (recording the game folder's path inside it) and takes the first slot of
// `program` that no running process holds. False when there is none or the folder cannot be
// made: the program then keeps no copies.
bool takeSlot(const std::filesystem::path& folder, const std::string& gameFolder,
              const std::string& program, Slot& slot);

// Lets the slot go (the lock ends with the process anyway).
void releaseSlot(Slot& slot);

} // namespace kit::recovery

// The recovery copy of one running program: found and offered at start, kept up to date while
// there are unsaved changes, removed when the work is saved or left on purpose. A crash, a
// kill or a power cut leaves it; SIGTERM, SIGHUP and SIGINT write it at once and then end the
// program, so that a closed desktop session keeps the work.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/recovery/recovery_copy.h"
#include "kit/recovery/recovery_place.h"
#include "kit/recovery/recovery_writer.h"

namespace kit::recovery {

// Passes between two looks at the work while it has unsaved changes: 10 s of a window run,
// counted in passes so that a headless run is exact.
constexpr int CopyInterval = 700;

enum class Found { Nothing, Copy, SetAside };

struct Keeper {
    std::string program, version, game;
    Slot slot;
    std::unique_ptr<CopyWriter> writer;
    bool copyKept = false; // a copy of this run's unsaved work is (or is being) written
    int passesSinceLook = 0;
    std::vector<CopiedFile> lastFiles;
};

// Takes a slot for the program in the game folder (an absolute path) and installs the signal
// handlers. Without a slot (no home, no free slot) the keeper does nothing, quietly.
void startKeeper(Keeper& keeper, const std::string& program, const std::string& version,
                 const std::string& gameFolder);

// The program's one keeper (signals and the slot's lock are the process's), started for the
// game folder it runs in, as this build's version.
Keeper& processKeeper();
void startProcessKeeper(const std::string& program);

// What the slot holds from an earlier run. A copy that is damaged, of another version, of
// another program or for another folder is set aside (renamed beside it with ".set-aside"), and
// `message` says why; a copy to offer is in `copy`.
Found findCopy(Keeper& keeper, RecoveryCopy& copy, std::string& message);

// "YYYY-MM-DD HH:MM" in local time.
std::string copyTime(int64_t secondsSinceEpoch);

// The copy goes, and the writer has finished before this returns: the offer declined, or
// the program left on purpose (the exit question answered, a second Esc).
void removeCopy(Keeper& keeper);
// The offer taken: the copy stays until the work is saved.
void restoredCopy(Keeper& keeper);

// Once per pass. While there are unsaved changes, every CopyInterval passes `take` gives the
// files of the work, which are written (on the writer's thread) when they differ from the last
// copy; without unsaved changes (saved, or undone) the copy goes. A signal that asks the
// program to end is answered here: the copy written at once, then the process ends.
void keepCopy(Keeper& keeper, bool unsaved, const std::function<std::vector<CopiedFile>()>& take);

// Waits for the writer (tests).
void settleKeeper(Keeper& keeper);

} // namespace kit::recovery

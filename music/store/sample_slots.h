// Filling the 16 sound slots of a project: WAV files by name, or the silent placeholder.
#pragma once

#include <string>
#include <string_view>

#include "music/cxe/cxe_format.h"
#include "music/store/store_result.h"
#include "music/store/track_store.h"

namespace music {

constexpr char BlankFileMissingText[] = "Blank file missing";
constexpr char PlaceholderFile[] = "BLANK";
constexpr long PlaceholderOffset = 1; // the placeholder sound is bytes 1..320 of BLANK
constexpr long PlaceholderLength = 320;
constexpr int MaxSampleNameLength = 12; // the width of a name in CAS and CXE files

// Loads the placeholder from BLANK in the start-up directory (DOS form, ending in "\") into
// slot `slot` (1..16). False when it cannot be loaded.
bool loadPlaceholder(std::string_view startupDirectory, int slot);
// Placeholders into slots 1..16; Fatal with BlankFileMissingText when one cannot be loaded.
StoreResult LoadPlaceholders(std::string_view startupDirectory);

// The file dialog's "Load WAV File for Track #": loads the WAV into sound slot `track`
// (1..16). On success sets SampleNames[track - 1] and Modified. Returns false, with slot and
// name unchanged, when the file cannot be loaded or its name could not be stored in a project
// file (not a plain file name, or longer than 12 characters); the caller then opens the
// message "File not found or bad format".
bool LoadSampleForTrack(TrackStore& store, int track, const std::string& name);

// What a named sample that cannot be loaded does. At start-up it ends the program (End). Once
// the editor runs no work may be lost (KeepName): the slot keeps what it holds (the
// placeholder after New project) and the name stays in the project, so a save keeps it.
enum class MissingSamples { End, KeepName };

// Loads every named sample i into slot i + 1. A refused name fails as a missing file. End:
// the first failure stops with Fatal and the kit's text ("Unable to open file"). KeepName:
// every other sample is still loaded, and a failure gives FileNotFound ("File not found or bad
// format").
StoreResult LoadProjectSamples(const TrackStore& store,
                               MissingSamples missing = MissingSamples::End);

} // namespace music

// Make CXE File: merges the 17 tracks into the bytecode of a CXE file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "music/store/store_result.h"
#include "music/store/track_store.h"

namespace music {

// ProjectName cut before its first "." (a "." is appended when there is none) + ".CXE":
// "SONG.CAS" -> "SONG.CXE", "(UNTITLED)" -> "(UNTITLED).CXE".
std::string cxeNameFor(const std::string& projectName);

// The whole CXE file: header with the sample names, then the bytecode with its jumps filled
// in. False when the bytecode grew past MaxBytecodeSize. A jump to a measure number that no
// measure break received goes to bytecode offset 0.
bool compileCxeBytes(const TrackStore& store, std::vector<uint8_t>& file);

// Saves the project under projectName (SaveProject), then writes cxeName (a DOS path).
// The caller stops playback first. Results: whatever the save reported when it failed
// (InvalidFile; no CXE is made from a project that could not be saved), InvalidFile for an
// empty or "(UNTITLED).CXE" name or a file that cannot be written, CxeTooLarge past
// 192000 bytecode bytes. A CXE that is not completed leaves any earlier file of that name
// as it was.
StoreResult CompileCxe(TrackStore& store, const std::string& projectName,
                       const std::string& cxeName);

} // namespace music

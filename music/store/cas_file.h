// CAS project files: the whole project, record for record as held in the track store.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "music/store/sample_slots.h"
#include "music/store/store_result.h"
#include "music/store/track_store.h"

namespace music {

constexpr char CasMagic[] = "VLTrack\xFE"; // the first 8 bytes of the file
constexpr int CasMagicSize = 8;
constexpr int CasHeaderSize = 275;
constexpr int CasDescriptionOffset = 200;
constexpr int CasDescriptionSize = 40;
constexpr int CasTickSignatureOffset = 240;
constexpr int CasCountsOffset = 241;

// The bytes SaveProject writes: the 275-byte header, then the records of tracks 0..16.
std::vector<uint8_t> casBytes(const TrackStore& store);

// Fills the store's names, description, tick signature, counts and records from the bytes of
// a CAS file; Done or InvalidFile. Bad magic, a header cut short, a count below 0 or above
// 8000, or fewer record bytes than the counts call for are InvalidFile, and the store is then
// left as clearProject leaves it. Loads no samples and does not normalize.
StoreOutcome readCasBytes(TrackStore& store, std::span<const uint8_t> bytes);

// readCasBytes on the file at a host path (a tool's argument): FileNotFound when it cannot be
// read, else as readCasBytes. Bytes past the largest project are not read.
StoreOutcome readCasHostFile(TrackStore& store, const std::string& path);

// Saves under `name` (upper-cased, outer blanks removed; a DOS path). "(UNTITLED)" or an empty
// name is InvalidFile and writes nothing. The file is overwritten from offset 0 and never
// shortened, so the bytes of an older, longer project stay behind the new records. A save that
// cannot be completed leaves the old file as it was, keeps Modified and is InvalidFile.
// On success: Modified cleared, ProjectName = the upper-cased name.
StoreResult SaveProject(TrackStore& store, const std::string& name);

// Opens `name` (a DOS path, relative to the current directory) into the store. The caller
// does the rest of New project first: stop playback and load the placeholder samples; this
// empties the store itself (clearProject). Results: FileNotFound when there is no such file,
// InvalidFile for a file that is not a whole CAS file (the project stays empty), Fatal with
// the kit's text when a named sample cannot be loaded. On success: ProjectName = name as
// given, current track 1, track 1 normalized (which rebuilds the MeasureIndex), Modified clear.
// With MissingSamples::KeepName a sample that cannot be loaded leaves the project open as on
// success, its name kept, and the result is FileNotFound.
StoreResult OpenProject(TrackStore& store, const std::string& name,
                        MissingSamples missing = MissingSamples::End);

} // namespace music

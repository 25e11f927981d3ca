// The open project of the music editor: 17 tracks of 8-byte events plus project values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "music/store/track_event.h"

namespace music {

constexpr int TrackCount = 17; // 0 = MasterTrack, 1..16 note tracks
constexpr int MasterTrack = 0;
constexpr int MaxEvents = 8000;
constexpr int EventSize = 8;
constexpr int TrackPageSize = MaxEvents * EventSize; // 64000
constexpr int MaxMeasureBreaks = 256;
constexpr int SampleSlots = 16;
constexpr int MaxTime = 0xFFFFFF;
constexpr char UntitledName[] = "(UNTITLED)"; // ProjectName and Description of a new project

using TrackPage = std::array<uint8_t, TrackPageSize>;

// The slots past eventCount are always zero: inserts shift into the first of them, deletes
// zero what they free, and no edit writes past the last event.
struct Track {
    TrackPage page{};
    int eventCount = 0;
};

struct UndoSnapshot {
    TrackPage page{};
    int eventCount = 0;
    int trackPlusOne = 0; // 0 = no snapshot
};

struct Clipboard {
    TrackPage page{};
    int clipCount = 0;
    int clipSource = 0;
};

struct TrackStore {
    std::array<Track, TrackCount> tracks{};
    // MeasureIndex[m][t]: index in track t of the first event at or after measure break m.
    std::array<std::array<uint16_t, TrackCount>, MaxMeasureBreaks> measureIndex{};
    // Measure breaks found when the table was last built. Only the first MaxMeasureBreaks of
    // them have rows; a paste can bring in more, so this may exceed MaxMeasureBreaks.
    int measureCount = 0;
    int tickSignature = 256; // 1..256
    std::array<std::string, SampleSlots> sampleNames{};
    std::string description = "(UNTITLED)";
    std::string projectName = "(UNTITLED)";
    bool modified = false;
    // Counts the times the store was emptied for another project (New, Open, a restore), so
    // that an edit history knows a project from an edit of it.
    int projectsOpened = 0;
    int currentTrack = 1;
    Clipboard clipboard;
    UndoSnapshot undo;
};

// Field access on record i of track t.
uint32_t eventTime(const TrackStore& store, int track, int index);
void setEventTime(TrackStore& store, int track, int index, uint32_t time);  // keeps low 24 bits
uint8_t eventByte(const TrackStore& store, int track, int index, int byte); // byte 3..7
void setEventByte(TrackStore& store, int track, int index, int byte, uint8_t value);
TrackEvent readEvent(const TrackStore& store, int track, int index);
void writeEvent(TrackStore& store, int track, int index, const TrackEvent& event);
void readEventBytes(const uint8_t* record, TrackEvent& event);
void writeEventBytes(uint8_t* record, const TrackEvent& event);

// Inserts before the first event at or after `time` (appends when there is none), so it
// precedes events of the same time. Takes no undo snapshot and does not normalize.
// Returns false and leaves the track unchanged when it already holds MaxEvents; the caller
// then replaces the key of the current pass by Enter ("\r"), which is what ends a running
// recording.
bool InsertEvent(TrackStore& store, int track, uint32_t time, uint8_t kind, uint8_t a, uint8_t b,
                 uint8_t c, uint8_t d);
// Sorts the track by time with the editor's quicksort, numbers the master track's measure
// breaks and rebuilds MeasureIndex. Records of equal time change places in the fixed order of
// that quicksort (5, 5 as A, B becomes B, A); playback and compilation depend on that order.
// Master breaks past the 256th get ordinals modulo 256 and no MeasureIndex row.
void NormalizeTrack(TrackStore& store, int track);

// The MeasureBreak events of the master track, counted one by one (the MeasureIndex table
// only knows them as of the last NormalizeTrack).
int measureBreakCount(const TrackStore& store);

// The store's part of New project: empties the 17 pages and counts, MeasureIndex,
// measureCount and the sample names, sets ProjectName and Description to "(UNTITLED)" and
// clears Modified; counts projectsOpened up. TickSignature, the current track, the clipboard and
// the undo snapshot keep their values. Stopping playback, the placeholder samples and the views are
// the caller's.
void clearProject(TrackStore& store);

// Time text: measure, ":", tick in 3 digits, left-padded with "0" to 9 characters.
std::string timeToText(uint32_t time, int tickSignature);
// Reads "measure:tick" back: each part is read up to its first character that is not part of
// a decimal number ("3.6" is 3.6, "12ab" 12, "ab" 0) and rounded, halves to even; no colon
// means measures only. The time is clamped to 0..MaxTime.
uint32_t textToTime(const std::string& text, int tickSignature);

} // namespace music

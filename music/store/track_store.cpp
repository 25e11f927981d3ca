/*
 * Turns the 8-byte records of a track page into times, bytes and TrackEvent values and back, and
 * inserts, counts and clears events on top of that. The accessors find their bytes through one
 * address calculation that checks neither track nor index, so callers must keep both in range.
 * Reading and writing a whole event works on a bare pointer, so the same byte layout also serves
 * buffers outside a track.
 */
#include "music/store/track_store.h"

#include <cstring>

namespace music {

namespace {

// Index 3 gives byte 24 of the page. The index is not held below eventCount, because InsertEvent
// needs the address just past the last event.
uint8_t* record(TrackStore& store, int track, int index) {
    return store.tracks[size_t(track)].page.data() + size_t(index) * EventSize;
}

const uint8_t* record(const TrackStore& store, int track, int index) {
    return store.tracks[size_t(track)].page.data() + size_t(index) * EventSize;
}

} // namespace

uint32_t eventTime(const TrackStore& store, int track, int index) {
    const uint8_t* bytes = record(store, track, index);
    // The lowest byte comes first: 10, 3, 0 reads as 10 + 3 * 256 = 778.
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16;
}

// The record stays at its index, so a changed time can leave the track out of order until
// NormalizeTrack sorts it.
void setEventTime(TrackStore& store, int track, int index, uint32_t time) {
    uint8_t* bytes = record(store, track, index);
    bytes[0] = uint8_t(time);
    bytes[1] = uint8_t(time >> 8);
    bytes[2] = uint8_t(time >> 16);
}

uint8_t eventByte(const TrackStore& store, int track, int index, int byte) {
    return record(store, track, index)[byte];
}

void setEventByte(TrackStore& store, int track, int index, int byte, uint8_t value) {
    record(store, track, index)[byte] = value;
}

void readEventBytes(const uint8_t* bytes, TrackEvent& event) {
    event.time = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16;
    event.kind = bytes[3];
    event.a = bytes[4];
    event.b = bytes[5];
    event.c = bytes[6];
    event.d = bytes[7];
}

void writeEventBytes(uint8_t* bytes, const TrackEvent& event) {
    bytes[0] = uint8_t(event.time);
    bytes[1] = uint8_t(event.time >> 8);
    bytes[2] = uint8_t(event.time >> 16);
    bytes[3] = event.kind;
    bytes[4] = event.a;
    bytes[5] = event.b;
    bytes[6] = event.c;
    bytes[7] = event.d;
}

TrackEvent readEvent(const TrackStore& store, int track, int index) {
    TrackEvent event;
    readEventBytes(record(store, track, index), event);
    return event;
}

void writeEvent(TrackStore& store, int track, int index, const TrackEvent& event) {
    writeEventBytes(record(store, track, index), event);
}

bool InsertEvent(TrackStore& store, int track, uint32_t time, uint8_t kind, uint8_t a, uint8_t b,
                 uint8_t c, uint8_t d) {
    Track& target = store.tracks[size_t(track)];
    if (target.eventCount >= MaxEvents) return false;
    // Unmasked, 0x1000005 would pass every stored time and be appended, yet be stored as 5.
    time &= MaxTime; // compare with the time as it will be stored
    const int oldCount = target.eventCount;
    int index = 0;
    while (index < oldCount && eventTime(store, track, index) < time) ++index;
    // The ranges overlap, hence memmove. Inserting 9 into 5, 9, 9 stops at index 1 and shifts two
    // records, 16 bytes; an append shifts none.
    std::memmove(record(store, track, index + 1), record(store, track, index),
                 size_t(oldCount - index) * EventSize);
    writeEvent(store, track, index, TrackEvent{time, kind, a, b, c, d});
    target.eventCount = oldCount + 1;
    return true;
}

int measureBreakCount(const TrackStore& store) {
    int breaks = 0;
    for (int index = 0; index < store.tracks[MasterTrack].eventCount; ++index)
        if (eventByte(store, MasterTrack, index, 3) == MeasureBreak) ++breaks;
    return breaks;
}

void clearProject(TrackStore& store) {
    for (Track& track : store.tracks) {
        // Slots past a track's events are zero already (every edit keeps them so), so only
        // the used ones need clearing: opening a small project does not clear 1 MB.
        std::memset(track.page.data(), 0, size_t(track.eventCount) * EventSize);
        // Reset only after the memset, which takes its length from this count.
        track.eventCount = 0;
    }
    // One assignment clears the table as a block; a loop over its 256 rows costs more than
    // all the pages' clearing in the instrumented (fuzz) build.
    store.measureIndex = {};
    store.measureCount = 0;
    for (std::string& name : store.sampleNames) name.clear();
    store.projectName = UntitledName;
    store.description = UntitledName;
    store.modified = false;
    ++store.projectsOpened;
}

} // namespace music

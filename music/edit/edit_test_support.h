// Test helpers of the track editing: an editor with tracks filled from short event tables.
#pragma once

#include <initializer_list>
#include <memory>

#include "music/state/editor.h"
#include "music/state/test_screen.h"

namespace music::testing {

// Appends events to a track as they are given (callers give them in time order).
inline void addEvents(TrackStore& store, int track, std::initializer_list<TrackEvent> events) {
    for (const TrackEvent& event : events) {
        writeEvent(store, track, store.tracks[size_t(track)].eventCount, event);
        ++store.tracks[size_t(track)].eventCount;
    }
}

// `count` notes at times 0, step, 2 step ...; operand A holds the index (mod 256) to tell
// them apart.
inline void addNotes(TrackStore& store, int track, int count, uint32_t step = 10) {
    for (int i = 0; i < count; ++i)
        writeEvent(store, track, store.tracks[size_t(track)].eventCount + i,
                   {uint32_t(i) * step, PlayNote, uint8_t(i), 0, 24, 0});
    store.tracks[size_t(track)].eventCount += count;
}

inline bool slotIsZero(const TrackStore& store, int track, int index) {
    for (int byte = 0; byte < EventSize; ++byte)
        if (store.tracks[size_t(track)].page[size_t(index) * EventSize + size_t(byte)] != 0)
            return false;
    return true;
}

} // namespace music::testing

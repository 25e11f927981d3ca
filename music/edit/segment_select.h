// Choosing a track's selection by a range of times, for the select segment dialog.
#pragma once

#include <cstdint>

namespace music {

struct TrackStore;

struct EventRun {
    int first = -1; // -1 when no event lies in the range
    int last = -1;
};

// The first and the last index of track t whose time lies in from..to (inclusive), found in
// one scan of the track in order.
EventRun eventsInTimeRange(const TrackStore& store, int track, uint32_t from, uint32_t to);

} // namespace music

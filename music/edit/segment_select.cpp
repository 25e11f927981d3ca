/*
 * Scans one track from start to end and keeps the first and last event whose time lies between two
 * bounds.
 */
#include "music/edit/segment_select.h"

#include "music/store/track_store.h"

namespace music {

EventRun eventsInTimeRange(const TrackStore& store, int track, uint32_t from, uint32_t to) {
    EventRun run;
    const int count = store.tracks[size_t(track)].eventCount;
    for (int i = 0; i < count; ++i) {
        const uint32_t time = eventTime(store, track, i);
        // With from above to, this skips every event.
        if (time < from || time > to) continue;
        if (run.first < 0) run.first = i;
        run.last = i;
    }
    return run;
}

} // namespace music

#include "music/record/step_notes.h"

#include <algorithm>

namespace music {

bool appendStepNote(TrackStore& store, int track, const TrackEvent& note) {
    Track& page = store.tracks[size_t(track)];
    if (page.eventCount >= MaxEvents) return false;
    writeEvent(store, track, page.eventCount, note);
    ++page.eventCount;
    return true;
}

bool stepTakeHasNotes(const TrackStore& store, int track) {
    // The undo record may belong to another track (the track field can change during a
    // take); its count says nothing about this one then.
    return store.undo.trackPlusOne == track + 1 &&
           store.tracks[size_t(track)].eventCount > store.undo.eventCount;
}

bool undoLastStepNote(TrackStore& store, int track, uint32_t& time) {
    if (!stepTakeHasNotes(store, track)) return false;
    Track& page = store.tracks[size_t(track)];
    --page.eventCount;
    time = eventTime(store, track, page.eventCount);
    writeEvent(store, track, page.eventCount, TrackEvent{});
    return true;
}

bool undoAllStepNotes(TrackStore& store, int track) {
    if (!stepTakeHasNotes(store, track)) return false;
    Track& page = store.tracks[size_t(track)];
    page.page = store.undo.page;
    page.eventCount = store.undo.eventCount;
    return true;
}

} // namespace music

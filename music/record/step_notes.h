// Notes of a step-recording take: appended after a track's last event without moving any
// other event, taken back one by one or all at once, sorted once when the take ends. The
// store's undo record is the start of the take.
#pragma once

#include <cstdint>

#include "music/store/track_store.h"

namespace music {

// Writes the note into the slot after the last event; false on a full track.
bool appendStepNote(TrackStore& store, int track, const TrackEvent& note);
// The track holds notes of a take that began with the undo record of this very track.
bool stepTakeHasNotes(const TrackStore& store, int track);
// Removes the last event of the take, zeroing its slot; returns its time through `time`.
bool undoLastStepNote(TrackStore& store, int track, uint32_t& time);
// Puts the track back as the take found it; the undo record stays, so the take can start
// again from the same point.
bool undoAllStepNotes(TrackStore& store, int track);

} // namespace music

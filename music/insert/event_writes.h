// What the insert dialogs write into a track: single events, a note with evenly spaced
// clones, ramps of volume or pitch, measure breaks. Each call takes the undo snapshot, sets
// Modified and sorts the track when it writes anything; a full track (8000 events) takes no
// more events, and what does not fit is dropped without a message.
#pragma once

#include <cstdint>
#include <vector>

#include "music/store/track_store.h"

namespace music {

// Ramp codes: 0 = SetAllVolume on the master track (value in A); 1..16 = ChannelVolume for
// voice code - 1 (value in B); 17..32 = PitchBend for voice code - 17 (value in B low byte,
// C high byte).
constexpr int MasterVolumeRamp = 0;
constexpr int ChannelVolumeRamp = 1;
constexpr int PitchBendRamp = 17;

struct RampPoint {
    uint32_t time = 0;
    int value = 0;
};

// The events of a ramp from (timeA, valueA) to (timeB, valueB), in writing order. Equal
// times or equal values give the one point (timeA, valueA). With fewer ticks than value
// steps there is one point per tick from timeA to timeB (none when timeA is after timeB);
// otherwise one point per value step, spread over the time (running backwards in time when
// timeA is after timeB). Running values and times accumulate in double precision and are
// rounded to the nearest integer, halves to even.
std::vector<RampPoint> rampPoints(uint32_t timeA, int valueA, uint32_t timeB, int valueB);
TrackEvent rampEvent(int code, const RampPoint& point);

// Returns the number of events written.
int writeRamp(TrackStore& store, int track, const RampPoint& from, const RampPoint& to, int code);
// The note at its own time and, for k = 1..clones, at each time `increment` after the one
// before, held below TickSignature x 65536.
int writeNoteWithClones(TrackStore& store, int track, const TrackEvent& note, int clones,
                        uint32_t increment);
bool writeSingleEvent(TrackStore& store, int track, const TrackEvent& event);
// Nothing is written while the master track holds MaxMeasureBreaks breaks.
bool writeMeasureBreak(TrackStore& store, uint32_t time);

} // namespace music

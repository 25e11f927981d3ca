/*
 * Turns the insert dialogs' values into track events. Each write passes through beginWrite, which
 * refuses a full track and otherwise takes the undo snapshot before the first change; then events
 * are inserted until one is refused or none is left, and one NormalizeTrack ends the write. Ramps
 * are first worked out as points by rampPoints, and rampEvent makes each point the event its code
 * asks for.
 */
#include "music/insert/event_writes.h"

#include <cmath>
#include <cstdlib>

#include "music/edit/clipboard_undo.h"

namespace music {

namespace {

bool trackFull(const TrackStore& store, int track) {
    return store.tracks[size_t(track)].eventCount >= MaxEvents;
}

// The undo snapshot is only replaced when something will really be written, so a refused
// write keeps the user's previous undo.
bool beginWrite(TrackStore& store, int track) {
    if (trackFull(store, track)) return false;
    TakeUndo(store, track);
    store.modified = true;
    return true;
}

bool insert(TrackStore& store, int track, const TrackEvent& event) {
    return InsertEvent(store, track, event.time, event.kind, event.a, event.b, event.c, event.d);
}

uint32_t roundedTime(double time) {
    // A negative double has no defined conversion to uint32_t, so it is held at 0 first.
    return uint32_t(std::max(std::nearbyint(time), 0.0));
}

} // namespace

std::vector<RampPoint> rampPoints(uint32_t timeA, int valueA, uint32_t timeB, int valueB) {
    std::vector<RampPoint> points;
    // This also keeps both divisions below from dividing by zero.
    if (timeA == timeB || valueA == valueB) {
        points.push_back({timeA, valueA});
        return points;
    }
    // Signed 64-bit differences let a ramp that runs backwards have a negative length instead of
    // wrapping.
    const int64_t dv = int64_t(valueB) - valueA;
    const int64_t dt = int64_t(timeB) - int64_t(timeA);
    // From (0, 0) to (2, 5) the step is 2.5, giving values 0, 2 and 5 at ticks 0, 1 and 2, as 2.5
    // rounds to the even 2.
    if (std::llabs(dt) < std::llabs(dv)) {
        const double step = double(dv) / double(dt);
        double value = valueA;
        for (int64_t time = timeA; time <= int64_t(timeB); ++time, value += step)
            points.push_back({uint32_t(time), int(std::nearbyint(value))});
        return points;
    }
    // From (0, 10) to (100, 14) there are 4 steps of 25 ticks, so the values 10 to 14 fall at 0,
    // 25, 50, 75 and 100.
    const int64_t steps = std::llabs(dv);
    const int direction = dv > 0 ? 1 : -1;
    const double step = double(dt) / double(steps);
    double time = timeA;
    for (int64_t k = 0; k <= steps; ++k, time += step)
        points.push_back({roundedTime(time), valueA + int(k) * direction});
    return points;
}

// Code 16 is the volume of voice 15 and code 17 the pitch bend of voice 0, so the tests go from
// the lowest code up.
TrackEvent rampEvent(int code, const RampPoint& point) {
    TrackEvent event;
    event.time = point.time;
    const auto value = uint16_t(point.value);
    if (code == MasterVolumeRamp) {
        event.kind = SetAllVolume;
        event.setMasterValue(uint8_t(value));
    } else if (code < PitchBendRamp) {
        event.kind = ChannelVolume;
        event.setChannel(uint8_t(code - ChannelVolumeRamp));
        event.setVolume(uint8_t(value));
    } else {
        event.kind = PitchBend;
        event.setChannel(uint8_t(code - PitchBendRamp));
        event.setBendFrequency(value);
    }
    return event;
}

int writeRamp(TrackStore& store, int track, const RampPoint& from, const RampPoint& to, int code) {
    const std::vector<RampPoint> points = rampPoints(from.time, from.value, to.time, to.value);
    // The points are worked out first, so an empty ramp leaves the undo snapshot and the modified
    // flag alone.
    if (points.empty() || !beginWrite(store, track)) return 0;
    int written = 0;
    for (const RampPoint& point : points) {
        if (!insert(store, track, rampEvent(code, point))) break;
        ++written;
    }
    NormalizeTrack(store, track);
    return written;
}

int writeNoteWithClones(TrackStore& store, int track, const TrackEvent& note, int clones,
                        uint32_t increment) {
    if (!beginWrite(store, track)) return 0;
    const uint32_t latest = uint32_t(store.tickSignature) * 65536u - 1u;
    TrackEvent event = note;
    int written = 0;
    for (int k = 0; k <= clones; ++k) {
        // Clones that would pass the last tick all land on it; with a tickSignature of 4 that is
        // 262143.
        if (k > 0) event.time = std::min(event.time + increment, latest);
        if (!insert(store, track, event)) break;
        ++written;
    }
    NormalizeTrack(store, track);
    return written;
}

bool writeSingleEvent(TrackStore& store, int track, const TrackEvent& event) {
    if (!beginWrite(store, track)) return false;
    insert(store, track, event);
    NormalizeTrack(store, track);
    return true;
}

bool writeMeasureBreak(TrackStore& store, uint32_t time) {
    if (measureBreakCount(store) >= MaxMeasureBreaks) return false;
    return writeSingleEvent(store, MasterTrack, {time, MeasureBreak, 0, 0, 0, 0});
}

} // namespace music

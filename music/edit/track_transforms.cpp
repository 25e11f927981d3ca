#include "music/edit/track_transforms.h"

#include <algorithm>

#include "music/dialogs/time_text.h"
#include "music/edit/clipboard_undo.h"
#include "music/store/track_store.h"

namespace music {

namespace {

constexpr int LowestNote = 0, HighestNote = 30;

struct Run {
    int lo = 0, hi = -1; // empty when hi < lo
};

// Events min(a, b)..max(a, b), cut at the last event: the slots after it hold no events, and
// writing into them would leave stale records behind the track's end.
Run runOf(const TrackStore& store, int track, int a, int b) {
    const int count = store.tracks[size_t(track)].eventCount;
    return {std::max(std::min(a, b), 0), std::min(std::max(a, b), count - 1)};
}

} // namespace

int quantizeGrid(int tickSignature, int precision) {
    return tickSignature >> std::clamp(precision, 0, MaxPrecision);
}

uint32_t quantizedTime(uint32_t time, int grid, int64_t lastTime) {
    const uint32_t step = uint32_t(grid);
    const uint32_t remainder = time % step;
    if (remainder <= step / 2) return time - remainder;
    // Rounding the last ticks up would pass the last time a time text can show (and, with
    // TPM 256, wrap to 0 in 24 bits); such a time stops at that last time instead.
    const int64_t rounded = int64_t(time) + (step - remainder);
    return uint32_t(std::min(rounded, std::max<int64_t>(lastTime, time)));
}

void Quantize(TrackStore& store, int track, int precision, int a, int b) {
    const int grid = quantizeGrid(store.tickSignature, precision);
    if (grid <= 1) return;
    TakeUndo(store, track);
    store.modified = true;
    const int64_t lastTime = lastShownTime(store);
    const Run run = runOf(store, track, a, b);
    for (int i = run.lo; i <= run.hi; ++i) {
        const uint32_t time = eventTime(store, track, i);
        const uint32_t rounded = quantizedTime(time, grid, lastTime);
        if (rounded != time) setEventTime(store, track, i, rounded);
    }
    NormalizeTrack(store, track);
}

int transposedNote(int note, int steps) {
    int n = note + steps;
    if (n < -5) n += 36;
    if (n < LowestNote) n += 24;
    if (n > HighestNote) n -= 24;
    return n;
}

void TransposeNotes(TrackStore& store, int track, int steps, int a, int b) {
    if (store.tracks[size_t(track)].eventCount == 0) return;
    TakeUndo(store, track);
    store.modified = true;
    const int s = std::clamp(steps, -MaxTransposeSteps, MaxTransposeSteps);
    const Run run = runOf(store, track, a, b);
    for (int i = run.lo; i <= run.hi; ++i) {
        if (eventByte(store, track, i, KindByte) != PlayNote) continue;
        const int note = eventByte(store, track, i, NoteByte);
        setEventByte(store, track, i, NoteByte, uint8_t(transposedNote(note, s)));
    }
}

void MoveBlock(TrackStore& store, int track, const std::string& startText, int a, int b) {
    if (store.tracks[size_t(track)].eventCount == 0) return;
    TakeUndo(store, track);
    store.modified = true;
    const Run run = runOf(store, track, a, b);
    if (run.hi < run.lo) return;
    const int64_t start = ParseTime(store, startText);
    const int64_t lastTime = lastShownTime(store);
    const int64_t base = eventTime(store, track, run.lo);
    for (int i = run.lo; i <= run.hi; ++i) {
        const int64_t moved = int64_t(eventTime(store, track, i)) + start - base;
        setEventTime(store, track, i, uint32_t(std::clamp<int64_t>(moved, 0, lastTime)));
    }
    NormalizeTrack(store, track);
}

} // namespace music

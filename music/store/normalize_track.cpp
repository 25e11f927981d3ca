// NormalizeTrack: the editor's quicksort, measure-break ordinals and the MeasureIndex.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "music/store/track_store.h"

namespace music {

namespace {

struct Range {
    int lo;
    int hi;
};

// The ranges on the stack are disjoint and every two neighbours are separated by at least one
// record already in its final place, so there are never more than count + 1 of them.
constexpr int RangeStackSize = MaxEvents + 1;

void swapRecords(uint8_t* page, int first, int second) {
    uint8_t held[EventSize];
    std::memcpy(held, page + size_t(first) * EventSize, EventSize);
    std::memcpy(page + size_t(first) * EventSize, page + size_t(second) * EventSize, EventSize);
    std::memcpy(page + size_t(second) * EventSize, held, EventSize);
}

bool sortIfTimesDistinct(uint8_t* page, int count) {
    using Record = std::array<uint8_t, EventSize>;
    std::vector<Record> records(static_cast<size_t>(count));
    std::memcpy(records.data(), page, size_t(count) * EventSize);
    const auto timeOf = [](const Record& r) { return uint32_t(r[0] | r[1] << 8 | r[2] << 16); };
    std::sort(records.begin(), records.end(),
              [&](const Record& a, const Record& b) { return timeOf(a) < timeOf(b); });
    for (size_t i = 1; i < records.size(); ++i)
        if (timeOf(records[i - 1]) == timeOf(records[i])) return false;
    std::memcpy(page, records.data(), size_t(count) * EventSize);
    return true;
}

// The order of work decides where records of equal time end up, and playback and compiled
// files depend on it, so this must stay exactly as it is.
void sortTrack(TrackStore& store, int track) {
    uint8_t* page = store.tracks[size_t(track)].page.data();
    const auto time = [&](int index) { return eventTime(store, track, index); };
    const int count = store.tracks[size_t(track)].eventCount;
    if (count < 2) return;
    // When no two records share a time, every correct sort gives the same order, so a fast
    // one spares the quadratic scans this quicksort makes on nearly sorted tracks (a time key
    // on a full track). Only records of equal time need its exact order of work.
    if (sortIfTimesDistinct(page, count)) return;
    std::array<Range, RangeStackSize> stack;
    int depth = 0;
    stack[depth++] = {0, count - 1};
    while (depth > 0) {
        const Range range = stack[--depth];
        if (range.lo >= range.hi) continue;
        const uint32_t pivot = time(range.lo);
        int i = range.lo;
        int j = range.hi + 1;
        for (;;) {
            do --j;
            while (time(j) > pivot);
            do ++i;
            while (time(i) < pivot && i < range.hi);
            if (j <= i) break;
            swapRecords(page, i, j);
        }
        swapRecords(page, range.lo, j);
        stack[depth++] = {j + 1, range.hi};
        stack[depth++] = {range.lo, j - 1};
    }
}

void numberMeasureBreaks(TrackStore& store) {
    int ordinal = 0;
    for (int index = 0; index < store.tracks[MasterTrack].eventCount; ++index) {
        if (eventByte(store, MasterTrack, index, 3) != MeasureBreak) continue;
        setEventByte(store, MasterTrack, index, 4, uint8_t(ordinal)); // wraps past the 256th
        ++ordinal;
    }
}

// Entry (m, t) = first index of track t whose time >= the time of break m. The first index
// whose time reaches T is the first index whose running maximum reaches T, and running maxima
// never decrease, so a binary search finds it even in a track that is not (yet) sorted.
void rebuildMeasureIndex(TrackStore& store) {
    std::array<uint32_t, MaxMeasureBreaks> breakTimes;
    int found = 0;
    for (int index = 0; index < store.tracks[MasterTrack].eventCount; ++index) {
        if (eventByte(store, MasterTrack, index, 3) != MeasureBreak) continue;
        if (found < MaxMeasureBreaks)
            breakTimes[size_t(found)] = eventTime(store, MasterTrack, index);
        ++found;
    }
    store.measureCount = found;
    const int rows = std::min(found, MaxMeasureBreaks);
    std::array<uint32_t, MaxEvents> runningMax;
    for (int track = 0; track < TrackCount; ++track) {
        const int count = store.tracks[size_t(track)].eventCount;
        uint32_t highest = 0;
        for (int index = 0; index < count; ++index) {
            highest = std::max(highest, eventTime(store, track, index));
            runningMax[size_t(index)] = highest;
        }
        for (int m = 0; m < rows; ++m) {
            const auto first = std::lower_bound(runningMax.begin(), runningMax.begin() + count,
                                                breakTimes[size_t(m)]);
            // No event at or after the break: the entry keeps what an earlier build wrote.
            if (first == runningMax.begin() + count) continue;
            store.measureIndex[size_t(m)][size_t(track)] = uint16_t(first - runningMax.begin());
        }
    }
}

} // namespace

void NormalizeTrack(TrackStore& store, int track) {
    sortTrack(store, track);
    if (track == MasterTrack) numberMeasureBreaks(store);
    rebuildMeasureIndex(store);
}

} // namespace music

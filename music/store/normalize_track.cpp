// NormalizeTrack: the editor's quicksort, measure-break ordinals and the MeasureIndex.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "music/store/time_search_tree.h"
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

// Short walks are cheapest where the scans stop soon (tracks in random order); a walk that
// runs on is finished by the tree in log n steps (tracks nearly in order).
constexpr int ShortWalk = 16;

// The largest index from `start` down whose time is at most the pivot (one at `lo` is).
int walkDown(const std::vector<uint32_t>& times, const TimeSearchTree& tree, int lo, int start,
             uint32_t pivot) {
    for (int j = start; j >= lo && j > start - ShortWalk; --j)
        if (times[size_t(j)] <= pivot) return j;
    return lastTimeAtMost(tree, lo, start - ShortWalk, pivot);
}

// The smallest index from `start` on whose time is at least the pivot, or `hi` if none is
// before it.
int walkUp(const std::vector<uint32_t>& times, const TimeSearchTree& tree, int start, int hi,
           uint32_t pivot) {
    for (int i = start; i < hi && i < start + ShortWalk; ++i)
        if (times[size_t(i)] >= pivot) return i;
    if (start + ShortWalk >= hi) return hi;
    const int found = firstTimeAtLeast(tree, start + ShortWalk, hi - 1, pivot);
    return found >= 0 ? found : hi;
}

// The order of work decides where records of equal time end up, and playback and compiled
// files depend on it, so this must stay exactly as it is.
void sortTrack(TrackStore& store, int track) {
    uint8_t* page = store.tracks[size_t(track)].page.data();
    const int count = store.tracks[size_t(track)].eventCount;
    if (count < 2) return;
    // The scans below find the same indices a record-by-record walk finds, in log n steps: on
    // a track that is already nearly in order (a time key on a full track) the walks would make
    // this quicksort quadratic.
    std::vector<uint32_t> times(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index)
        times[size_t(index)] = eventTime(store, track, index);
    TimeSearchTree tree;
    buildTimeSearchTree(tree, times);
    const auto exchange = [&](int first, int second) {
        swapRecords(page, first, second);
        std::swap(times[size_t(first)], times[size_t(second)]);
        setTreeTime(tree, first, times[size_t(first)]);
        setTreeTime(tree, second, times[size_t(second)]);
    };

    std::array<Range, RangeStackSize> stack;
    int depth = 0;
    stack[depth++] = {0, count - 1};
    while (depth > 0) {
        const Range range = stack[--depth];
        if (range.lo >= range.hi) continue;
        const uint32_t pivot = times[size_t(range.lo)];
        int i = range.lo;
        int j = range.hi + 1;
        for (;;) {
            // do --j while time(j) > pivot: the pivot's own record at lo ends the walk.
            j = walkDown(times, tree, range.lo, j - 1, pivot);
            // do ++i while time(i) < pivot and i < hi.
            i = walkUp(times, tree, i + 1, range.hi, pivot);
            if (j <= i) break;
            exchange(i, j);
        }
        exchange(range.lo, j);
        stack[depth++] = {j + 1, range.hi};
        stack[depth++] = {range.lo, j - 1};
    }
}

void numberMeasureBreaks(TrackStore& store) {
    int ordinal = 0;
    for (int index = 0; index < store.tracks[MasterTrack].eventCount; ++index) {
        if (eventByte(store, MasterTrack, index, KindByte) != MeasureBreak) continue;
        setEventByte(store, MasterTrack, index, MasterValueByte,
                     uint8_t(ordinal)); // wraps past the 256th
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
        if (eventByte(store, MasterTrack, index, KindByte) != MeasureBreak) continue;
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

// NormalizeTrack must put records of equal time exactly where the editor's quicksort puts
// them. The sort searches its scans in a tree; this checks it against the quicksort written
// out as a plain walk, on tracks full of equal times.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "music/store/store_test_support.h"
#include "music/store/track_store.h"

namespace music {
namespace {

// The quicksort as a walk, on (time, identity) pairs.
void walkingQuicksort(std::vector<std::pair<uint32_t, int>>& records) {
    std::vector<std::pair<int, int>> stack{{0, int(records.size()) - 1}};
    while (!stack.empty()) {
        const auto [lo, hi] = stack.back();
        stack.pop_back();
        if (lo >= hi) continue;
        const uint32_t pivot = records[size_t(lo)].first;
        int i = lo;
        int j = hi + 1;
        for (;;) {
            do --j;
            while (records[size_t(j)].first > pivot);
            do ++i;
            while (records[size_t(i)].first < pivot && i < hi);
            if (j <= i) break;
            std::swap(records[size_t(i)], records[size_t(j)]);
        }
        std::swap(records[size_t(lo)], records[size_t(j)]);
        stack.push_back({j + 1, hi});
        stack.push_back({lo, j - 1});
    }
}

TEST(NormalizeOrder, EqualTimesEndWhereTheWalkingQuicksortPutsThem) {
    std::mt19937 random(20261220);
    struct Shape {
        const char* name;
        int count;
        int distinctTimes; // fewer distinct times: more records share one
        bool nearlySorted;
    };
    const Shape shapes[] = {
        {"few records", 7, 3, false}, {"many equal", 300, 4, false},
        {"chords", 2000, 500, true},  {"random", 3000, 1000, false},
        {"all equal", 500, 1, false}, {"full chorded track", MaxEvents, 2000, true},
    };
    for (const Shape& shape : shapes) {
        auto store = testing::newStore();
        std::vector<std::pair<uint32_t, int>> expected;
        for (int i = 0; i < shape.count; ++i) {
            uint32_t time = shape.nearlySorted ? uint32_t(i * shape.distinctTimes / shape.count)
                                               : uint32_t(random() % unsigned(shape.distinctTimes));
            if (shape.nearlySorted && random() % 50 == 0) time = random() % 3000; // a moved one
            // Operand bytes carry the record's identity.
            writeEvent(*store, 1, i, {time, PlayNote, uint8_t(i), uint8_t(i >> 8), 0, 0});
            expected.push_back({time, i});
        }
        store->tracks[1].eventCount = shape.count;
        walkingQuicksort(expected);
        NormalizeTrack(*store, 1);
        for (int i = 0; i < shape.count; ++i) {
            const TrackEvent event = readEvent(*store, 1, i);
            ASSERT_EQ(event.a | event.b << 8, expected[size_t(i)].second)
                << shape.name << ", index " << i;
        }
    }
}

} // namespace
} // namespace music

// The times of a track's records in a tree of minima and maxima, so that the sort's scans for
// the next record not above (or not below) its pivot take log n steps instead of a walk.
#pragma once

#include <cstdint>
#include <vector>

namespace music {

struct TimeSearchTree {
    int leaves = 1; // a power of two, at least the record count
    std::vector<uint32_t> minimum;
    std::vector<uint32_t> maximum;
};

void buildTimeSearchTree(TimeSearchTree& tree, const std::vector<uint32_t>& times);
void setTreeTime(TimeSearchTree& tree, int index, uint32_t time);
// The largest index in from..to whose time is at most `limit`; -1 when there is none.
int lastTimeAtMost(const TimeSearchTree& tree, int from, int to, uint32_t limit);
// The smallest index in from..to whose time is at least `limit`; -1 when there is none.
int firstTimeAtLeast(const TimeSearchTree& tree, int from, int to, uint32_t limit);

} // namespace music

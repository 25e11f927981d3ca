/*
 * Answers nearest-index queries over times that change during a sort. Both arrays hold one binary
 * tree with its root at 1 and record i at leaves + i. Building fills it from the leaves up,
 * setTreeTime repairs one path to the root, and the searches descend from the root, skipping
 * subtrees that cannot match.
 */
#include "music/store/time_search_tree.h"

#include <algorithm>

namespace music {

namespace {

// Both ends are included; from > to matches no leaf, so the search gives -1.
struct Span {
    int from;
    int to;
};

// Node `node` covers the leaves lo..hi; children of node n are 2n and 2n + 1.
int lastAtMost(const TimeSearchTree& tree, int node, int lo, int hi, Span span, uint32_t limit) {
    if (hi < span.from || lo > span.to || tree.minimum[size_t(node)] > limit) return -1;
    if (lo == hi) return lo;
    const int middle = (lo + hi) / 2;
    // The right half goes first because the largest index is wanted. For times 5, 9, 3, 8 and
    // limit 4, leaf 3 fails and leaf 2 is returned. The left half is still needed when the right
    // one's minimum lies outside the span.
    const int right = lastAtMost(tree, 2 * node + 1, middle + 1, hi, span, limit);
    return right >= 0 ? right : lastAtMost(tree, 2 * node, lo, middle, span, limit);
}

int firstAtLeast(const TimeSearchTree& tree, int node, int lo, int hi, Span span, uint32_t limit) {
    if (hi < span.from || lo > span.to || tree.maximum[size_t(node)] < limit) return -1;
    if (lo == hi) return lo;
    const int middle = (lo + hi) / 2;
    const int left = firstAtLeast(tree, 2 * node, lo, middle, span, limit);
    return left >= 0 ? left : firstAtLeast(tree, 2 * node + 1, middle + 1, hi, span, limit);
}

} // namespace

void buildTimeSearchTree(TimeSearchTree& tree, const std::vector<uint32_t>& times) {
    tree.leaves = 1;
    while (tree.leaves < int(times.size())) tree.leaves *= 2;
    // Leaves past the records are never inside a searched span.
    tree.minimum.assign(size_t(2 * tree.leaves), UINT32_MAX);
    // Padding of UINT32_MAX in minimum and 0 here leaves the parents' values unchanged.
    tree.maximum.assign(size_t(2 * tree.leaves), 0);
    for (size_t i = 0; i < times.size(); ++i) {
        tree.minimum[size_t(tree.leaves) + i] = times[i];
        tree.maximum[size_t(tree.leaves) + i] = times[i];
    }
    // Runs downwards so both children are final before their parent is computed.
    for (int node = tree.leaves - 1; node >= 1; --node) {
        tree.minimum[size_t(node)] =
            std::min(tree.minimum[size_t(2 * node)], tree.minimum[size_t(2 * node + 1)]);
        tree.maximum[size_t(node)] =
            std::max(tree.maximum[size_t(2 * node)], tree.maximum[size_t(2 * node + 1)]);
    }
}

void setTreeTime(TimeSearchTree& tree, int index, uint32_t time) {
    size_t node = size_t(tree.leaves + index);
    tree.minimum[node] = tree.maximum[node] = time;
    // With 8 leaves, index 2 changes node 10, then 5, 2 and 1; halving 1 gives 0 and ends the
    // loop.
    for (node /= 2; node >= 1; node /= 2) {
        tree.minimum[node] = std::min(tree.minimum[2 * node], tree.minimum[2 * node + 1]);
        tree.maximum[node] = std::max(tree.maximum[2 * node], tree.maximum[2 * node + 1]);
    }
}

int lastTimeAtMost(const TimeSearchTree& tree, int from, int to, uint32_t limit) {
    return lastAtMost(tree, 1, 0, tree.leaves - 1, {from, to}, limit);
}

int firstTimeAtLeast(const TimeSearchTree& tree, int from, int to, uint32_t limit) {
    return firstAtLeast(tree, 1, 0, tree.leaves - 1, {from, to}, limit);
}

} // namespace music

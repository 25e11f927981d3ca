#include "kit/history/edit_history.h"

#include <gtest/gtest.h>

#include <random>

namespace {

namespace history = kit::history;

std::vector<uint8_t> bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (const int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

TEST(EditHistory, UndoAndRedoWalkTheStepsAndTheSavedMark) {
    history::History h;
    history::startHistory(h, bytes({1, 2, 3, 4}));
    EXPECT_TRUE(history::atSaved(h));
    EXPECT_FALSE(history::canUndo(h));
    history::recordStep(h, bytes({1, 9, 3, 4}), "one");
    history::recordStep(h, bytes({1, 9, 3, 4}), "unchanged"); // no step
    history::recordStep(h, bytes({7, 9, 3, 8}), "two");
    EXPECT_EQ(h.steps.size(), 2u);
    EXPECT_FALSE(history::atSaved(h));
    EXPECT_EQ(history::undoStep(h), "two");
    EXPECT_EQ(h.current, bytes({1, 9, 3, 4}));
    EXPECT_EQ(history::undoStep(h), "one");
    EXPECT_EQ(h.current, bytes({1, 2, 3, 4}));
    EXPECT_TRUE(history::atSaved(h));
    EXPECT_EQ(history::undoStep(h), ""); // nothing left
    EXPECT_EQ(history::redoStep(h), "one");
    EXPECT_EQ(history::redoStep(h), "two");
    EXPECT_EQ(history::redoStep(h), "");
    EXPECT_EQ(h.current, bytes({7, 9, 3, 8}));
    history::markSaved(h);
    EXPECT_TRUE(history::atSaved(h));
    history::undoStep(h);
    EXPECT_FALSE(history::atSaved(h));
    // A new step after undoing drops what could be redone, and the saved state with it.
    history::recordStep(h, bytes({5, 5, 5, 5}), "three");
    EXPECT_FALSE(history::canRedo(h));
    EXPECT_EQ(h.savedPosition, -1);
    history::undoStep(h);
    history::undoStep(h);
    EXPECT_FALSE(history::atSaved(h));
}

TEST(EditHistory, RandomEditsUndoneAndRedoneGiveEverySnapshotBack) {
    std::mt19937 random(3);
    std::vector<uint8_t> state(5000);
    history::History h;
    history::startHistory(h, state);
    std::vector<std::vector<uint8_t>> seen{state};
    for (int step = 0; step < 300; ++step) {
        // A few runs and single bytes, some far apart, some next to each other.
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits; ++e) {
            const size_t at = random() % state.size();
            const size_t length =
                std::min<size_t>(1 + random() % (e % 2 ? 3 : 200), state.size() - at);
            for (size_t i = at; i < at + length; ++i) state[i] = static_cast<uint8_t>(random());
        }
        history::recordStep(h, state, "edit");
        if (h.current == seen.back()) continue; // the random bytes happened to be the same
        seen.push_back(state);
    }
    ASSERT_EQ(h.steps.size() + 1, seen.size());
    for (size_t i = seen.size() - 1; i > 0; --i) {
        history::undoStep(h);
        ASSERT_EQ(h.current, seen[i - 1]) << "undo to " << i - 1;
    }
    for (size_t i = 1; i < seen.size(); ++i) {
        history::redoStep(h);
        ASSERT_EQ(h.current, seen[i]) << "redo to " << i;
    }
}

TEST(EditHistory, KeepsWhatChangedNotCopies) {
    // 1000 one-byte steps on a megabyte stay far under a megabyte each.
    std::vector<uint8_t> state(1 << 20);
    history::History h;
    history::startHistory(h, state);
    for (int i = 0; i < 1000; ++i) {
        state[static_cast<size_t>(i) * 997] ^= 1;
        history::recordStep(h, state, "cell");
    }
    EXPECT_EQ(h.steps.size(), 1000u);
    EXPECT_LT(h.bytes, 1000u * 256);
}

TEST(EditHistory, TheOldestStepsGoPastTheMemoryBound) {
    // Steps of 2 x 1 MB each: the bound keeps the newest ones and drops the saved state.
    std::vector<uint8_t> state(1 << 20);
    history::History h;
    history::startHistory(h, state);
    for (int i = 0; i < 40; ++i) {
        std::fill(state.begin(), state.end(), static_cast<uint8_t>(i + 1));
        history::recordStep(h, state, "fill");
    }
    EXPECT_LE(h.bytes, history::MostBytes);
    EXPECT_LT(h.steps.size(), 40u);
    EXPECT_GT(h.steps.size(), 20u);
    EXPECT_EQ(h.savedPosition, -1);
    while (history::canUndo(h)) history::undoStep(h);
    EXPECT_EQ(h.current[0], 40 - h.steps.size()); // the oldest kept step's state before it
}

TEST(EditHistory, ChangedBytesJoinNearRunsAndKeepFarOnesApart) {
    std::vector<uint8_t> before(300), after(300);
    after[10] = 1;
    after[20] = 1;  // 9 equal bytes between: one run 10..20
    after[200] = 1; // far: a run of its own
    const auto runs = history::changedBytes(before, after);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].offset, 10u);
    EXPECT_EQ(runs[0].after.size(), 11u);
    EXPECT_EQ(runs[1].offset, 200u);
    EXPECT_EQ(runs[1].after.size(), 1u);
}

} // namespace

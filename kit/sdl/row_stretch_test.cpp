/*
 * Checks the row arithmetic at real stretch ratios: no source row is lost, shrinking gives the
 * source back, outputRowsOf agrees with sourceRow, and stretchRows copies accordingly.
 */
#include "kit/sdl/row_stretch.h"

#include <gtest/gtest.h>

#include <vector>

namespace kit::sdl {
namespace {

// What `convert -sample` picks when shrinking back: the output row under each source row's
// centre. The smoke test relies on this giving the source frame again.
int sampledRow(int row, int sourceHeight, int outHeight) {
    // For 200 to 240, row 2 gives 2.5 * 240 / 200 = 3, and sourceRow(3) is 1400 / 480, which is 2
    // again.
    return static_cast<int>((row + 0.5) * outHeight / sourceHeight);
}

TEST(RowStretch, EverySourceRowSurvivesAndOrderIsKept) {
    for (auto [source, out] : {std::pair{200, 240}, std::pair{400, 540}}) {
        int previous = 0;
        for (int row = 0; row < out; ++row) {
            int from = sourceRow(row, source, out);
            EXPECT_GE(from, previous);
            EXPECT_LE(from - previous, 1) << "source row skipped before " << from;
            previous = from;
        }
        EXPECT_EQ(sourceRow(0, source, out), 0);
        // Starting at 0 and rising by at most 1, the walk can end on the last source row only by
        // showing every one.
        EXPECT_EQ(previous, source - 1);
        for (int row = 0; row < source; ++row)
            EXPECT_EQ(sourceRow(sampledRow(row, source, out), source, out), row)
                << source << "->" << out << " row " << row;
    }
}

TEST(RowStretch, OutputRowsOfSourceRowsAreTheOnesShowingThem) {
    for (auto [source, out] : {std::pair{200, 240}, std::pair{400, 540}, std::pair{5, 5}}) {
        // Growing steps (0, 1, 3, 7, 15, 20) vary the ranges without trying every pair. `last`
        // starts at `first`, so empty ranges are covered too.
        for (int first = 0; first <= source; first += 1 + first % 11) {
            for (int last = first; last <= source; last += 1 + (last % 7)) {
                const OutputRows rows = outputRowsOf(first, last, source, out);
                for (int row = 0; row < out; ++row) {
                    const int from = sourceRow(row, source, out);
                    const bool shows = from >= first && from < last;
                    EXPECT_EQ(shows, row >= rows.first && row < rows.last)
                        << source << "->" << out << " rows " << first << ".." << last
                        << ", output row " << row;
                }
            }
        }
    }
}

TEST(RowStretch, CopiesWholeRows) {
    std::vector<uint8_t> source = {1, 2, 3, 4, 5, 6}; // three rows of two bytes
    std::vector<uint8_t> out(4 * 2);
    stretchRows(source.data(), 2, 3, out.data(), 4);
    // The four output rows take source rows 3/8, 9/8, 15/8 and 21/8 rounded down: 0, 1, 1, 2.
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3, 4, 3, 4, 5, 6}));
}

} // namespace
} // namespace kit::sdl

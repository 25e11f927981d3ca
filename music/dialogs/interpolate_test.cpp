/*
 * Checks the rounding, the zero range and the 16-bit wrap of Interpolate, then converts between
 * ticks and "measure:tick" text in both directions under different tick signatures.
 */
#include "music/dialogs/interpolate.h"

#include <gtest/gtest.h>

#include "music/dialogs/time_text.h"
#include "music/store/track_store.h"

namespace music {
namespace {

TEST(Interpolate, EndsMiddlesAndHalvesToEven) {
    struct Case {
        int a, b, x, n, expected;
    };
    // A falling range works the same way as a rising one: halfway from 19 to 6 is 19 - 6.5 = 12.5.
    for (const Case& c : {
             Case{6, 19, 0, 40, 6},
             Case{6, 19, 40, 40, 19},
             Case{16, 16, 7, 30, 16},
             Case{0, 1, 1, 2, 0}, // 0.5 -> 0
             Case{0, 3, 1, 2, 2}, // 1.5 -> 2
             Case{0, 5, 1, 2, 2}, // 2.5 -> 2
             Case{13, 18, 3, 5, 16},
             Case{19, 6, 1, 2, 12}, // 12.5 -> 12
             Case{5, 9, 3, 0, 5},   // an empty range stays at its start
             // 300 * 200 = 60000 wraps to -5536 in 16 bits: 0 - 5536 / 100.
             Case{0, 200, 300, 100, -55},
         }) {
        EXPECT_EQ(Interpolate(c.a, c.b, c.x, c.n), c.expected)
            << c.a << " " << c.b << " " << c.x << " " << c.n;
    }
}

TEST(TimeText, FollowsTheTicksPerMeasure) {
    TrackStore store;
    EXPECT_EQ(FormatTime(store, 0), "00000:000");
    EXPECT_EQ(FormatTime(store, 256u * 65536 - 1), "65535:255");
    store.tickSignature = 12;
    EXPECT_EQ(FormatTime(store, 25), "00002:001");
    EXPECT_EQ(ParseTime(store, "00002:001"), 25u);
    store.tickSignature = 256;
    // The same text means another tick once the signature changes: 2 * 12 + 1 = 25 before, 2 * 256
    // + 1 = 513 now.
    EXPECT_EQ(ParseTime(store, "00002:001"), 513u);
}

} // namespace
} // namespace music

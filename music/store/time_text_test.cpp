#include <gtest/gtest.h>

#include "music/store/track_store.h"

namespace music {
namespace {

TEST(TimeText, ShowsMeasureAndTickPaddedToNineCharacters) {
    EXPECT_EQ(timeToText(0, 256), "00000:000");
    EXPECT_EQ(timeToText(778, 256), "00003:010");
    EXPECT_EQ(timeToText(310, 100), "00003:010");
    EXPECT_EQ(timeToText(MaxTime, 256), "65535:255");
    EXPECT_EQ(timeToText(MaxTime, 1), "16777215:000"); // longer than 9: nothing cut
}

TEST(TimeText, ReadsMeasureAndTick) {
    struct Case {
        const char* text;
        int signature;
        uint32_t time;
    };
    const Case cases[] = {
        {"00003:010", 256, 778},
        {"00003:010", 100, 310},
        {"00000:000", 256, 0},
        {"3.6:0", 256, 1024}, // fractions round to the nearest integer
        {"2:2.5", 256, 514},  // halves to even
        {"2:3.5", 256, 516},
        {" 1:  7", 256, 263},        // leading blanks are skipped
        {"12ab:3x", 10, 123},        // reading stops at the first other character
        {"abc", 256, 0},             // not a number: 0
        {"4", 256, 1024},            // no colon: measures only
        {"-1:000", 256, 0},          // below 0 takes the limit
        {"99999:999", 256, MaxTime}, // above the 24-bit range takes the limit
    };
    for (const Case& c : cases) EXPECT_EQ(textToTime(c.text, c.signature), c.time) << c.text;
}

TEST(TimeText, RoundTripsEveryTickOfAMeasure) {
    for (int signature : {1, 3, 100, 256})
        for (uint32_t time : {0u, 1u, 255u, 256u, 999999u, uint32_t(MaxTime)})
            EXPECT_EQ(textToTime(timeToText(time, signature), signature), time);
}

} // namespace
} // namespace music

/*
 * Feeds closeClicked invented nanosecond times, so nothing waits on a real clock; each test's
 * CloseClicks carries the earlier click to the next call.
 */
#include "kit/sdl/close_request.h"

#include <gtest/gtest.h>

namespace kit::sdl {
namespace {

TEST(CloseRequest, FirstClickSendsEscSecondWithinTwoSecondsEnds) {
    CloseClicks clicks;
    EXPECT_EQ(closeClicked(clicks, 10'000'000'000, false), CloseAction::SendEsc);
    EXPECT_EQ(closeClicked(clicks, 11'999'999'999, false), CloseAction::EndProcess);
}

TEST(CloseRequest, LateSecondClickOnlySendsEscAgain) {
    CloseClicks clicks;
    EXPECT_EQ(closeClicked(clicks, 0, false), CloseAction::SendEsc);
    // One nanosecond too late, so this counts as a first click again. The limit restarts here, and
    // the next click, 999'999'999 later, ends the process.
    EXPECT_EQ(closeClicked(clicks, 2'000'000'001, false), CloseAction::SendEsc);
    EXPECT_EQ(closeClicked(clicks, 3'000'000'000, false), CloseAction::EndProcess);
}

TEST(CloseRequest, AProgramThatAsksFirstGetsEscForEveryClick) {
    CloseClicks clicks;
    for (int64_t now : {0LL, 100'000'000LL, 200'000'000LL})
        EXPECT_EQ(closeClicked(clicks, now, true), CloseAction::SendEsc) << now;
}

} // namespace
} // namespace kit::sdl

#include "kit/sdl/close_request.h"

#include <gtest/gtest.h>

namespace kit::sdl {
namespace {

TEST(CloseRequest, FirstClickSendsEscSecondWithinTwoSecondsEnds) {
    CloseClicks clicks;
    EXPECT_EQ(closeClicked(clicks, 10'000'000'000), CloseAction::SendEsc);
    EXPECT_EQ(closeClicked(clicks, 11'999'999'999), CloseAction::EndProcess);
}

TEST(CloseRequest, LateSecondClickOnlySendsEscAgain) {
    CloseClicks clicks;
    EXPECT_EQ(closeClicked(clicks, 0), CloseAction::SendEsc);
    EXPECT_EQ(closeClicked(clicks, 2'000'000'001), CloseAction::SendEsc);
    EXPECT_EQ(closeClicked(clicks, 3'000'000'000), CloseAction::EndProcess);
}

} // namespace
} // namespace kit::sdl

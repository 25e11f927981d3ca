#include "kit/sdl/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kit/kit.h"

namespace kit::sdl {
namespace {

// No display: SDL's fallback driver draws nowhere, so opening must fail with NoDisplay.
TEST(Window, WithoutADisplayOpeningFailsWithNoDisplay) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    setStatus(Status::Ok);
    EXPECT_EQ(openWindow({.scale = 1, .fullscreen = false}), static_cast<int>(Status::NoDisplay));
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(lastStatus(), Status::NoDisplay);
    EXPECT_EQ(std::string(statusText(Status::NoDisplay)), "No display could be opened");
}

} // namespace
} // namespace kit::sdl

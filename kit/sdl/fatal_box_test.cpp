/*
 * Tries windowSystemNamed on sets of environment values passed as plain arguments, so the outcome
 * does not depend on the machine's own variables.
 */
#include "kit/sdl/fatal_box.h"

#include <gtest/gtest.h>

namespace {

TEST(FatalBox, WindowSystemIsADisplayThatDrawsSomewhere) {
    struct Case {
        const char* display;
        const char* wayland;
        const char* driver;
        bool present;
    };
    // An empty variable counts like an unset one, and a driver that draws nowhere overrules even
    // two named displays.
    const Case cases[] = {
        {":0", nullptr, nullptr, true},
        {nullptr, "wayland-0", nullptr, true},
        {":0", nullptr, "x11", true},
        {nullptr, nullptr, nullptr, false},
        {"", "", nullptr, false},
        {":0", nullptr, "dummy", false},
        {":0", "wayland-0", "offscreen", false},
    };
    // A null prints as "-" on failure, which keeps it apart from an empty string.
    for (const Case& c : cases)
        EXPECT_EQ(kit::sdl::windowSystemNamed(c.display, c.wayland, c.driver), c.present)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
            << (c.driver ? c.driver : "-");
}

} // namespace

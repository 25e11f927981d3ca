#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "kit/kit.h"

namespace kit {
namespace {

// In the child: stdout goes to stderr, where the death test reads it, and the kit's state is
// reported at exit, after the message.
void watchTheEnd() {
    ::dup2(2, 1);
    std::atexit([] { std::fprintf(stderr, "[kit open: %d]", isOpen() ? 1 : 0); });
}

TEST(ProcessEndDeathTest, ClosesTheKitThenPrintsTheMessageAndExits) {
    EXPECT_EXIT(
        {
            watchTheEnd();
            init(1, 0, 0);
            endProcess("Unable to open file: MAPS\\A0.MAP", 1);
        },
        testing::ExitedWithCode(1), "^Unable to open file: MAPS\\\\A0\\.MAP\n\\[kit open: 0\\]$");
    EXPECT_EXIT(
        {
            watchTheEnd();
            endProcess("", 0);
        },
        testing::ExitedWithCode(0), "^\\[kit open: 0\\]$");
}

} // namespace
} // namespace kit

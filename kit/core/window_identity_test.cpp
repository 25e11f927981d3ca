#include "kit/core/window_identity.h"

#include <gtest/gtest.h>

#include "kit/kit.h"

namespace kit::core {
namespace {

// Paints each pixel with its own index, so the test sees which size was asked for.
void numberPixels(uint32_t* argb, int size) {
    for (int i = 0; i < size * size; ++i) argb[i] = uint32_t(i);
}

TEST(WindowIdentity, ProgramIdentityGivesTheTitleAndTheIconDrawnAtTheWindowsSize) {
    const uint64_t before = windowIdentity().changes;
    showProgramIdentity("Velora Test Program", numberPixels);
    const WindowIdentity& identity = windowIdentity();
    EXPECT_EQ(identity.title, "Velora Test Program");
    ASSERT_EQ(identity.iconSize, 64);
    ASSERT_EQ(identity.icon.size(), 64u * 64u);
    EXPECT_EQ(identity.icon[64 * 64 - 1], uint32_t(64 * 64 - 1));
    EXPECT_EQ(identity.changes, before + 2); // the icon and the new title
}

} // namespace
} // namespace kit::core

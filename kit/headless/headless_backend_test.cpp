/*
 * Runs the kit on the headless backend and checks its mouse and its clock, which advances by
 * passes at 70 a second.
 */
#include "kit/headless/headless_backend.h"

#include "kit/kit.h"

#include <gtest/gtest.h>

namespace kit::headless {
namespace {

class HeadlessBackend : public testing::Test {
  protected:
    void SetUp() override {
        kit::backend::select(backend());
        ASSERT_EQ(kit::init(1, 1, 0), 0);
    }
    void TearDown() override { kit::close(); }
};

TEST_F(HeadlessBackend, OpensWithAMouseAndNoDevices) {
    EXPECT_TRUE(kit::mouseDetected());
    EXPECT_STREQ(kit::backend::selected()->name, "headless");
}

TEST_F(HeadlessBackend, ClockCountsPassesFromTheTimeSet) {
    kit::backend::setScriptedTimeOfDay(10 * 3600.0);
    // This pass does not advance the scripted time, so the following 35 add exactly 35 / 70 = 0.5
    // seconds.
    kit::waitRetrace(); // the retrace the clock was set in
    EXPECT_EQ(kit::timeOfDay(), 36000.0);
    kit::waitRetrace(35);
    EXPECT_EQ(kit::timeOfDay(), 36000.5);
    kit::waitRetrace(35);
    EXPECT_EQ(kit::timeOfDay(), 36001.0);
}

TEST_F(HeadlessBackend, ClockWrapsAtMidnight) {
    kit::backend::setScriptedTimeOfDay(23 * 3600.0 + 59 * 60 + 59);
    // One pass for the setting and 70 for the last second before midnight.
    kit::waitRetrace(71);
    EXPECT_EQ(kit::timeOfDay(), 0.0);
    kit::waitRetrace(140);
    EXPECT_EQ(kit::timeOfDay(), 2.0);
}

} // namespace
} // namespace kit::headless

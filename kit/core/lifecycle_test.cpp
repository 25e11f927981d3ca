/*
 * Checks the order in which the kit opens, runs its passes and closes, by means of a fake backend
 * and two fake subsystems that append their calls to one shared log. The WithFakes fixture
 * registers them, empties the log before each of its tests and closes the kit afterwards. Most of
 * its tests drive the kit through init, waitRetrace and close, then compare the log with the exact
 * sequence expected. The tests outside the fixture check the clock without a chosen backend, the
 * layer memory, the layer limits and a second init.
 */
#include "kit/core/backend.h"
#include "kit/kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kit::Status;

// Every call of the fake backend and the two fake subsystems, in order.
std::vector<std::string> calls;
int backendOpenResult = 0;
// Non-zero makes init fail at a point where the backend and `first` are already running.
int secondInitResult = 0;

const kit::backend::Backend fakeBackend{
    "fake",
    [] {
        calls.push_back("open");
        return backendOpenResult;
    },
    [] { calls.push_back("close"); },
    [] { calls.push_back("present"); },
    [] { calls.push_back("endPass"); },
    [] { return 4321.5; },
};
const kit::backend::Subsystem first{
    "first",
    [](int layers, int slots) {
        calls.push_back("first init " + std::to_string(layers) + " " + std::to_string(slots));
        return 0;
    },
    [] { calls.push_back("first close"); },
    [] { calls.push_back("first endPass"); },
};
const kit::backend::Subsystem second{
    "second",
    [](int, int) {
        calls.push_back("second init");
        return secondInitResult;
    },
    [] { calls.push_back("second close"); },
    [] { calls.push_back("second endPass"); },
};

class WithFakes : public ::testing::Test {
  protected:
    void SetUp() override {
        kit::backend::select(&fakeBackend);
        kit::backend::addSubsystem(&first);
        kit::backend::addSubsystem(&second);
        kit::backend::addSubsystem(&first); // registering twice keeps one entry
        // Registration comes first, so the log holds only what the test itself causes.
        calls.clear();
        backendOpenResult = 0;
        secondInitResult = 0;
    }
    void TearDown() override {
        // Does nothing when the test has closed the kit already or its init failed.
        kit::close();
        kit::backend::setPassHook(nullptr);
        kit::backend::select(nullptr);
        secondInitResult = 0;
    }
};

TEST_F(WithFakes, InitOpensBackendThenSubsystemsAndCloseUndoesInReverse) {
    ASSERT_EQ(kit::init(23, 17, 0), 0);
    EXPECT_TRUE(kit::isOpen());
    kit::close();
    EXPECT_FALSE(kit::isOpen());
    const std::vector<std::string> expected{"open",         "first init 23 17", "second init",
                                            "second close", "first close",      "close"};
    EXPECT_EQ(calls, expected);
}

TEST_F(WithFakes, FailingSubsystemUndoesWhatStartedAndReportsItsStatus) {
    secondInitResult = static_cast<int>(Status::NoAudioDevice);
    EXPECT_EQ(kit::init(2, 1, 0), static_cast<int>(Status::NoAudioDevice));
    EXPECT_FALSE(kit::isOpen());
    EXPECT_EQ(kit::lastStatus(), Status::NoAudioDevice);
    // Layer 1 was within the two asked for, so null here shows that the failure released the
    // layers.
    EXPECT_EQ(kit::mapLayer(1), nullptr);
    // `second` gets no close: a subsystem counts as started only after its init returned 0, so the
    // unwinding begins at `first`.
    const std::vector<std::string> expected{"open", "first init 2 1", "second init", "first close",
                                            "close"};
    EXPECT_EQ(calls, expected);
}

TEST_F(WithFakes, FailingBackendStartsNoSubsystem) {
    backendOpenResult = static_cast<int>(Status::NoDisplay);
    EXPECT_EQ(kit::init(2, 1, 0), static_cast<int>(Status::NoDisplay));
    EXPECT_FALSE(kit::isOpen());
    EXPECT_STREQ(kit::errorText(), "No display could be opened");
    // The backend's own close is missing too, because init remembers a backend for closing only
    // once its open has returned 0.
    EXPECT_EQ(calls, std::vector<std::string>{"open"});
}

TEST_F(WithFakes, EachRetracePresentsRunsHookThenSubsystemsThenBackendPass) {
    ASSERT_EQ(kit::init(1, 0, 0), 0);
    kit::backend::setPassHook([] { calls.push_back("hook"); });
    // Drops the open and init entries, which leaves the passes alone in the log.
    calls.clear();
    kit::waitRetrace(2);
    const std::vector<std::string> onePass{"present", "hook", "first endPass", "second endPass",
                                           "endPass"};
    std::vector<std::string> expected = onePass;
    expected.insert(expected.end(), onePass.begin(), onePass.end());
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(kit::passCount(), 2u);
    // The default argument asks for one pass, and the count goes on from 2 rather than starting
    // again.
    kit::waitRetrace();
    EXPECT_EQ(kit::passCount(), 3u);
}

TEST_F(WithFakes, TimeOfDayComesFromTheBackend) {
    // No init is needed: the selected backend answers while the kit is closed.
    EXPECT_DOUBLE_EQ(kit::timeOfDay(), 4321.5);
    EXPECT_EQ(kit::backend::selected(), &fakeBackend);
}

TEST(NullBackend, TimeOfDayIsTheLocalClock) {
    const double seconds = kit::timeOfDay();
    EXPECT_GE(seconds, 0.0);
    EXPECT_LT(seconds, 86400.0);
}

TEST(Init, LayersAreClearedPagesAndTheScreenExists) {
    ASSERT_EQ(kit::init(3, 0, 0), 0);
    EXPECT_EQ(kit::layerCount(), 3);
    EXPECT_EQ(kit::lastStatus(), Status::Ok);
    // Layer 0 exists besides the three asked for, so 0 to 3 are valid and 4 is the first bad
    // number.
    for (int layer = 0; layer <= 3; ++layer) {
        const uint8_t* memory = kit::mapLayer(layer);
        ASSERT_NE(memory, nullptr) << layer;
        EXPECT_EQ(std::count(memory, memory + kit::LayerSize, 0), kit::LayerSize);
    }
    EXPECT_EQ(kit::mapLayer(4), nullptr);
    EXPECT_EQ(kit::lastStatus(), Status::BadLayer);
    EXPECT_EQ(kit::videoMode(), kit::VideoMode::Text);
    kit::close();
    EXPECT_EQ(kit::mapLayer(0), nullptr);
    EXPECT_EQ(kit::layerCount(), 0);
}

TEST(Init, MoreLayersThanExpandedMemoryHeldFails) {
    // Above the limit of 512 layers, so init refuses before it tries to allocate.
    EXPECT_EQ(kit::init(100000, 0, 0), static_cast<int>(Status::NotEnoughEms));
    EXPECT_FALSE(kit::isOpen());
    EXPECT_EQ(kit::init(-1, 0, 0), static_cast<int>(Status::BadLayer));
}

TEST(Init, SecondInitStartsAfresh) {
    ASSERT_EQ(kit::init(2, 0, 0), 0);
    // Leaves a changed byte and three passes behind, for the next init to wipe.
    kit::mapLayer(1)[5] = 9;
    kit::waitRetrace(3);
    // There is no close in between; init closes an open kit by itself.
    ASSERT_EQ(kit::init(1, 0, 0), 0);
    EXPECT_EQ(kit::mapLayer(1)[5], 0);
    EXPECT_EQ(kit::layerCount(), 1);
    EXPECT_EQ(kit::passCount(), 0u);
    kit::close();
}

} // namespace

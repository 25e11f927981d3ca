/*
 * Plays SDL key and text events into a KeyboardState and checks what a program would then see: the
 * last scan code, the BIOS keyboard flags and the keys read. Time is a plain number that tests
 * move by hand, and passes happen only where a test calls keyboardPass. The first two tests check
 * the scan code map alone, which the event handling relies on.
 */
#include "kit/sdl/keyboard_events.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/input/keyboard.h"
#include "kit/kit.h"
#include "kit/sdl/scancode_map.h"

namespace kit::sdl {
namespace {

constexpr int64_t Ms = 1'000'000;

// The kit's input state is reached through free functions and outlives the fixture, so SetUp
// prepares it again and TearDown switches host text off for whatever runs next.
class KeyboardEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        kit::input::inputSubsystem()->init(0, 0);
        kit::input::setTypedTextFromHost(true);
        resetKeyboard(state);
    }
    void TearDown() override { kit::input::setTypedTextFromHost(false); }

    // Sends a first press, never a repeat; tests that need a typematic repeat call keyEvent
    // themselves.
    KeyAction press(SDL_Scancode scancode) { return keyEvent(state, scancode, true, false, now); }
    void release(SDL_Scancode scancode) { keyEvent(state, scancode, false, false, now); }
    // Reads until the queue is empty, so a second call returns only newer keys. A key may be two
    // characters starting with NUL, which is why expected values give their length: "\0\x3F" alone
    // would end at the NUL.
    std::string keys() {
        std::string all;
        for (std::string key = kit::readKey(); !key.empty(); key = kit::readKey()) all += key;
        return all;
    }

    KeyboardState state;
    int64_t now = 1000 * Ms;
};

// Keypad 7 and Home share code 0x47 and differ only in the prefix, so both fields are checked.
TEST(ScancodeMap, PositionsGiveTheirPcScanCodes) {
    struct Case {
        SDL_Scancode scancode;
        uint8_t code;
        bool prefixed;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, 0x01, false},    {SDL_SCANCODE_Q, 0x10, false},
        {SDL_SCANCODE_A, 0x1E, false},         {SDL_SCANCODE_Z, 0x2C, false},
        {SDL_SCANCODE_BACKSLASH, 0x2B, false}, {SDL_SCANCODE_NONUSHASH, 0x2B, false},
        {SDL_SCANCODE_SPACE, 0x39, false},     {SDL_SCANCODE_F1, 0x3B, false},
        {SDL_SCANCODE_F12, 0x58, false},       {SDL_SCANCODE_KP_7, 0x47, false},
        {SDL_SCANCODE_HOME, 0x47, true},       {SDL_SCANCODE_KP_ENTER, 0x1C, true},
        {SDL_SCANCODE_RCTRL, 0x1D, true},      {SDL_SCANCODE_RALT, 0x38, true},
        {SDL_SCANCODE_INSERT, 0x52, true},     {SDL_SCANCODE_PERIOD, 0x34, false},
    };
    for (const Case& c : cases) {
        const kit::input::Key* key = pcKey(c.scancode);
        ASSERT_NE(key, nullptr) << static_cast<int>(c.scancode);
        EXPECT_EQ(key->scanCode, c.code) << key->name;
        EXPECT_EQ(key->prefixed, c.prefixed) << key->name;
    }
    EXPECT_EQ(pcKey(SDL_SCANCODE_LGUI), nullptr);
    EXPECT_EQ(pcKey(SDL_SCANCODE_NONUSBACKSLASH), nullptr);
    // A scancode beyond SDL's range must give null as well, not a read past the end of a table.
    EXPECT_EQ(pcKey(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES + 5)), nullptr);
}

TEST(ScancodeMap, EveryPcKeyHasAPosition) {
    for (const kit::input::Key& key : kit::input::keyTable()) {
        bool found = false;
        // Compares addresses, so pcKey has to return the table's own entry. The keyboard code
        // needs the same when it matches a released key against `lastDown`.
        for (int s = 0; s < SDL_NUM_SCANCODES && !found; ++s)
            found = pcKey(static_cast<SDL_Scancode>(s)) == &key;
        EXPECT_TRUE(found) << key.name;
    }
}

TEST_F(KeyboardEvents, ScanCodesFollowPressAndRelease) {
    press(SDL_SCANCODE_Q);
    EXPECT_EQ(kit::lastScanCode(), 0x10);
    release(SDL_SCANCODE_Q);
    // A release is the press code plus 0x80: 0x10 becomes 0x90.
    EXPECT_EQ(kit::lastScanCode(), 0x90);
    press(SDL_SCANCODE_SPACE);
    EXPECT_EQ(kit::lastScanCode(), 57);
}

TEST_F(KeyboardEvents, PrintablesComeFromHostTextOthersFromTheTable) {
    press(SDL_SCANCODE_Q); // an AZERTY key: the host types "a"
    textEvent(state, "a");
    release(SDL_SCANCODE_Q);
    press(SDL_SCANCODE_F5);
    press(SDL_SCANCODE_RETURN);
    textEvent(state, "\xC3\xA9"); // é is CP437 0x82
    // Q adds no character of its own, only the host's "a". F5 and Enter come from the table
    // without any text event.
    EXPECT_EQ(keys(), std::string("a") + std::string("\0\x3F", 2) + "\r" + "\x82");
}

// The keyboard piano reads the controller's byte, so it must name the physical key whatever
// the host layout types there: here a French AZERTY layout, whose Q position types "a", Z
// position "w", M position ",", and so on.
TEST_F(KeyboardEvents, PianoRowsKeepTheirCodesOnAnyLayout) {
    struct Case {
        SDL_Scancode position;
        const char* typed;
        uint8_t code;
    } const cases[] = {
        {SDL_SCANCODE_Q, "a", 16},
        {SDL_SCANCODE_W, "z", 17},
        {SDL_SCANCODE_P, "p", 25},
        {SDL_SCANCODE_BACKSLASH, "*", 43},
        {SDL_SCANCODE_A, "q", 30},
        {SDL_SCANCODE_SEMICOLON, "m", 39},
        {SDL_SCANCODE_APOSTROPHE, "\xC3\xB9", 40},
        {SDL_SCANCODE_Z, "w", 44},
        {SDL_SCANCODE_M, ",", 50},
        {SDL_SCANCODE_COMMA, ";", 51},
        {SDL_SCANCODE_PERIOD, ":", 52},
    };
    for (const Case& c : cases) {
        press(c.position);
        // The text arrives between press and release and must not disturb the scan code: Q stays
        // 16, then gives 144 on release, though "a" was typed.
        textEvent(state, c.typed);
        EXPECT_EQ(kit::lastScanCode(), c.code) << c.typed;
        release(c.position);
        EXPECT_EQ(kit::lastScanCode(), c.code + 128) << c.typed;
    }
}

TEST_F(KeyboardEvents, CtrlAndShiftGiveCodesAndFlags) {
    press(SDL_SCANCODE_RCTRL);
    // Bit 0x04 at 496 stands for the right Ctrl alone, at 417 for either Ctrl, so one press sets
    // both.
    EXPECT_EQ(kit::biosFlags496() & 0x04, 0x04);
    EXPECT_EQ(kit::biosFlags417() & 0x04, 0x04);
    press(SDL_SCANCODE_C);
    textEvent(state, "c"); // a host may send text with Ctrl held: not typed
    EXPECT_EQ(keys(), "\x03");
    release(SDL_SCANCODE_C);
    release(SDL_SCANCODE_RCTRL);
    press(SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(kit::biosFlags417() & 0x03, 0x02);
    press(SDL_SCANCODE_TAB);
    EXPECT_EQ(keys(), std::string("\0\x0F", 2));
    release(SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(kit::biosFlags417() & 0x03, 0);
}

TEST_F(KeyboardEvents, InsertTogglesTheLockOncePerPress) {
    press(SDL_SCANCODE_INSERT);
    keyEvent(state, SDL_SCANCODE_INSERT, true, true, now); // typematic repeat
    // Had the repeat counted as a press, the lock would have flipped twice and be off here.
    EXPECT_EQ(kit::biosFlags417() & 0x80, 0x80);
    release(SDL_SCANCODE_INSERT);
    press(SDL_SCANCODE_INSERT);
    EXPECT_EQ(kit::biosFlags417() & 0x80, 0);
}

TEST_F(KeyboardEvents, AltEnterTogglesFullscreenUnseenByThePrograms) {
    press(SDL_SCANCODE_LALT);
    // Alt is held but still unrevealed, so the flags do not show it yet.
    EXPECT_EQ(kit::biosFlags418() & 0x02, 0);
    EXPECT_EQ(press(SDL_SCANCODE_RETURN), KeyAction::ToggleFullscreen);
    // Enter held down repeats; without this check the window would flip between modes for as long
    // as it is held.
    EXPECT_EQ(keyEvent(state, SDL_SCANCODE_RETURN, true, true, now), KeyAction::None);
    release(SDL_SCANCODE_RETURN);
    release(SDL_SCANCODE_LALT);
    // 40 passes of 15 ms make 600 ms, twice the reveal delay, so an Alt left waiting would show
    // up.
    for (int pass = 0; pass < 40; ++pass) {
        now += 15 * Ms;
        keyboardPass(state, now);
        EXPECT_EQ(kit::biosFlags417() & 0x08, 0) << pass;
    }
    EXPECT_EQ(keys(), "");
    EXPECT_EQ(kit::lastScanCode(), 0);
}

TEST_F(KeyboardEvents, AltWithAnotherKeyIsReportedBeforeIt) {
    press(SDL_SCANCODE_LALT);
    // F first reveals the waiting Alt and then reports itself. In the other order it would arrive
    // without the Alt flag and not give the Alt+F code.
    press(SDL_SCANCODE_F);
    EXPECT_EQ(kit::biosFlags418() & 0x02, 0x02);
    EXPECT_EQ(keys(), std::string("\0\x21", 2)); // Alt+F
    release(SDL_SCANCODE_F);
    release(SDL_SCANCODE_LALT);
    EXPECT_EQ(kit::biosFlags417() & 0x08, 0);
    EXPECT_EQ(kit::lastScanCode(), 0x38 + 0x80);
}

TEST_F(KeyboardEvents, QuickAltTapIsSeenDownForOnePassThenUp) {
    press(SDL_SCANCODE_RALT);
    release(SDL_SCANCODE_RALT);
    EXPECT_EQ(kit::biosFlags496() & 0x08, 0x08); // the pass that follows sees it down
    now += 15 * Ms;
    // The release goes out because a pass has begun, not because of the time: 15 ms is far below
    // the reveal delay.
    keyboardPass(state, now);
    EXPECT_EQ(kit::biosFlags496() & 0x08, 0);
    EXPECT_EQ(kit::lastScanCode(), 0x38 + 0x80);
}

TEST_F(KeyboardEvents, AltHeldAloneIsRevealedAfterADelay) {
    press(SDL_SCANCODE_LALT);
    // 299 ms after the press Alt is still hidden; one more millisecond reaches exactly 300, which
    // already counts.
    now += AltRevealNanoseconds - Ms;
    keyboardPass(state, now);
    EXPECT_EQ(kit::biosFlags418() & 0x02, 0);
    now += Ms;
    keyboardPass(state, now);
    EXPECT_EQ(kit::biosFlags418() & 0x02, 0x02);
    EXPECT_EQ(kit::lastScanCode(), 0x38);
    release(SDL_SCANCODE_LALT);
    EXPECT_EQ(kit::biosFlags418() & 0x02, 0);
}

TEST_F(KeyboardEvents, FocusLossReleasesHeldKeys) {
    press(SDL_SCANCODE_LCTRL);
    // With Ctrl down this Alt is part of a chord and is reported at once, so the focus loss has
    // two reported modifiers to release.
    press(SDL_SCANCODE_LALT);
    press(SDL_SCANCODE_W);
    keyboardFocusLost(state);
    EXPECT_EQ(kit::biosFlags417() & 0x0F, 0);
    EXPECT_EQ(kit::biosFlags418() & 0x03, 0);
    // W is released after the modifiers, so its code is the last one: 0x11 + 0x80 = 0x91.
    EXPECT_EQ(kit::lastScanCode(), 0x11 + 0x80);
}

} // namespace
} // namespace kit::sdl

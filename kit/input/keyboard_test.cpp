/*
 * Drives the keyboard through its backend entry points and checks what the programs read back:
 * keys in order, flag bytes and the controller byte. The state under test is shared by the whole
 * process, so the fixture runs the subsystem's init before each keyboard test. Two helpers turn
 * key names into scan codes. The mouse is covered here as well, because the same init resets it.
 */
#include "kit/input/keyboard.h"

#include "kit/input/mouse.h"
#include "kit/kit.h"

#include <gtest/gtest.h>

namespace kit::input {
namespace {

using namespace std::string_literals;

class Keyboard : public testing::Test {
  protected:
    void SetUp() override {
        // Init does not touch this setting, so it is put back separately, here and in TearDown.
        setTypedTextFromHost(false);
        inputSubsystem()->init(1, 1);
    }
    void TearDown() override { setTypedTextFromHost(false); }
    // Adds the key's own modifier bit, as keyDown expects: press("LShift") reports LeftShift as
    // held.
    static void press(const char* name, uint8_t modifiers = 0) {
        const Key* key = findKey(name);
        keyDown(key->scanCode, key->prefixed, modifiers | key->modifier);
    }
    static void release(const char* name, uint8_t modifiers = 0) {
        const Key* key = findKey(name);
        keyUp(key->scanCode, key->prefixed, modifiers);
    }
};

TEST_F(Keyboard, BufferIsFirstInFirstOutAndHoldsSixteenKeys) {
    EXPECT_FALSE(keyWaiting());
    EXPECT_EQ(readKey(), "");
    press("F1");
    press("a", LeftShift);
    EXPECT_TRUE(keyWaiting());
    EXPECT_EQ(readKey(), "\0\x3B"s);
    EXPECT_EQ(readKey(), "A");
    EXPECT_EQ(readKey(), "");
    // Nineteen presses: the first 16 are "x" and fill the buffer, the last three are "y" and must
    // be dropped without pushing out an "x".
    for (int i = 0; i < KeyBufferSize + 3; ++i) press(i < KeyBufferSize ? "x" : "y");
    int read = 0;
    while (keyWaiting()) {
        EXPECT_EQ(readKey(), "x");
        ++read;
    }
    EXPECT_EQ(read, KeyBufferSize);
}

// A key read passes after it was typed carries the modifiers held when it went down, not
// those held when it is read.
TEST_F(Keyboard, EachKeyKeepsTheModifiersOfItsOwnPress) {
    press("a");
    press("Esc");
    press("LShift");
    press("Esc", LeftShift);
    press("x", LeftShift | RightCtrl);
    // The present state shows Shift and Ctrl, 0x02 | 0x04, before any key is read, so the first
    // two reads below prove that flags come from the buffer.
    EXPECT_EQ(biosFlags417() & 0x0F, 0x06);
    const struct {
        const char* key;
        uint8_t flags417;
    } expected[] = {{"a", 0}, {"\x1B", 0}, {"\x1B", 0x02}, {"\x18", 0x06}};
    // The last key is x with both Shift and Ctrl: Ctrl decides the code, 0x18, yet the flags keep
    // both bits.
    for (const auto& key : expected) {
        EXPECT_EQ(readKey(), key.key);
        EXPECT_EQ(keyFlags417(), key.flags417) << key.key;
    }
    EXPECT_EQ(readKey(), "");
    EXPECT_EQ(keyFlags417(), 0);
}

TEST_F(Keyboard, FlagBytesFollowTheModifiersHeld) {
    const struct {
        uint8_t modifiers;
        uint8_t flags417, flags418, flags496;
    } cases[] = {
        {0, 0x00, 0x00, 0x00},
        {LeftShift, 0x02, 0x00, 0x00},
        {RightShift, 0x01, 0x00, 0x00},
        {LeftCtrl, 0x04, 0x01, 0x00},
        {RightCtrl, 0x04, 0x00, 0x04},
        {LeftAlt, 0x08, 0x02, 0x00},
        {RightAlt, 0x08, 0x00, 0x08},
        {LeftShift | RightShift | LeftCtrl | RightAlt, 0x0F, 0x01, 0x08},
    };
    for (const auto& c : cases) {
        // Calls keyDown directly because the press helper would add LeftShift to every case.
        keyDown(findKey("LShift")->scanCode, false, c.modifiers);
        EXPECT_EQ(biosFlags417(), c.flags417) << int(c.modifiers);
        EXPECT_EQ(biosFlags418(), c.flags418) << int(c.modifiers);
        EXPECT_EQ(biosFlags496(), c.flags496) << int(c.modifiers);
    }
    keyUp(findKey("LShift")->scanCode, false, 0);
    EXPECT_EQ(biosFlags417(), 0);
}

TEST_F(Keyboard, InsTogglesTheLockOncePerPress) {
    press("Ins");
    EXPECT_EQ(biosFlags417(), 0x80);
    EXPECT_EQ(biosFlags418(), 0x80); // Ins held
    press("Ins");                    // typematic repeat
    EXPECT_EQ(biosFlags417(), 0x80);
    release("Ins");
    EXPECT_EQ(biosFlags418(), 0x00);
    press("Ins");
    EXPECT_EQ(biosFlags417(), 0x00);
    release("Ins");
    press("KP0"); // the keypad's 0 types a digit
    EXPECT_EQ(biosFlags417(), 0x00);
    setInsertLock(true);
    EXPECT_EQ(biosFlags417(), 0x80);
    // All three Ins presses left a code, the repeat included: only the toggle is held back, not
    // the key.
    EXPECT_EQ(readKey(), "\0\x52"s);
    EXPECT_EQ(readKey(), "\0\x52"s);
    EXPECT_EQ(readKey(), "\0\x52"s);
    EXPECT_EQ(readKey(), "0");
}

TEST_F(Keyboard, ControllerByteIsTheLastScanCodeWithReleaseBit) {
    EXPECT_EQ(lastScanCode(), 0);
    press("Space");
    EXPECT_EQ(lastScanCode(), 57);
    press("Right"); // sent with E0: the port shows the base code
    EXPECT_EQ(lastScanCode(), 0x4D);
    release("Right");
    EXPECT_EQ(lastScanCode(), 0x4D + 128);
    release("Space");
    EXPECT_EQ(lastScanCode(), 57 + 128);
}

// A script's keys type in a window as they do headless, while the host's own keys type through
// its text input.
TEST_F(Keyboard, ScriptedKeysTypeTheirOwnCharactersAlsoUnderHostText) {
    setTypedTextFromHost(true);
    const Key* a = findKey("a");
    scriptedKeyDown(a->scanCode, a->prefixed, 0);
    scriptedKeyDown(a->scanCode, a->prefixed, LeftShift);
    // Leaves nothing in the buffer, as no textTyped follows it.
    press("b"); // a host key: its character comes from the host's text
    EXPECT_EQ(readKey(), "a");
    EXPECT_EQ(readKey(), "A");
    EXPECT_FALSE(keyWaiting());
}

TEST_F(Keyboard, HostTextReplacesPrintableCodesOnly) {
    setTypedTextFromHost(true);
    // The y is withheld, so only the "z" of the text below is read.
    press("y"); // a German layout types z here
    textTyped("z");
    press("Enter");
    press("c", LeftCtrl); // control codes still come from the key
    press("F2");
    // ä alone would fit the code page, but it is lost together with the € in the same call.
    textTyped("ä€"); // € is not in code page 437: dropped whole
    textTyped("é");
    EXPECT_EQ(readKey(), "z");
    EXPECT_EQ(readKey(), "\r");
    EXPECT_EQ(readKey(), "\x03");
    EXPECT_EQ(readKey(), "\0\x3C"s);
    // é is 0x82 in code page 437.
    EXPECT_EQ(readKey(), "\x82");
    EXPECT_FALSE(keyWaiting());
}

TEST_F(Keyboard, InitClearsBufferFlagsAndMouseButtons) {
    press("a");
    press("Ins");
    setMouseButtons(true, true);
    setMousePosition(10, 10);
    // A second init while Ins is still down and keys are waiting must clear both.
    inputSubsystem()->init(1, 1);
    EXPECT_FALSE(keyWaiting());
    EXPECT_EQ(biosFlags417(), 0);
    EXPECT_EQ(lastScanCode(), 0);
    EXPECT_FALSE(mouseLeft());
    EXPECT_FALSE(mouseRight());
    // The centre of the 320 x 200 screen.
    EXPECT_EQ(mouseX(), 160);
    EXPECT_EQ(mouseY(), 100);
}

// Runs without the fixture, so it sets the state it checks itself.
TEST(Mouse, PositionStaysOnTheScreen) {
    setMouseDetected(true);
    EXPECT_TRUE(mouseDetected());
    const struct {
        int x, y, wantX, wantY;
    } cases[] = {{0, 0, 0, 0}, {319, 199, 319, 199}, {-5, 250, 0, 199}, {400, -1, 319, 0}};
    // Each axis is limited on its own: (-5, 250) becomes (0, 199).
    for (const auto& c : cases) {
        setMousePosition(c.x, c.y);
        EXPECT_EQ(mouseX(), c.wantX);
        EXPECT_EQ(mouseY(), c.wantY);
    }
    setMouseButtons(false, true);
    EXPECT_FALSE(mouseLeft());
    EXPECT_TRUE(mouseRight());
}

} // namespace
} // namespace kit::input

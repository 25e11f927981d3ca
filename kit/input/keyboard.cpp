/*
 * Key events enter through keyDown, scriptedKeyDown, keyUp and textTyped, and programs take keys
 * out with readKey. Between them lies one ring buffer shared by the whole file, next to the live
 * modifier, Insert and controller state. keyFlags417 describes the key last read, whereas the
 * biosFlags functions describe what is held at the moment of the call.
 */
#include "kit/input/keyboard.h"

#include "kit/input/mouse.h"
#include "kit/input/wheel.h"
#include "kit/input/window_close.h"
#include "kit/kit.h"
#include "kit/text/cp437.h"

#include <array>

namespace kit::input {

namespace {

constexpr uint8_t Release = 0x80;
constexpr uint8_t InsertScanCode = 0x52;

// Bits of the BIOS flag bytes.
constexpr uint8_t RightShiftBit = 0x01; // 0x0417
constexpr uint8_t LeftShiftBit = 0x02;  // 0x0417
constexpr uint8_t CtrlBit = 0x04;       // 0x0417: either; 0x0496: right
constexpr uint8_t AltBit = 0x08;        // 0x0417: either; 0x0496: right
constexpr uint8_t InsertBit = 0x80;     // 0x0417: lock; 0x0418: key held
constexpr uint8_t LeftCtrlBit = 0x01;   // 0x0418
constexpr uint8_t LeftAltBit = 0x02;    // 0x0418

// Each key keeps the modifiers held when it went down: a key read passes later must not take
// the modifiers of the moment it is read.
struct BufferedKey {
    KeyCode code;
    uint8_t modifiers;
};

std::array<BufferedKey, KeyBufferSize> buffer;
// `head` is the oldest key and `count` the number waiting; the next free slot is derived from
// both, so a full buffer and an empty one cannot be confused.
int head = 0;
int count = 0;
uint8_t modifiersHeld = 0;
bool insertLock = false;
bool insertHeld = false;
uint8_t controllerByte = 0;
bool typedTextFromHost = false;
uint8_t readKeyModifiers = 0;

// When full, the new key is lost and the waiting ones stay. With head 14 and count 3 the key goes
// to slot 17 % 16 = 1.
void push(KeyCode code) {
    if (code == NoCode || count == KeyBufferSize) return;
    buffer[(head + count) % KeyBufferSize] = {code, modifiersHeld};
    ++count;
}

uint8_t flags417Of(uint8_t modifiers) {
    uint8_t flags = 0;
    if (modifiers & RightShift) flags |= RightShiftBit;
    if (modifiers & LeftShift) flags |= LeftShiftBit;
    if (modifiers & CtrlKeys) flags |= CtrlBit;
    if (modifiers & AltKeys) flags |= AltBit;
    return flags;
}

// Extended codes are 0x100 and up, so cursor and function keys fail the range test and are still
// buffered by the key press itself.
bool leftToHostText(KeyCode code, uint8_t modifiers) {
    return typedTextFromHost && code >= 32 && code <= 126 && !(modifiers & (CtrlKeys | AltKeys));
}

// `typedTextFromHost` is not reset here, so the chosen text source outlasts a new init.
int initInput(int, int) {
    head = 0;
    count = 0;
    modifiersHeld = 0;
    readKeyModifiers = 0;
    insertLock = false;
    insertHeld = false;
    controllerByte = 0;
    resetMouse();
    resetWheel();
    resetCloseRequest();
    return 0;
}

const kit::backend::Subsystem subsystem = {"input", initInput, nullptr, wheelPass};

void press(uint8_t scanCode, bool prefixed, uint8_t modifiers, bool hostKey) {
    controllerByte = scanCode & ~Release;
    // Set before push, which stores this value with the key.
    modifiersHeld = modifiers;
    // The scan code alone is ambiguous: without the E0 prefix 0x52 is the keypad's 0/Ins key,
    // which does not touch the lock here.
    if (scanCode == InsertScanCode && prefixed) {
        // Typematic repeats of a held Ins do not toggle again.
        if (!insertHeld) insertLock = !insertLock;
        insertHeld = true;
    }
    const Key* key = findKey(scanCode, prefixed);
    // A key missing from the table types nothing, but the controller byte and modifiers above have
    // already followed it.
    if (key == nullptr) return;
    const KeyCode code = keyCode(*key, modifiers);
    // A host key whose character textTyped will deliver is skipped, or it would be typed twice.
    // Scripted keys bypass the test.
    if (!hostKey || !leftToHostText(code, modifiers)) push(code);
}

} // namespace

void keyDown(uint8_t scanCode, bool prefixed, uint8_t modifiers) {
    press(scanCode, prefixed, modifiers, true);
}

void scriptedKeyDown(uint8_t scanCode, bool prefixed, uint8_t modifiers) {
    press(scanCode, prefixed, modifiers, false);
}

void keyUp(uint8_t scanCode, bool prefixed, uint8_t modifiers) {
    // The release differs from the press in bit 7 alone: Ins gives 0x52 going down and 0xD2 coming
    // up.
    controllerByte = scanCode | Release;
    modifiersHeld = modifiers;
    if (scanCode == InsertScanCode && prefixed) insertHeld = false;
}

void setTypedTextFromHost(bool on) {
    typedTextFromHost = on;
}

void textTyped(std::string_view utf8) {
    std::string codes;
    // Text the code page cannot show is dropped whole, as a DOS keyboard could not type it.
    if (!text::utf8ToCp437(utf8, codes)) return;
    for (char c : codes) {
        const auto code = static_cast<uint8_t>(c);
        // Control codes are left out; Enter, Tab and the like fail leftToHostText, so press has
        // already buffered them.
        if (code >= 32) push(code);
    }
}

uint8_t heldModifiers() {
    return modifiersHeld;
}

const kit::backend::Subsystem* inputSubsystem() {
    return &subsystem;
}

} // namespace kit::input

namespace kit {

std::string readKey() {
    // Cleared before the empty test, so keyFlags417 gives 0 after a read that found no key.
    input::readKeyModifiers = 0;
    if (input::count == 0) return {};
    const input::BufferedKey key = input::buffer[input::head];
    input::head = (input::head + 1) % input::KeyBufferSize;
    --input::count;
    input::readKeyModifiers = key.modifiers;
    return input::keyText(key.code);
}

uint8_t keyFlags417() {
    return input::flags417Of(input::readKeyModifiers);
}

bool keyWaiting() {
    return input::count > 0;
}

uint8_t biosFlags417() {
    using namespace input;
    // Built from the live modifiers, so it can differ from keyFlags417 when Shift was released
    // before its key was read. The Insert lock appears only here.
    uint8_t flags = flags417Of(modifiersHeld);
    if (insertLock) flags |= InsertBit;
    return flags;
}

uint8_t biosFlags418() {
    using namespace input;
    uint8_t flags = 0;
    if (modifiersHeld & LeftCtrl) flags |= LeftCtrlBit;
    if (modifiersHeld & LeftAlt) flags |= LeftAltBit;
    if (insertHeld) flags |= InsertBit;
    return flags;
}

// The left-hand keys are reported by biosFlags418; here the shared Ctrl and Alt bits stand for the
// right-hand ones.
uint8_t biosFlags496() {
    using namespace input;
    uint8_t flags = 0;
    if (modifiersHeld & RightCtrl) flags |= CtrlBit;
    if (modifiersHeld & RightAlt) flags |= AltBit;
    return flags;
}

void setInsertLock(bool on) {
    input::insertLock = on;
}

uint8_t lastScanCode() {
    return input::controllerByte;
}

} // namespace kit

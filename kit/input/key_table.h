// The PC keyboard (US layout): each key's PC set 1 scan code and the DOS key codes the BIOS
// gives for it alone and with Shift, Ctrl or Alt.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kit::input {

// A DOS key code: a character 1..255, or Extended | code for the two-byte keys that
// kit::readKey gives as "\0" + code (F1..F12, cursor keys, Alt+letter, Shift+Tab, ...).
using KeyCode = uint16_t;
constexpr KeyCode NoCode = 0; // the BIOS puts nothing in the buffer for this combination
constexpr KeyCode Extended = 0x100;
constexpr KeyCode extended(uint8_t code) {
    return Extended | code;
}

// Modifier keys held, as the backends report them.
enum Modifier : uint8_t {
    LeftShift = 1,
    RightShift = 2,
    LeftCtrl = 4,
    RightCtrl = 8,
    LeftAlt = 16,
    RightAlt = 32,
};
constexpr uint8_t ShiftKeys = LeftShift | RightShift;
constexpr uint8_t CtrlKeys = LeftCtrl | RightCtrl;
constexpr uint8_t AltKeys = LeftAlt | RightAlt;

struct Key {
    const char* name; // "a", "1", "[", "Esc", "F1", "PgUp", "KP7", "LShift", ...
    uint8_t scanCode; // PC set 1 make code; the release is scanCode + 128
    bool prefixed;    // sent after an E0 byte (grey cursor keys, right Ctrl/Alt, KP/ ...)
    uint8_t modifier; // the Modifier bit this key is, 0 for other keys
    KeyCode plain;
    KeyCode shift;
    KeyCode ctrl;
    KeyCode alt;
};

std::span<const Key> keyTable();

// By name: single-character names exactly ("a", "["), longer names ignoring case ("pgup").
const Key* findKey(std::string_view name);
// By what the keyboard sends: the scan code and whether an E0 byte came first.
const Key* findKey(uint8_t scanCode, bool prefixed);

// The key that types `character` on the US layout, and whether Shift is needed for it.
struct CharacterKey {
    const Key* key; // nullptr when no key types the character
    bool shift;
};
CharacterKey keyForCharacter(char character);

// The code of the key with these modifiers held: Alt wins over Ctrl, Ctrl over Shift.
KeyCode keyCode(const Key& key, uint8_t modifiers);

// The text kit::readKey gives for a code: one character, or "\0" + code.
std::string keyText(KeyCode code);

} // namespace kit::input

// The keyboard as the programs see it: the BIOS key buffer, the BIOS flag bytes and the last
// byte of the keyboard controller. The backends (SDL events, scenario scripts) feed it.
#pragma once

#include "kit/core/backend.h"
#include "kit/input/key_table.h"

#include <cstdint>
#include <string_view>

namespace kit::input {

constexpr int KeyBufferSize = 16; // like the BIOS buffer; keys beyond it are dropped

// A key went down (or repeats while held): the controller byte becomes its scan code, and
// the key's DOS code for `modifiers` (the modifier keys held now, this key included) goes into
// the buffer. Ins toggles the Insert lock once per press, as the BIOS does.
void keyDown(uint8_t scanCode, bool prefixed, uint8_t modifiers);
// A key pressed by a scenario script: as keyDown, but it always types its own character, also
// while the host's text input types the others, so a script gives a window run exactly the
// input of a headless run.
void scriptedKeyDown(uint8_t scanCode, bool prefixed, uint8_t modifiers);
// A key went up: the controller byte becomes scanCode + 128; `modifiers` are those still held.
void keyUp(uint8_t scanCode, bool prefixed, uint8_t modifiers);

// With a host keyboard layout, printable characters come from the host's text input instead
// of the US table: while this is on, keyDown leaves codes 32..126 (typed without Ctrl or Alt)
// to textTyped. Off by default; scripted keys always type on their own (scriptedKeyDown).
void setTypedTextFromHost(bool on);
// Characters the host layout typed (UTF-8); those in code page 437 go into the buffer.
void textTyped(std::string_view utf8);

uint8_t heldModifiers();

// Clears the buffer, the flags and the controller byte at kit::init.
const kit::backend::Subsystem* inputSubsystem();

} // namespace kit::input

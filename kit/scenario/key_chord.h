// Key names of scenario scripts: "a", "A", "!", "F1", "Shift+Tab", "Ctrl+Alt+Del", "Shift".
#pragma once

#include "kit/input/key_table.h"

#include <cstdint>
#include <string_view>

namespace kit::scenario {

struct KeyChord {
    const kit::input::Key* key = nullptr; // nullptr when the name is not a key
    uint8_t modifiers = 0; // left-hand modifier bits of the prefixes (and of Shift for "A")
};

// Prefixes Shift+, Ctrl+ and Alt+ (any case, any order); a single character is the key that
// types it (with Shift when needed); "Shift", "Ctrl" and "Alt" stand for the left keys.
KeyChord parseKeyChord(std::string_view name);

// The key that holds `modifier` (one kit::input::Modifier bit).
const kit::input::Key* modifierKey(uint8_t modifier);

} // namespace kit::scenario

/*
 * Turns a key name from a script into a key and the modifier bits to hold with it. Prefixes are
 * stripped first, then the rest is tried as a single character, as a bare modifier name and last
 * as a name in the key table. The key stays null when nothing matches, even if prefixes have
 * already set modifier bits, so test the key first.
 */
#include "kit/scenario/key_chord.h"

#include <cctype>

namespace kit::scenario {

namespace {

using kit::input::findKey;

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // tolower is undefined for negative values other than EOF, which a plain char above 127
        // can give.
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

struct Prefix {
    std::string_view text;
    uint8_t modifier;
    const char* alias; // the bare name that stands for the left key
    const char* key;
};
constexpr Prefix prefixes[] = {
    {"shift+", kit::input::LeftShift, "shift", "LShift"},
    {"ctrl+", kit::input::LeftCtrl, "ctrl", "LCtrl"},
    {"alt+", kit::input::LeftAlt, "alt", "LAlt"},
};

} // namespace

KeyChord parseKeyChord(std::string_view name) {
    KeyChord chord;
    bool stripped = true;
    // Repeats because the table has one fixed order: in "Alt+Ctrl+x" the first round is past ctrl
    // when it strips alt, and the second strips ctrl.
    while (stripped) {
        stripped = false;
        for (const Prefix& prefix : prefixes) {
            // "Ctrl++" is Ctrl with the + key: a prefix needs a key after it.
            if (name.size() > prefix.text.size() && startsWithIgnoringCase(name, prefix.text)) {
                chord.modifiers |= prefix.modifier;
                name.remove_prefix(prefix.text.size());
                stripped = true;
            }
        }
    }
    if (name.size() == 1) {
        const kit::input::CharacterKey typed = kit::input::keyForCharacter(name[0]);
        chord.key = typed.key;
        if (typed.shift) chord.modifiers |= kit::input::LeftShift;
        return chord;
    }
    for (const Prefix& prefix : prefixes) {
        // The prefix text has a + that the bare name lacks: "shift+" is 6 long, so the name must
        // be 5 long to match "shift".
        if (name.size() == prefix.text.size() - 1 && startsWithIgnoringCase(name, prefix.alias)) {
            chord.key = findKey(prefix.key);
            return chord;
        }
    }
    chord.key = findKey(name);
    return chord;
}

// Compares the whole value, so pass exactly one bit.
const kit::input::Key* modifierKey(uint8_t modifier) {
    for (const kit::input::Key& key : kit::input::keyTable()) {
        if (key.modifier == modifier) return &key;
    }
    return nullptr;
}

} // namespace kit::scenario

#include "kit/sdl/keyboard_events.h"

#include "kit/input/keyboard.h"
#include "kit/sdl/scancode_map.h"

namespace kit::sdl {

namespace {

using kit::input::Key;
constexpr uint8_t AltKeys = kit::input::AltKeys;
constexpr uint8_t CtrlKeys = kit::input::CtrlKeys;

// What the programs are told is held.
uint8_t reported(const KeyboardState& state) {
    return static_cast<uint8_t>((state.held | state.releaseNext) & ~state.unrevealed &
                                ~state.swallowed);
}

const Key* altKey(uint8_t bit) {
    return pcKey(bit == kit::input::LeftAlt ? SDL_SCANCODE_LALT : SDL_SCANCODE_RALT);
}

void revealAlt(KeyboardState& state) {
    for (uint8_t bit : {kit::input::LeftAlt, kit::input::RightAlt}) {
        if (!(state.unrevealed & bit)) continue;
        state.unrevealed &= ~bit;
        const Key* key = altKey(bit);
        kit::input::keyDown(key->scanCode, key->prefixed, reported(state));
    }
}

int enterIndex(SDL_Scancode scancode) {
    if (scancode == SDL_SCANCODE_RETURN) return 0;
    if (scancode == SDL_SCANCODE_KP_ENTER) return 1;
    return -1;
}

KeyAction keyDown(KeyboardState& state, const Key& key, SDL_Scancode scancode, bool repeat,
                  int64_t now) {
    int enter = enterIndex(scancode);
    if (enter >= 0 && (state.held & AltKeys)) {
        // The programs see neither this Enter nor an Alt that was not reported yet.
        state.enterSwallowed[enter] = true;
        state.swallowed |= state.unrevealed;
        state.unrevealed = 0;
        return repeat ? KeyAction::None : KeyAction::ToggleFullscreen;
    }
    if (key.modifier & AltKeys) {
        if (state.unrevealed & key.modifier) return KeyAction::None; // repeat while unrevealed
        // With Ctrl or the other Alt already down, Alt is part of a chord: report it at once.
        const bool chord = (reported(state) & AltKeys) || (state.held & CtrlKeys);
        state.held |= key.modifier;
        if (!repeat && !chord) {
            if (!state.unrevealed) state.altDownAt = now;
            state.unrevealed |= key.modifier;
            return KeyAction::None;
        }
        kit::input::keyDown(key.scanCode, key.prefixed, reported(state));
        return KeyAction::None;
    }
    revealAlt(state);
    state.held |= key.modifier;
    kit::input::keyDown(key.scanCode, key.prefixed, reported(state));
    if (!key.modifier) state.lastDown = &key;
    return KeyAction::None;
}

void keyUp(KeyboardState& state, const Key& key, SDL_Scancode scancode) {
    int enter = enterIndex(scancode);
    if (enter >= 0 && state.enterSwallowed[enter]) {
        state.enterSwallowed[enter] = false;
        return;
    }
    uint8_t bit = key.modifier;
    state.held &= ~bit;
    if (bit & state.swallowed) {
        state.swallowed &= ~bit;
        return;
    }
    if (bit & state.unrevealed) {
        // A quick tap: report the press now and the release a pass later, so the programs,
        // which read the flags once per pass, see both.
        state.held |= bit;
        revealAlt(state);
        state.held &= ~bit;
        state.releaseNext |= bit;
        return;
    }
    if (bit & state.releaseNext) return; // its release is already on the way
    if (&key == state.lastDown) state.lastDown = nullptr;
    kit::input::keyUp(key.scanCode, key.prefixed, reported(state));
}

} // namespace

void resetKeyboard(KeyboardState& state) {
    state = KeyboardState{};
}

KeyAction keyEvent(KeyboardState& state, SDL_Scancode scancode, bool down, bool repeat,
                   int64_t now) {
    const Key* key = pcKey(scancode);
    if (key == nullptr) return KeyAction::None;
    if (down) return keyDown(state, *key, scancode, repeat, now);
    keyUp(state, *key, scancode);
    return KeyAction::None;
}

void textEvent(const KeyboardState& state, const char* utf8) {
    if (state.held & (CtrlKeys | AltKeys)) return;
    kit::input::textTyped(utf8);
}

void mouseButtonEvent(KeyboardState& state) {
    revealAlt(state);
}

void keyboardFocusLost(KeyboardState& state) {
    state.unrevealed = 0;
    state.swallowed = 0;
    state.releaseNext = 0;
    for (SDL_Scancode scancode : {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT, SDL_SCANCODE_LCTRL,
                                  SDL_SCANCODE_RCTRL, SDL_SCANCODE_LALT, SDL_SCANCODE_RALT}) {
        const Key* key = pcKey(scancode);
        if (!(state.held & key->modifier)) continue;
        state.held &= ~key->modifier;
        kit::input::keyUp(key->scanCode, key->prefixed, reported(state));
    }
    // A piano key held while the window lost the keyboard must not sound on.
    if (state.lastDown != nullptr)
        kit::input::keyUp(state.lastDown->scanCode, state.lastDown->prefixed, 0);
    resetKeyboard(state);
}

void keyboardPass(KeyboardState& state, int64_t now) {
    for (uint8_t bit : {kit::input::LeftAlt, kit::input::RightAlt}) {
        if (!(state.releaseNext & bit)) continue;
        state.releaseNext &= ~bit;
        const Key* key = altKey(bit);
        kit::input::keyUp(key->scanCode, key->prefixed, reported(state));
    }
    if (state.unrevealed && now - state.altDownAt >= AltRevealNanoseconds) revealAlt(state);
}

} // namespace kit::sdl

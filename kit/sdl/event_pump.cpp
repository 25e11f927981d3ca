#include "kit/sdl/event_pump.h"

#include <SDL.h>

#include <cstdio>

#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/kit.h"
#include "kit/sdl/close_request.h"
#include "kit/sdl/keyboard_events.h"
#include "kit/sdl/scancode_map.h"
#include "kit/sdl/viewport.h"
#include "kit/sdl/window.h"

namespace kit::sdl {

namespace {

KeyboardState keyboard;
CloseClicks closeClicks;
bool leftHeld = false;
bool rightHeld = false;

void moveMouse(int x, int y) {
    KitPoint point = kitMousePoint(shownFrame(), x, y);
    input::setMousePosition(point.x, point.y);
}

void button(const SDL_MouseButtonEvent& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button == SDL_BUTTON_LEFT) leftHeld = down;
    if (event.button == SDL_BUTTON_RIGHT) rightHeld = down;
    moveMouse(event.x, event.y);
    mouseButtonEvent(keyboard);
    input::setMouseButtons(leftHeld, rightHeld);
}

void closeClicked(int64_t now) {
    if (sdl::closeClicked(closeClicks, now, kit::closeButtonTypesEsc()) ==
        CloseAction::EndProcess) {
        std::fprintf(stderr, "Closed from the window.\n");
        kit::endProcess("", 0);
    }
    const input::Key* esc = pcKey(SDL_SCANCODE_ESCAPE);
    input::keyDown(esc->scanCode, esc->prefixed, input::heldModifiers());
    input::keyUp(esc->scanCode, esc->prefixed, input::heldModifiers());
}

void windowEvent(const SDL_WindowEvent& event, int64_t now) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        keyboardFocusLost(keyboard);
        leftHeld = rightHeld = false;
        input::setMouseButtons(false, false);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        closeClicked(now);
        break;
    default:
        break;
    }
}

} // namespace

void resetEvents() {
    resetKeyboard(keyboard);
    closeClicks = CloseClicks{};
    leftHeld = rightHeld = false;
    input::setMouseDetected(true);
    // Printable characters come from the host layout (so a French or German keyboard types
    // its own letters); everything else, and every scan code, comes from the key position.
    input::setTypedTextFromHost(true);
    SDL_StartTextInput();
}

void pumpEvents(int64_t now) {
    keyboardPass(keyboard, now);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (keyEvent(keyboard, event.key.keysym.scancode, event.type == SDL_KEYDOWN,
                         event.key.repeat != 0, now) == KeyAction::ToggleFullscreen)
                toggleFullscreen();
            break;
        case SDL_TEXTINPUT:
            textEvent(keyboard, event.text.text);
            break;
        case SDL_MOUSEMOTION:
            moveMouse(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            button(event.button);
            break;
        case SDL_WINDOWEVENT:
            windowEvent(event.window, now);
            break;
        default:
            break;
        }
    }
}

} // namespace kit::sdl

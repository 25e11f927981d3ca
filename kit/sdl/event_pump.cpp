#include "kit/sdl/event_pump.h"

#include <SDL.h>

#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/wheel.h"
#include "kit/input/window_close.h"
#include "kit/kit.h"
#include "kit/sdl/keyboard_events.h"
#include "kit/sdl/mouse_buttons.h"
#include "kit/sdl/scancode_map.h"
#include "kit/sdl/viewport.h"
#include "kit/sdl/wheel_motion.h"
#include "kit/sdl/window.h"

namespace kit::sdl {

namespace {

KeyboardState keyboard;
MouseButtons mouseButtons;
WheelMotion wheelMotion;

void moveMouse(int x, int y) {
    KitPoint point = kitPointOfWindowPixel(x, y);
    input::setMousePosition(point.x, point.y);
}

void button(const SDL_MouseButtonEvent& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button == SDL_BUTTON_LEFT) mouseButtonChange(mouseButtons, MouseButton::Left, down);
    if (event.button == SDL_BUTTON_RIGHT) mouseButtonChange(mouseButtons, MouseButton::Right, down);
    moveMouse(event.x, event.y);
    mouseButtonEvent(keyboard);
}

void windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        keyboardFocusLost(keyboard);
        releaseMouseButtons(mouseButtons);
        resetWheelMotion(wheelMotion);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        // The program decides what closing means, so no work is ever lost here: it gets a
        // request and answers it as its own Exit.
        input::requestClose();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        windowDamaged();
        break;
    default:
        break;
    }
}

} // namespace

void resetEvents() {
    resetKeyboard(keyboard);
    releaseMouseButtons(mouseButtons);
    resetWheelMotion(wheelMotion);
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
        case SDL_MOUSEWHEEL:
            // Only the vertical wheel: nothing in the programs scrolls sideways.
            input::addWheelNotches(wheelNotches(wheelMotion, event.wheel.preciseY,
                                                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED));
            break;
        case SDL_WINDOWEVENT:
            windowEvent(event.window);
            break;
        case SDL_QUIT:
            // The desktop asking the program to end; with a close click's own window event in
            // the same pass it is still one request.
            input::requestClose();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            windowDamaged();
            break;
        default:
            break;
        }
    }
    mouseButtonsPass(mouseButtons);
    input::setMouseButtons(buttonShown(mouseButtons, MouseButton::Left),
                           buttonShown(mouseButtons, MouseButton::Right));
}

} // namespace kit::sdl

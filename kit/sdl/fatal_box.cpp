#include "kit/sdl/fatal_box.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kit/text/cp437.h"

namespace kit::sdl {

namespace {

bool named(const char* value) {
    return value != nullptr && *value != '\0';
}

bool windowSystemPresent() {
    return windowSystemNamed(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                             std::getenv("SDL_VIDEODRIVER"));
}

void show(std::string_view title, std::string_view message) {
    // The programs' texts are code page 437, as on their screens, and the desktop wants
    // UTF-8; line breaks stay line breaks. The title is the window's, UTF-8 already.
    std::string text;
    for (const char c : message) {
        if (static_cast<uint8_t>(c) < 0x80)
            text += c;
        else
            text += text::cp437ToUtf8(static_cast<uint8_t>(c));
    }
    const std::string caption(title);
    // Without a window to own it; the kit's window is already closed. A failure leaves
    // only the printed line, as before.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
}

const kit::backend::FatalNotice box{windowSystemPresent, show};

} // namespace

bool windowSystemNamed(const char* display, const char* waylandDisplay, const char* videoDriver) {
    if (named(videoDriver)) {
        const std::string_view driver(videoDriver);
        if (driver == "dummy" || driver == "offscreen") return false;
    }
    return named(display) || named(waylandDisplay);
}

const kit::backend::FatalNotice* fatalNotice() {
    return &box;
}

} // namespace kit::sdl

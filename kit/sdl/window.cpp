#include "kit/sdl/window.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/sdl/row_stretch.h"
#include "kit/text/graphics_screen_render.h"
#include "kit/text/text_screen_render.h"

namespace kit::sdl {

namespace {

// Room left for the window manager's title bar when the scale is chosen to fit the desktop.
constexpr int TitleBarAllowance = 64;

struct View {
    Size frame;   // what the renderer produces
    Size display; // after the 4:3 row stretch
    SDL_Texture* texture = nullptr;
};

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
View views[2]; // text, graphics
bool startedVideo = false;
WindowSettings settings;
VideoMode shownMode = VideoMode::Text;
Size sizeWeSet{0, 0}; // the window size we chose; another size means the user resized it
Rect frameInWindow{0, 0, 1, 1};
std::vector<uint32_t> rendered;
std::vector<uint32_t> stretched;

int fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    closeWindow();
    setStatus(Status::NoDisplay);
    return static_cast<int>(Status::NoDisplay);
}

// With no display SDL falls back to drivers that draw nowhere; a window nobody can see is
// no display, unless the user chose such a driver on purpose.
bool realDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return false;
    const std::string name = driver;
    return (name != "offscreen" && name != "dummy") || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

View& viewOf(VideoMode mode) {
    return views[mode == VideoMode::Text ? 0 : 1];
}

// Scale 0 asks for the largest integer scale that fits the usable desktop.
Size windowSizeFor(const View& view) {
    int scale = settings.scale;
    if (scale <= 0) {
        SDL_Rect usable{0, 0, view.display.width, view.display.height};
        int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
        SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable);
        scale = largestScale(view.display, {usable.w, usable.h - TitleBarAllowance});
    }
    return {view.display.width * scale, view.display.height * scale};
}

bool createViews() {
    const Size frames[2] = {TextFrame, GraphicsFrame};
    for (int i = 0; i < 2; ++i) {
        views[i].frame = frames[i];
        views[i].display = displaySize(frames[i]);
        views[i].texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                              views[i].display.width, views[i].display.height);
        if (views[i].texture == nullptr) return false;
    }
    return true;
}

// Follows a change of video mode: a window the user has not resized takes the new mode's size.
void followMode(VideoMode mode) {
    if (mode == shownMode) return;
    shownMode = mode;
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (width != sizeWeSet.width || height != sizeWeSet.height) return;
    sizeWeSet = windowSizeFor(viewOf(mode));
    SDL_SetWindowSize(window, sizeWeSet.width, sizeWeSet.height);
}

} // namespace

int openWindow(const WindowSettings& wanted) {
    closeWindow();
    settings = wanted;
    // Ctrl+C in the terminal should end the program, not arrive as a window close.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("No display");
        startedVideo = true;
    }
    if (!realDisplay()) {
        SDL_SetError("no X11 or Wayland display (set SDL_VIDEODRIVER to force a driver)");
        return fail("No display");
    }
    shownMode = videoMode();
    View first;
    first.display = displaySize(shownMode == VideoMode::Text ? TextFrame : GraphicsFrame);
    sizeWeSet = windowSizeFor(first);
    Uint32 flags = SDL_WINDOW_RESIZABLE | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The title is the program's name, which the smoke test also uses to find the window.
    window = SDL_CreateWindow(program_invocation_short_name, SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, sizeWeSet.width, sizeWeSet.height, flags);
    if (window == nullptr) return fail("No window");
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) return fail("No renderer");
    if (!createViews()) return fail("No texture");
    // The programs draw their own mouse pointer.
    SDL_ShowCursor(SDL_DISABLE);
    return 0;
}

void closeWindow() {
    for (View& view : views) {
        if (view.texture) SDL_DestroyTexture(view.texture);
        view.texture = nullptr;
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    if (startedVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    startedVideo = false;
}

bool windowOpen() {
    return window != nullptr;
}

void presentScreen() {
    if (window == nullptr) return;
    const VideoMode mode = videoMode();
    followMode(mode);
    View& view = viewOf(mode);
    rendered.resize(static_cast<size_t>(view.frame.width) * view.frame.height);
    stretched.resize(static_cast<size_t>(view.display.width) * view.display.height);
    if (mode == VideoMode::Text)
        text::renderTextScreen(rendered.data());
    else
        text::renderGraphicsScreen(rendered.data());
    const int rowBytes = view.frame.width * static_cast<int>(sizeof(uint32_t));
    stretchRows(reinterpret_cast<const uint8_t*>(rendered.data()), rowBytes, view.frame.height,
                reinterpret_cast<uint8_t*>(stretched.data()), view.display.height);
    SDL_UpdateTexture(view.texture, nullptr, stretched.data(), rowBytes);

    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    Rect placed = placeFrame(view.display, {outputWidth, outputHeight});
    // Whole multiples stay sharp; a letterboxed frame is smoothed rather than unevenly sampled.
    const bool whole = placed.width % view.display.width == 0;
    SDL_SetTextureScaleMode(view.texture, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect target{placed.x, placed.y, placed.width, placed.height};
    SDL_RenderCopy(renderer, view.texture, nullptr, &target);
    SDL_RenderPresent(renderer);

    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    frameInWindow = placeFrame(view.display, {windowWidth, windowHeight});
}

void toggleFullscreen() {
    if (window == nullptr) return;
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Rect shownFrame() {
    return frameInWindow;
}

} // namespace kit::sdl

#include "kit/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kit/core/window_identity.h"
#include "kit/kit.h"
#include "kit/sdl/frame_changes.h"
#include "kit/sdl/frame_draw.h"
#include "kit/sdl/renderer_choice.h"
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
    // The shown picture at `scale` times the display size: where the window shows a whole
    // multiple, the renderer then copies it 1:1 instead of stretching it at every present,
    // which was most of a present's cost in the software renderer.
    SDL_Texture* texture = nullptr;
    int scale = 0;
    std::vector<uint32_t> rendered; // the frame as last rendered, 0x00RRGGBB
};

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
// Without a graphics card the frame goes straight into the window's own pixels (SDL's window
// surface): no renderer and no texture, each changed pixel drawn once, and only the changed
// rectangles sent to the X server.
bool drawIntoSurface = false;
PixelLayout surfaceLayout;
SDL_Surface* surfaceDrawn = nullptr; // the surface the last present drew into
Size surfaceSizeDrawn{0, 0};
SDL_Surface* letterboxFrame = nullptr; // a letterboxed window is smoothed from this frame
View views[2];                         // text, graphics
bool startedVideo = false;
WindowSettings settings;
VideoMode shownMode = VideoMode::Text;
Size sizeWeSet{0, 0}; // the window size we chose; another size means the user resized it
// Where the frame was last shown: in drawable pixels, and the window's size in points and in
// pixels (the two differ on a HiDPI desktop).
Rect frameInOutput{0, 0, 1, 1};
Size windowPoints{1, 1};
Size outputPixels{1, 1};
// What the textures hold, to tell a changed picture from the one already shown.
text::ShownCells shownCells;
ShownPicture shownGraphics;
// SDL's software renderer (where the window's pixels cannot be drawn into directly) keeps them
// between presents, so a present may draw only the rectangles that changed; other renderers
// must draw the whole frame every time.
bool keepsPixels = false;
Rect framePresented{0, 0, 0, 0};
// The picture on the desktop is not the last one presented (first frame, resize, expose).
bool damaged = true;
VideoMode presentedMode = VideoMode::Text;
uint64_t identityApplied = ~uint64_t{0};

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

// Gives the view a texture at `scale`; false (keeping the old one) when SDL cannot make it.
// The X server's usual 24-bit visual is xRGB, so this format copies to the window as is.
bool fitTexture(View& view, int scale) {
    if (view.texture != nullptr && view.scale == scale) return true;
    SDL_Texture* made =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                          view.display.width * scale, view.display.height * scale);
    if (made == nullptr) return false;
    if (view.texture != nullptr) SDL_DestroyTexture(view.texture);
    view.texture = made;
    view.scale = scale;
    return true;
}

bool createViews() {
    const Size frames[2] = {TextFrame, GraphicsFrame};
    for (int i = 0; i < 2; ++i) {
        views[i].frame = frames[i];
        views[i].display = displaySize(frames[i]);
        views[i].rendered.assign(static_cast<size_t>(frames[i].width) * frames[i].height, 0);
        if (renderer != nullptr && !fitTexture(views[i], 1)) return false;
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

// Copies a rectangle of the frame through the row stretch and the texture's scale into the
// texture; returns the texture's rectangle written.
Rect uploadRect(View& view, Rect source) {
    const auto [outFirst, outLast] =
        outputRowsOf(source.y, source.y + source.height, view.frame.height, view.display.height);
    if (outFirst >= outLast) return {0, 0, 0, 0};
    const int scale = view.scale;
    const SDL_Rect band{source.x * scale, outFirst * scale, source.width * scale,
                        (outLast - outFirst) * scale};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(view.texture, &band, &pixels, &pitch) != 0) return {0, 0, 0, 0};
    auto* out = static_cast<uint8_t*>(pixels);
    const size_t lineBytes = static_cast<size_t>(band.w) * sizeof(uint32_t);
    for (int row = outFirst; row < outLast; ++row) {
        const uint32_t* from =
            view.rendered.data() +
            static_cast<long>(sourceRow(row, view.frame.height, view.display.height)) *
                view.frame.width +
            source.x;
        auto* line = reinterpret_cast<uint32_t*>(out);
        if (scale == 1) {
            std::copy_n(from, source.width, line);
        } else {
            for (int x = 0; x < source.width; ++x) std::fill_n(line + x * scale, scale, from[x]);
        }
        for (int copy = 1; copy < scale; ++copy) std::memcpy(out + copy * pitch, out, lineBytes);
        out += static_cast<long>(scale) * pitch;
    }
    SDL_UnlockTexture(view.texture);
    return {band.x, band.y, band.w, band.h};
}

// Renders the text view's changed cells; returns the frame's rows that changed.
std::vector<Rect> updateText(View& view) {
    const text::CellRows rows = text::renderChangedTextCells(
        textPage(shownTextPage()), text::textCursor(), shownCells, view.rendered.data());
    if (rows.first == rows.last) return {};
    return {{0, rows.first * text::CellHeight, view.frame.width,
             (rows.last - rows.first) * text::CellHeight}};
}

// Renders the pixels of layer 0 that look different since the last call (their index or
// its palette entry changed); returns the rectangles that hold them.
std::vector<Rect> updateGraphics(View& view) {
    const uint8_t* layer = mapLayer(Screen);
    uint8_t palette[768];
    getPalette(palette, 0, 256);
    if (layer == nullptr) return {};
    const std::vector<Rect> rects =
        takeChangedRects(layer, palette, ScreenWidth, ScreenHeight, shownGraphics);
    if (rects.empty()) return rects;
    uint32_t colours[256];
    text::paletteColours(palette, colours);
    for (const Rect& r : rects) {
        for (int y = r.y; y < r.y + r.height; ++y)
            text::renderIndexedPixels(layer, colours, view.rendered.data(), y * ScreenWidth + r.x,
                                      y * ScreenWidth + r.x + r.width);
    }
    return rects;
}

// The program's title and icon, when they changed since the window last took them.
void applyIdentity() {
    const core::WindowIdentity& identity = core::windowIdentity();
    if (identity.changes == identityApplied) return;
    identityApplied = identity.changes;
    SDL_SetWindowTitle(window, identity.title.empty() ? program_invocation_short_name
                                                      : identity.title.c_str());
    if (identity.iconSize > 0) {
        SDL_Surface* icon = SDL_CreateRGBSurfaceFrom(
            const_cast<uint32_t*>(identity.icon.data()), identity.iconSize, identity.iconSize, 32,
            identity.iconSize * 4, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
        if (icon != nullptr) {
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        }
    }
}

SDL_Renderer* softwareRenderer() {
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Whether the renderer is OpenGL that the CPU draws (see renderer_choice.h).
bool openGlDrawnByTheCpu(SDL_Renderer* made) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(made, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0)
        return false;
    // The renderer's context is current once it is made; GL_RENDERER is 0x1F01.
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr;
    return name != nullptr && drawnByTheCpu(reinterpret_cast<const char*>(name));
}

bool userChoseDriver() {
    return SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
}

// Where each component of a window pixel goes, for the 32-bit layouts with 8 bits a component
// (the X server's usual 24-bit visual among them); false for any other.
bool layoutOf(const SDL_PixelFormat* format, PixelLayout& layout) {
    if (format->BytesPerPixel != 4 || format->Rloss != 0 || format->Gloss != 0 ||
        format->Bloss != 0)
        return false;
    layout = {format->Rshift, format->Gshift, format->Bshift, format->Amask};
    return true;
}

// The window's own pixels, in a layout we draw, or nullptr.
SDL_Surface* windowSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    PixelLayout layout;
    if (surface == nullptr || !layoutOf(surface->format, layout)) return nullptr;
    surfaceLayout = layout;
    return surface;
}

// Whether the window draws into its own pixels: when asked to, or when left to us on a desktop
// without a graphics card. Otherwise a renderer draws it; left to us, a desktop whose OpenGL
// the CPU draws gets the window's pixels too, unless the user named SDL's driver himself
// (SDL_RENDER_DRIVER). Where the window's pixels cannot be drawn into (a layout of theirs we do
// not draw, or none at all), SDL's software renderer stands in.
void chooseDrawing(Renderer choice) {
    bool software = choice == Renderer::Software ||
                    (choice == Renderer::Auto && !userChoseDriver() && !graphicsDevicePresent());
    if (!software) {
        renderer = SDL_CreateRenderer(
            window, -1, choice == Renderer::Accelerated ? SDL_RENDERER_ACCELERATED : 0);
        if (choice == Renderer::Auto && renderer != nullptr && !userChoseDriver() &&
            openGlDrawnByTheCpu(renderer)) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            software = true;
        }
    }
    if (!software) return;
    // SDL would otherwise hand the window's pixels to OpenGL on X11 (software OpenGL where
    // there is no GPU, the costliest way).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    drawIntoSurface = windowSurface() != nullptr;
    if (drawIntoSurface) return;
    renderer = softwareRenderer();
    if (renderer == nullptr && choice == Renderer::Auto)
        renderer = SDL_CreateRenderer(window, -1, 0);
}

bool keepsWindowPixels(SDL_Renderer* made) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(made, &info) == 0 && std::string(info.name) == "software";
}

// Where the frame was shown, for the mouse: in drawable pixels, with the window's size in
// points and in pixels.
void recordPlacement(Rect placed, Size output) {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    frameInOutput = placed;
    windowPoints = {windowWidth, windowHeight};
    outputPixels = output;
}

// Draws the whole frame into a window smaller than it, smoothed (as the renderers do) from the
// frame at its display size.
void drawLetterboxed(View& view, SDL_Surface* surface, Rect placed) {
    if (letterboxFrame == nullptr || letterboxFrame->w != view.display.width ||
        letterboxFrame->h != view.display.height ||
        letterboxFrame->format->format != surface->format->format) {
        if (letterboxFrame != nullptr) SDL_FreeSurface(letterboxFrame);
        letterboxFrame = SDL_CreateRGBSurfaceWithFormat(0, view.display.width, view.display.height,
                                                        32, surface->format->format);
        if (letterboxFrame == nullptr) return;
    }
    drawFrameRect({view.rendered.data(), view.frame, view.display.height},
                  {0, 0, view.frame.width, view.frame.height},
                  {static_cast<uint8_t*>(letterboxFrame->pixels), letterboxFrame->pitch, 0, 0, 1},
                  surfaceLayout);
    SDL_Rect target{placed.x, placed.y, placed.width, placed.height};
    SDL_SoftStretchLinear(letterboxFrame, nullptr, surface, &target);
}

// Shows the frame in the window's own pixels: the changed rectangles, or the whole window when
// the desktop lost its picture, it took another size or mode, or a frame was never drawn.
void presentIntoSurface(View& view, const std::vector<Rect>& rects, VideoMode mode) {
    SDL_Surface* surface = windowSurface();
    if (surface == nullptr) return; // stays damaged: drawn whole once SDL gives pixels again
    const Size output{surface->w, surface->h};
    const Rect placed = placeFrame(view.display, output);
    const bool whole = placed.width % view.display.width == 0;
    const bool all = damaged || mode != presentedMode || !whole || surface != surfaceDrawn ||
                     output.width != surfaceSizeDrawn.width ||
                     output.height != surfaceSizeDrawn.height || placed.x != framePresented.x ||
                     placed.y != framePresented.y || placed.width != framePresented.width;
    const FramePixels frame{view.rendered.data(), view.frame, view.display.height};
    const FrameTarget target{static_cast<uint8_t*>(surface->pixels), surface->pitch, placed.x,
                             placed.y, whole ? placed.width / view.display.width : 1};
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    std::vector<SDL_Rect> sent;
    if (all && whole) {
        drawFrameRect(frame, {0, 0, view.frame.width, view.frame.height}, target, surfaceLayout);
    } else if (!all) {
        for (const Rect& r : rects) {
            const Rect written = drawFrameRect(frame, r, target, surfaceLayout);
            if (written.width > 0 && written.height > 0)
                sent.push_back({written.x, written.y, written.width, written.height});
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (all) {
        if (!whole) drawLetterboxed(view, surface, placed);
        const Bands bands = bandsAround(placed, output);
        SDL_Rect bars[4];
        for (int i = 0; i < bands.count; ++i)
            bars[i] = {bands.rect[i].x, bands.rect[i].y, bands.rect[i].width, bands.rect[i].height};
        if (bands.count > 0)
            SDL_FillRects(surface, bars, bands.count, SDL_MapRGB(surface->format, 0, 0, 0));
        SDL_UpdateWindowSurface(window);
    } else if (!sent.empty()) {
        SDL_UpdateWindowSurfaceRects(window, sent.data(), static_cast<int>(sent.size()));
    }
    presentedMode = mode;
    damaged = false;
    framePresented = placed;
    surfaceDrawn = surface;
    surfaceSizeDrawn = output;
    recordPlacement(placed, output);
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
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Until the program names itself (and its file), the title is the program's name.
    window = SDL_CreateWindow(program_invocation_short_name, SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, sizeWeSet.width, sizeWeSet.height, flags);
    if (window == nullptr) return fail("No window");
    chooseDrawing(settings.renderer);
    if (!drawIntoSurface && renderer == nullptr && settings.renderer != Renderer::Auto) {
        // A forced renderer this desktop lacks should not keep anyone from working.
        std::fprintf(stderr, "Warning: the chosen renderer is not available (%s); using SDL's.\n",
                     SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, 0);
    }
    if (!drawIntoSurface && renderer == nullptr) return fail("No renderer");
    keepsPixels = renderer != nullptr && keepsWindowPixels(renderer);
    if (!createViews()) return fail("No texture");
    // The programs draw their own mouse pointer.
    SDL_ShowCursor(SDL_DISABLE);
    shownCells.valid = false;
    shownGraphics.valid = false;
    surfaceDrawn = nullptr;
    damaged = true;
    identityApplied = ~uint64_t{0};
    return 0;
}

void closeWindow() {
    for (View& view : views) {
        if (view.texture) SDL_DestroyTexture(view.texture);
        view.texture = nullptr;
        view.scale = 0;
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    if (letterboxFrame) SDL_FreeSurface(letterboxFrame);
    letterboxFrame = nullptr;
    drawIntoSurface = false;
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
    applyIdentity();
    const VideoMode mode = videoMode();
    followMode(mode);
    View& view = viewOf(mode);
    const std::vector<Rect> rects =
        mode == VideoMode::Text ? updateText(view) : updateGraphics(view);
    if (rects.empty() && !damaged && mode == presentedMode) return;
    if (drawIntoSurface) {
        presentIntoSurface(view, rects, mode);
        return;
    }

    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    const Rect placed = placeFrame(view.display, {outputWidth, outputHeight});
    // Whole multiples stay sharp; a letterboxed frame is smoothed rather than unevenly sampled.
    const bool whole = placed.width % view.display.width == 0;
    const int scale = whole ? placed.width / view.display.width : 1;
    const int oldScale = view.scale;
    fitTexture(view, scale);
    const bool refitted = view.scale != oldScale;
    std::vector<Rect> written;
    if (refitted) {
        written.push_back(uploadRect(view, {0, 0, view.frame.width, view.frame.height}));
    } else {
        for (const Rect& r : rects) written.push_back(uploadRect(view, r));
    }
    // The rest of the window still shows the last frame when the renderer keeps its pixels
    // and nothing moved: then only the written rectangles are drawn again.
    const bool onlyChanges = keepsPixels && !damaged && !refitted && mode == presentedMode &&
                             whole && view.scale == scale && placed.x == framePresented.x &&
                             placed.y == framePresented.y && placed.width == framePresented.width &&
                             placed.height == framePresented.height;
    presentedMode = mode;
    damaged = false;
    framePresented = placed;
    SDL_SetTextureScaleMode(view.texture, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (onlyChanges) {
        for (const Rect& r : written) {
            const SDL_Rect from{r.x, r.y, r.width, r.height};
            const SDL_Rect to{placed.x + r.x, placed.y + r.y, r.width, r.height};
            if (r.height > 0) SDL_RenderCopy(renderer, view.texture, &from, &to);
        }
    } else {
        // Only the bands around the frame are cleared: the frame covers the rest, and a whole
        // window's clear was a quarter of an animated frame's cost in the software renderer.
        const Bands bands = bandsAround(placed, {outputWidth, outputHeight});
        SDL_Rect bars[4];
        for (int i = 0; i < bands.count; ++i)
            bars[i] = {bands.rect[i].x, bands.rect[i].y, bands.rect[i].width, bands.rect[i].height};
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        if (bands.count > 0) SDL_RenderFillRects(renderer, bars, bands.count);
        SDL_Rect target{placed.x, placed.y, placed.width, placed.height};
        SDL_RenderCopy(renderer, view.texture, nullptr, &target);
    }
    SDL_RenderPresent(renderer);
    recordPlacement(placed, {outputWidth, outputHeight});
}

void windowDamaged() {
    damaged = true;
}

void toggleFullscreen() {
    if (window == nullptr) return;
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

KitPoint kitPointOfWindowPixel(int x, int y) {
    return kitMousePoint(frameInOutput, windowPoints, outputPixels, x, y);
}

} // namespace kit::sdl

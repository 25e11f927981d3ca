#include "kit/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

namespace kit::sdl {

std::string writePng(const std::string& path, std::vector<uint32_t>& pixels, int width, int height,
                     PixelLayout layout) {
    const Uint32 format =
        layout == PixelLayout::Argb ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, format);
    if (surface == nullptr) return std::string("cannot make an image: ") + SDL_GetError();
    const int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) return "cannot write " + path + ": " + IMG_GetError();
    return {};
}

} // namespace kit::sdl

#include "kit/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <functional>

namespace kit::sdl {

namespace {

// The pixels as a surface handed to `save`, which returns SDL_image's result.
std::string savePng(std::vector<uint32_t>& pixels, int width, int height, PixelLayout layout,
                    const std::function<int(SDL_Surface*)>& save) {
    const Uint32 format =
        layout == PixelLayout::Argb ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, format);
    if (surface == nullptr) return std::string("cannot make an image: ") + SDL_GetError();
    const int result = save(surface);
    SDL_FreeSurface(surface);
    return result == 0 ? "" : IMG_GetError();
}

} // namespace

std::string writePng(const std::string& path, std::vector<uint32_t>& pixels, int width, int height,
                     PixelLayout layout) {
    const std::string problem = savePng(pixels, width, height, layout, [&](SDL_Surface* surface) {
        return IMG_SavePNG(surface, path.c_str());
    });
    return problem.empty() ? "" : "cannot write " + path + ": " + problem;
}

std::string encodePng(std::vector<uint32_t>& pixels, int width, int height, PixelLayout layout,
                      std::vector<uint8_t>& png) {
    // Room for the pixels stored uncompressed with every chunk's and block's overhead: the
    // most deflate can make of them.
    const size_t raw = size_t(height) * (size_t(width) * 4 + 1);
    png.assign(raw + raw / 64 + 4096, 0);
    return savePng(pixels, width, height, layout, [&](SDL_Surface* surface) {
        SDL_RWops* memory = SDL_RWFromMem(png.data(), int(png.size()));
        if (memory == nullptr) return -1;
        const int result = IMG_SavePNG_RW(surface, memory, 0);
        png.resize(size_t(SDL_RWtell(memory)));
        SDL_RWclose(memory);
        return result;
    });
}

} // namespace kit::sdl

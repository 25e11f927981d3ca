#include "kit/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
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

// `surface` as a PNG file in memory, `raw` the bytes of its rows with their filter bytes.
int savePngInMemory(SDL_Surface* surface, size_t raw, std::vector<uint8_t>& png) {
    // Room for the pixels stored uncompressed with every chunk's and block's overhead: the
    // most deflate can make of them.
    png.assign(raw + raw / 64 + 4096, 0);
    SDL_RWops* memory = SDL_RWFromMem(png.data(), int(png.size()));
    if (memory == nullptr) return -1;
    const int result = IMG_SavePNG_RW(surface, memory, 0);
    png.resize(size_t(SDL_RWtell(memory)));
    SDL_RWclose(memory);
    return result;
}

// The colours of opaque pixels, in the order they first appear, and each pixel's index among
// them; false when there are more than 256. An open hash of twice that many slots, and the
// last colour kept, since a picture is mostly runs of one colour.
bool paletteOf(const std::vector<uint32_t>& pixels, std::vector<uint8_t>& indices,
               std::vector<uint32_t>& palette) {
    constexpr uint32_t Slots = 512;
    constexpr uint32_t Empty = ~0u; // no 0x00RRGGBB colour has its top byte set
    std::array<uint32_t, Slots> colours;
    std::array<uint8_t, Slots> numbers{};
    colours.fill(Empty);
    palette.clear();
    indices.resize(pixels.size());
    uint32_t last = Empty;
    uint8_t lastNumber = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t colour = pixels[i] & 0xFFFFFF;
        if (colour != last) {
            uint32_t slot = (colour * 0x9E3779B1u) >> 23;
            while (colours[slot] != colour && colours[slot] != Empty) slot = (slot + 1) % Slots;
            if (colours[slot] == Empty) {
                if (palette.size() == 256) return false;
                colours[slot] = colour;
                numbers[slot] = uint8_t(palette.size());
                palette.push_back(colour);
            }
            last = colour;
            lastNumber = numbers[slot];
        }
        indices[i] = lastNumber;
    }
    return true;
}

// 8-bit pixels through `palette` as a paletted PNG in memory.
std::string encodeIndexed(std::vector<uint8_t>& indices, int width, int height,
                          const std::vector<uint32_t>& palette, std::vector<uint8_t>& png) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(indices.data(), width, height, 8,
                                                              width, SDL_PIXELFORMAT_INDEX8);
    if (surface == nullptr) return std::string("cannot make an image: ") + SDL_GetError();
    std::vector<SDL_Color> colours;
    for (const uint32_t colour : palette)
        colours.push_back({Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour), 255});
    // Only the colours used: SDL_image writes every entry of the surface's palette.
    SDL_Palette* used = SDL_AllocPalette(int(colours.size()));
    int result =
        used == nullptr ? -1 : SDL_SetPaletteColors(used, colours.data(), 0, used->ncolors);
    if (result == 0) result = SDL_SetSurfacePalette(surface, used);
    SDL_FreePalette(used); // the surface holds its own reference
    if (result == 0) result = savePngInMemory(surface, size_t(height) * (size_t(width) + 1), png);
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
    if (layout == PixelLayout::Rgb) {
        std::vector<uint8_t> indices;
        std::vector<uint32_t> palette;
        if (paletteOf(pixels, indices, palette))
            return encodeIndexed(indices, width, height, palette, png);
    }
    const size_t raw = size_t(height) * (size_t(width) * 4 + 1);
    return savePng(pixels, width, height, layout,
                   [&](SDL_Surface* surface) { return savePngInMemory(surface, raw, png); });
}

} // namespace kit::sdl

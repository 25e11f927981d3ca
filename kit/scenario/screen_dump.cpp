/*
 * Writes the shown screen to disk, either as text read straight from the cells or as a PNG drawn
 * by the renderers. In graphics mode both public entry points end in the same PNG path; in text
 * mode dumpScreen writes two files and screenshot renders pixels. Problems come back as strings
 * and pass upward unchanged, so an empty string means success at each level.
 */
#include "kit/scenario/screen_dump.h"

#include "kit/text/cp437.h"
#include "kit/text/graphics_screen_render.h"
#include "kit/text/text_screen_render.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <vector>

namespace kit::scenario {

namespace {

std::string writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    // Output is buffered, so a full disk may show only when the bytes are pushed out. The
    // destructor would flush too, but without reporting it. A failed open also ends here, as the
    // stream is already in a failed state.
    if (!file.flush()) return "cannot write " + path;
    return {};
}

std::string graphicsPng(const std::string& path) {
    std::vector<uint32_t> pixels(LayerSize);
    text::renderGraphicsScreen(pixels.data());
    return writePng(path, pixels, ScreenWidth, ScreenHeight);
}

} // namespace

// Pixels are 0x00RRGGBB, which is SDL's RGB888 layout.
std::string writePng(const std::string& path, std::vector<uint32_t>& pixels, int width,
                     int height) {
    // The surface borrows this memory and does not copy it, so the vector must hold width * height
    // entries and outlive the surface. The pitch is in bytes: 720 pixels give 2880.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGB888);
    if (surface == nullptr) return std::string("cannot make an image: ") + SDL_GetError();
    const int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) return "cannot write " + path + ": " + IMG_GetError();
    return {};
}

std::string textDump(const Cell* cells) {
    std::string out;
    for (int row = 0; row < TextRows; ++row) {
        for (int column = 0; column < TextColumns; ++column)
            out += text::cp437ToUtf8(cells[row * TextColumns + column].character);
        out += '\n';
    }
    return out;
}

std::string attributeDump(const Cell* cells) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (int row = 0; row < TextRows; ++row) {
        for (int column = 0; column < TextColumns; ++column) {
            const uint8_t attribute = cells[row * TextColumns + column].attribute;
            // High half first: attribute 0x1F gives hex[1] and hex[15], so "1F".
            out += hex[attribute >> 4];
            out += hex[attribute & 0x0F];
        }
        out += '\n';
    }
    return out;
}

std::string dumpScreen(const std::string& path) {
    if (videoMode() == VideoMode::Graphics) return graphicsPng(path);
    const Cell* cells = textPage(shownTextPage());
    if (std::string problem = writeFile(path, textDump(cells)); !problem.empty()) return problem;
    return writeFile(path + ".attr", attributeDump(cells));
}

std::string screenshot(const std::string& path) {
    if (videoMode() == VideoMode::Graphics) return graphicsPng(path);
    std::vector<uint32_t> pixels(text::TextScreenWidth * text::TextScreenHeight);
    text::renderTextScreen(pixels.data());
    return writePng(path, pixels, text::TextScreenWidth, text::TextScreenHeight);
}

} // namespace kit::scenario

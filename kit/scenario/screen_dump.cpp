/*
 * Writes the shown screen to files, as text or as PNG depending on the video mode. dumpScreen and
 * screenshot share graphicsPng in graphics mode; in text mode the first writes characters and
 * attributes to two files and the second renders an image. Problems travel up as a message, with
 * "" for success.
 */
#include "kit/scenario/screen_dump.h"

#include "kit/png/png_file.h"
#include "kit/text/cp437.h"
#include "kit/text/graphics_screen_render.h"
#include "kit/text/text_screen_render.h"

#include <fstream>
#include <vector>

namespace kit::scenario {

namespace {

// A failed open or write leaves the stream in a failed state, so the one test after flush catches
// both. Missing folders are not created.
std::string writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    if (!file.flush()) return "cannot write " + path;
    return {};
}

std::string graphicsPng(const std::string& path) {
    std::vector<uint32_t> pixels(LayerSize);
    text::renderGraphicsScreen(pixels.data());
    return png::writePng(path, pixels, ScreenWidth, ScreenHeight);
}

} // namespace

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
            // The high four bits are the background and come first: 15 on 1 is 0x1F and gives
            // "1F".
            const uint8_t attribute = cells[row * TextColumns + column].attribute;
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
    // The attribute file is tried only once the characters are written; if it fails, the first
    // file stays on disk.
    if (std::string problem = writeFile(path, textDump(cells)); !problem.empty()) return problem;
    return writeFile(path + ".attr", attributeDump(cells));
}

std::string screenshot(const std::string& path) {
    if (videoMode() == VideoMode::Graphics) return graphicsPng(path);
    std::vector<uint32_t> pixels(text::TextScreenWidth * text::TextScreenHeight);
    text::renderTextScreen(pixels.data());
    return png::writePng(path, pixels, text::TextScreenWidth, text::TextScreenHeight);
}

} // namespace kit::scenario

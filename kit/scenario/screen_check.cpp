/*
 * Compares what is on the screen with what a script expects. The checks first make sure that the
 * screen is in the right mode, then fetch the shown cells, pixel or palette entry. They return an
 * empty string when all is as expected, and otherwise the problem that the runner puts in its
 * failure message.
 */
#include "kit/scenario/screen_check.h"

#include "kit/kit.h"
#include "kit/text/cp437.h"

#include <cstdio>

namespace kit::scenario {

namespace {

const char* modeName(VideoMode mode) {
    return mode == VideoMode::Text ? "text" : "graphics";
}

std::string wrongMode(VideoMode wanted) {
    if (videoMode() == wanted) return {};
    return std::string("the screen is in ") + modeName(videoMode()) + " mode";
}

// Counts from 1 and indexes directly, so row and column must lie on the page; row 2, column 1 is
// cell 80.
const Cell& shownCell(int row, int column) {
    return textPage(shownTextPage())[(row - 1) * TextColumns + (column - 1)];
}

// A cell holding 0 counts as blank, so it matches a space.
uint8_t shownCharacter(int row, int column) {
    const uint8_t character = shownCell(row, column).character;
    return character == 0 ? ' ' : character;
}

} // namespace

std::string checkText(int row, int column, std::string_view expected) {
    if (std::string problem = wrongMode(VideoMode::Text); !problem.empty()) return problem;
    std::string found;
    bool same = true;
    for (size_t i = 0; i < expected.size(); ++i) {
        const uint8_t character = shownCharacter(row, column + static_cast<int>(i));
        const uint8_t wanted = static_cast<uint8_t>(expected[i]);
        // Goes on after a mismatch, so that the message shows all the characters found.
        same = same && character == (wanted == 0 ? ' ' : wanted);
        found += static_cast<char>(character);
    }
    if (same) return {};
    return "found \"" + text::cp437ToUtf8(found) + "\"";
}

std::string checkAttribute(int row, int column, int foreground, int background) {
    if (std::string problem = wrongMode(VideoMode::Text); !problem.empty()) return problem;
    const uint8_t attribute = shownCell(row, column).attribute;
    // 14 on 4 is stored as 4 * 16 + 14 = 78, one byte with the background in the upper half.
    if (attribute == (foreground | background << 4)) return {};
    return "found " + std::to_string(attribute & 0x0F) + " on " + std::to_string(attribute >> 4);
}

std::string checkPixel(int x, int y, int index) {
    if (std::string problem = wrongMode(VideoMode::Graphics); !problem.empty()) return problem;
    // Pixels lie row by row and count from 0: x 319, y 199 is 319 + 320 * 199 = 63999.
    const int found = mapLayer(Screen)[x + ScreenWidth * y];
    if (found == index) return {};
    return "found " + std::to_string(found);
}

std::string checkColour(int index, int red, int green, int blue) {
    if (std::string problem = wrongMode(VideoMode::Graphics); !problem.empty()) return problem;
    uint8_t rgb[3];
    getPalette(rgb, index, 1);
    if (rgb[0] == red && rgb[1] == green && rgb[2] == blue) return {};
    return "found " + std::to_string(rgb[0]) + " " + std::to_string(rgb[1]) + " " +
           std::to_string(rgb[2]);
}

std::string checkMode(bool graphics) {
    return wrongMode(graphics ? VideoMode::Graphics : VideoMode::Text);
}

} // namespace kit::scenario

// Reading texts back off the frame in tests. The code font draws each character as its own
// byte: the high nibble in the top row and the low nibble in the row below, 4 pixels wide,
// so that a text on the screen can be read back exactly, with its position and colour.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/data/test_world.h"

namespace level::test {

constexpr int CodeGlyphWidth = 4;

inline std::vector<uint8_t> codeFontBytes() {
    std::vector<uint8_t> bytes = fontBytes();
    for (int c = 1; c < 256; ++c) {
        bytes[static_cast<size_t>(c * 8)] = static_cast<uint8_t>(c & 0xF0);
        bytes[static_cast<size_t>(c * 8 + 1)] = static_cast<uint8_t>((c & 0x0F) << 4);
        bytes[static_cast<size_t>(2048 + c)] = CodeGlyphWidth;
    }
    return bytes;
}

// Writes the code font into the current folder and loads it; 0 when done.
inline int loadCodeFont() {
    writeFile(std::filesystem::current_path() / "CODE.FNT", codeFontBytes());
    return kit::loadFont("CODE.FNT");
}

// The text drawn in `colour` from (x, y) on the frame, up to the first cell without a pixel
// of that colour.
inline std::string readText(int x, int y, int colour) {
    std::string text;
    for (; x + CodeGlyphWidth <= kit::ScreenWidth; x += CodeGlyphWidth) {
        int code = 0;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < CodeGlyphWidth; ++column)
                if (kit::getByte(FrameLayer, x + column, y + row) == colour)
                    code |= 1 << (7 - 4 * row - column);
        if (code == 0) break;
        text += static_cast<char>(code);
    }
    return text;
}

} // namespace level::test

/*
 * Paints shared pieces of the editor's screen straight into FrameLayer, later calls drawing over
 * earlier ones, so the order of calls decides what stays visible.
 */
#include "level/controls/drawing.h"

namespace level {

// The shadow goes down first so that the text covers it where the two overlap.
void shadowText(std::string_view text, int x, int y, int colour, int shadowColour) {
    kit::print(FrameLayer, text, x + 1, y + 1, shadowColour);
    kit::print(FrameLayer, text, x, y, colour);
}

std::string zeroPadded(int n, int width) {
    std::string digits = std::to_string(n);
    // A number already wide enough is never cut: with width 3, 7 gives "007" and 1234 stays
    // "1234".
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

void drawFrameBorder() {
    // Sixteen nested outlines end at 15,15..304,176, leaving 16..303 by 16..175 untouched inside.
    for (int i = 0; i < 16; ++i) kit::box(FrameLayer, i, i, 319 - i, 191 - i, i % 2 == 0 ? 8 : 7);
    for (int y = 192; y <= 199; ++y) kit::line(FrameLayer, 0, y, 319, y, y % 2 == 1 ? 8 : 7);
}

void drawGrid(const EditorState& state) {
    if (!state.gridShown) return;
    const int sx = state.scrollX % 16;
    const int sy = state.scrollY % 16;
    constexpr int GridColour = 224;
    // The kit's box does not clip, and the scroll words come from the settings file: keep
    // every rectangle on the frame.
    auto rectangle = [](int x1, int y1, int x2, int y2) {
        kit::line(FrameLayer, x1, y1, x2, y1, GridColour);
        kit::line(FrameLayer, x1, y2, x2, y2, GridColour);
        kit::line(FrameLayer, x1, y1, x1, y2, GridColour);
        kit::line(FrameLayer, x2, y1, x2, y2, GridColour);
    };
    // A scrollX of 35 gives sx 3, so the first column spans 13..28. Drawing the border afterwards
    // hides such overhang.
    for (int x0 = 16; x0 <= 304; x0 += 16) rectangle(x0 - sx, 15, x0 - sx + 15, 176);
    for (int y0 = 16; y0 <= 176; y0 += 16) rectangle(15, y0 - sy, 304, y0 - sy + 15);
}

void drawPushButton(std::string_view text, int x, int y, bool pressed) {
    const int right = x + kit::textWidth(text) + 16;
    const int bottom = y + 9;
    kit::filledBox(FrameLayer, x, y, right, bottom, 4);
    const int topLeft = pressed ? 7 : 23;
    const int bottomRight = pressed ? 23 : 7;
    kit::line(FrameLayer, x, y, right, y, topLeft);
    kit::line(FrameLayer, x, y, x, bottom, topLeft);
    // Drawn after the top and left edges, these two take the shared top-right and bottom-left
    // corners.
    kit::line(FrameLayer, x, bottom, right, bottom, bottomRight);
    kit::line(FrameLayer, right, y, right, bottom, bottomRight);
    if (pressed) {
        kit::print(FrameLayer, text, x + 9, y + 2, 6);
    } else {
        kit::print(FrameLayer, text, x + 8, y + 1, 6);
    }
}

} // namespace level

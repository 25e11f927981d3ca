// The drawing helpers every mode of the level editor shares. All of them draw on the
// off-screen frame, which the pass copies to the screen once it is complete.
#pragma once

#include <string>
#include <string_view>

#include "kit/kit.h"
#include "level/data/editor_state.h"

namespace level {

constexpr int FrameLayer = kit::BaseLayer; // the off-screen frame, 320 x 200

// The text at (x + 1, y + 1) in the shadow colour, then at (x, y) in the colour.
void shadowText(std::string_view text, int x, int y, int colour, int shadowColour);
// The decimal digits of n, padded on the left with "0" to `width`.
std::string zeroPadded(int n, int width);
// 16 nested rectangles in colours 8 and 7 round the field (0, 0)..(319, 191), and the
// stripes of rows 192..199 below it.
void drawFrameBorder();
// When GridShown is set: 16-pixel squares over the field, moved with the scroll position.
void drawGrid(const EditorState& state);
// A button of colour 4 as wide as its text plus 16; pressed, its light edges are bottom and
// right and the text sits one pixel lower and further right.
void drawPushButton(std::string_view text, int x, int y, bool pressed);

} // namespace level

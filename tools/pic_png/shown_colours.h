// The colours pic2png shows a picture in, as the editor gives them: the colours its palette
// rows bring, and for every other index the fixed colours the editor starts with (the title's
// grey ramp, then red, green and blue at 253..255). The title page is shown in its ramp alone.
#pragma once

#include <cstdint>
#include <vector>

#include "level/data/palette.h"
#include "tools/pic_png/picture_kind.h"

namespace pic_png {

// The colours of every index the picture's rows do not bring.
level::Palette fixedColours(const Picture& picture);
// With the colours of the palette rows of the picture in the kit layer.
level::Palette shownColours(const Picture& picture, int layer);
// 256 opaque 0xAARRGGBB colours for a PNG's palette.
std::vector<uint32_t> pngColours(const level::Palette& palette);

} // namespace pic_png

/*
 * Checks drawFrameRect by drawing a small frame into a Window filled with a marker value and
 * reading the pixels back. The tests cover placement, scale and stretch of a whole frame, partial
 * redraws against a full one, the channel layouts, and empty rectangles. Expected rows come from
 * sourceRow, so the stepped arithmetic in drawFrameRect is held to the same mapping.
 */
#include "kit/sdl/frame_draw.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/sdl/row_stretch.h"

namespace kit::sdl {
namespace {

constexpr Size Frame{8, 5};
// Five rows shown on six: output rows 0 to 5 take source rows 0, 1, 2, 2, 3, 4, so the path that
// repeats a row is used.
constexpr int DisplayHeight = 6;
// Its top byte is set, while frameOf's pixels have a zero top byte, so a pixel drawn with the
// default layout can't be mistaken for it.
constexpr uint32_t Untouched = 0xDEADBEEF;

// Window pixels with a few spare pixels at the end of every row.
struct Window {
    int width;
    int height;
    // In bytes, and three pixels wider than the window, so code that steps rows by width instead
    // of pitch lands in the wrong place.
    int pitch;
    std::vector<uint32_t> pixels;
    Window(int w, int h)
        : width(w), height(h), pitch((w + 3) * 4), pixels((w + 3) * h, Untouched) {}
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * (width + 3) + x]; }
    // Points into `pixels`, so the target is valid only while this Window lives.
    FrameTarget target(int x, int y, int scale) {
        return {reinterpret_cast<uint8_t*>(pixels.data()), pitch, x, y, scale};
    }
};

std::vector<uint32_t> frameOf(uint32_t seed) {
    std::vector<uint32_t> frame(Frame.width * Frame.height);
    // Each step adds 0x010101, so the 40 pixels all differ and one taken from the wrong place
    // shows up.
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = (seed * 0x9E3779B9u + i * 0x10101u) & 0xFFFFFF;
    return frame;
}

TEST(FrameDraw, AWholeFrameLandsScaledAndStretchedAndNothingElseIsTouched) {
    const std::vector<uint32_t> frame = frameOf(1);
    for (int scale = 1; scale <= 3; ++scale) {
        // Drawing at 2,1 leaves untouched margins on all four sides: 2 columns left, 3 right, 1
        // row above, 2 below.
        Window window(Frame.width * scale + 5, DisplayHeight * scale + 3);
        const Rect written =
            drawFrameRect({frame.data(), Frame, DisplayHeight}, {0, 0, Frame.width, Frame.height},
                          window.target(2, 1, scale), PixelLayout{});
        EXPECT_EQ(written.x, 2);
        EXPECT_EQ(written.y, 1);
        EXPECT_EQ(written.width, Frame.width * scale);
        EXPECT_EQ(written.height, DisplayHeight * scale);
        for (int y = 0; y < window.height; ++y) {
            for (int x = 0; x < window.width; ++x) {
                const int fx = x - 2;
                const int fy = y - 1;
                uint32_t expected = Untouched;
                // The signs are tested before dividing, since -1 / 2 is 0 in C++ and a margin
                // pixel would pass for the frame's first.
                if (fx >= 0 && fy >= 0 && fx < Frame.width * scale && fy < DisplayHeight * scale)
                    expected =
                        frame[sourceRow(fy / scale, Frame.height, DisplayHeight) * Frame.width +
                              fx / scale];
                ASSERT_EQ(window.at(x, y), expected)
                    << "scale " << scale << " at " << x << "," << y;
            }
        }
    }
}

TEST(FrameDraw, ChangedRectanglesDrawnOverTheOldFrameGiveTheNewOne) {
    const std::vector<uint32_t> before = frameOf(1);
    std::vector<uint32_t> after = before;
    const Rect changes[] = {{0, 0, 1, 1}, {3, 1, 4, 2}, {7, 4, 1, 1}, {0, 4, 8, 1}};
    for (const Rect& r : changes)
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) after[y * Frame.width + x] ^= 0x804020;
    for (int scale = 1; scale <= 3; ++scale) {
        Window drawn(Frame.width * scale, DisplayHeight * scale);
        // Copied while still unpainted, so the spare pixels match in the final comparison of whole
        // buffers.
        Window whole = drawn;
        drawFrameRect({before.data(), Frame, DisplayHeight}, {0, 0, Frame.width, Frame.height},
                      drawn.target(0, 0, scale), PixelLayout{});
        for (const Rect& r : changes) {
            const Rect written = drawFrameRect({after.data(), Frame, DisplayHeight}, r,
                                               drawn.target(0, 0, scale), PixelLayout{});
            // Only the horizontal extent is a plain multiple: source rows 1 and 2 of the second
            // rectangle fill three output rows, 1 to 3.
            EXPECT_EQ(written.x, r.x * scale);
            EXPECT_EQ(written.width, r.width * scale);
        }
        drawFrameRect({after.data(), Frame, DisplayHeight}, {0, 0, Frame.width, Frame.height},
                      whole.target(0, 0, scale), PixelLayout{});
        EXPECT_EQ(drawn.pixels, whole.pixels) << "scale " << scale;
    }
}

TEST(FrameDraw, PixelsTakeTheWindowsLayout) {
    const uint32_t frame[1] = {0x112233};
    struct Case {
        PixelLayout layout;
        uint32_t pixel;
    };
    // The first two layouts keep the rendered order and are copied as they are; the other two go
    // through windowPixel.
    const Case cases[] = {
        {{16, 8, 0, 0}, 0x00112233},           // xRGB
        {{16, 8, 0, 0xFF000000}, 0xFF112233},  // ARGB
        {{0, 8, 16, 0xFF000000}, 0xFF332211},  // ABGR
        {{24, 16, 8, 0x000000FF}, 0x112233FF}, // RGBA
    };
    for (const Case& c : cases) {
        Window window(2, 2);
        // One pixel at scale 2 fills the whole 2 by 2 window.
        drawFrameRect({frame, {1, 1}, 1}, {0, 0, 1, 1}, window.target(0, 0, 2), c.layout);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(window.at(i % 2, i / 2), c.pixel) << std::hex << c.pixel;
    }
}

TEST(FrameDraw, AnEmptyRectangleDrawsNothing) {
    const std::vector<uint32_t> frame = frameOf(2);
    // Zero width is caught by drawFrameRect's own test, zero height by outputRowsOf giving no
    // rows, so both are tried.
    for (const Rect empty : {Rect{2, 3, 4, 0}, Rect{2, 3, 0, 2}}) {
        Window window(Frame.width, DisplayHeight);
        const Rect written = drawFrameRect({frame.data(), Frame, DisplayHeight}, empty,
                                           window.target(0, 0, 1), PixelLayout{});
        EXPECT_EQ(written.width * written.height, 0);
        for (uint32_t pixel : window.pixels) EXPECT_EQ(pixel, Untouched);
    }
}

} // namespace
} // namespace kit::sdl

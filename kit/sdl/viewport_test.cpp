#include "kit/sdl/viewport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kit::sdl {
namespace {

TEST(Viewport, DisplaySizeIsFourByThree) {
    EXPECT_EQ(displaySize(TextFrame).width, 720);
    EXPECT_EQ(displaySize(TextFrame).height, 540);
    EXPECT_EQ(displaySize(GraphicsFrame).width, 320);
    EXPECT_EQ(displaySize(GraphicsFrame).height, 240);
}

TEST(Viewport, LargestScaleFitsTheRoom) {
    struct Case {
        Size display;
        Size room;
        int scale;
    } cases[] = {
        {{320, 240}, {1920, 1080}, 4},                              // 1280x960
        {{720, 540}, {1920, 1080}, 2},                              // 1440x1080, exactly
        {{720, 540}, {1920, 1079}, 1}, {{720, 540}, {640, 480}, 1}, // never below 1
        {{320, 240}, {3840, 2160}, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(largestScale(c.display, c.room), c.scale) << c.room.width << "x" << c.room.height;
}

TEST(Viewport, PlaceFrameUsesIntegerScalesCentred) {
    struct Case {
        Size display;
        Size window;
        Rect placed;
    } cases[] = {
        {{720, 540}, {720, 540}, {0, 0, 720, 540}},
        {{320, 240}, {720, 540}, {40, 30, 640, 480}},     // scale 2 in a text-sized window
        {{320, 240}, {1920, 1080}, {320, 60, 1280, 960}}, // scale 4, borders all round
        {{720, 540}, {1500, 1100}, {30, 10, 1440, 1080}},
    };
    for (const Case& c : cases) {
        Rect r = placeFrame(c.display, c.window);
        EXPECT_EQ(r.x, c.placed.x);
        EXPECT_EQ(r.y, c.placed.y);
        EXPECT_EQ(r.width, c.placed.width);
        EXPECT_EQ(r.height, c.placed.height);
    }
}

TEST(Viewport, PlaceFrameLetterboxesWhenScaleOneDoesNotFit) {
    struct Case {
        Size window;
        Rect placed;
    } cases[] = {
        {{640, 800}, {0, 160, 640, 480}},  // too narrow: bars above and below
        {{1000, 400}, {233, 0, 533, 400}}, // too low: bars left and right
        {{400, 300}, {0, 0, 400, 300}},    // exactly 4:3
    };
    for (const Case& c : cases) {
        Rect r = placeFrame({720, 540}, c.window);
        EXPECT_EQ(r.x, c.placed.x);
        EXPECT_EQ(r.y, c.placed.y);
        EXPECT_EQ(r.width, c.placed.width);
        EXPECT_EQ(r.height, c.placed.height);
    }
}

TEST(Viewport, BandsAndFrameCoverTheWindowOnceEach) {
    struct Case {
        Size display;
        Size window;
        int bands;
    } cases[] = {
        {{320, 240}, {1920, 1080}, 4}, // borders all round
        {{720, 540}, {720, 540}, 0},   // the frame fills the window
        {{720, 540}, {640, 800}, 2},   // letterbox: above and below
        {{720, 540}, {1000, 400}, 2},  // left and right
        {{320, 240}, {961, 481}, 3},   // odd margins: the spare row goes below
    };
    for (const Case& c : cases) {
        const Rect frame = placeFrame(c.display, c.window);
        const Bands bands = bandsAround(frame, c.window);
        EXPECT_EQ(bands.count, c.bands) << c.window.width << "x" << c.window.height;
        std::vector<uint8_t> covered(static_cast<size_t>(c.window.width) * c.window.height, 0);
        auto cover = [&](const Rect& r) {
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x) {
                    ASSERT_TRUE(x >= 0 && y >= 0 && x < c.window.width && y < c.window.height);
                    ++covered[static_cast<size_t>(y) * c.window.width + x];
                }
        };
        cover(frame);
        for (int i = 0; i < bands.count; ++i) cover(bands.rect[i]);
        EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), std::ssize(covered))
            << c.window.width << "x" << c.window.height;
    }
}

TEST(Viewport, MouseMapsThroughScaleAndBorders) {
    Rect frame{40, 30, 640, 480}; // graphics at scale 2 in a 720x540 window
    struct Case {
        int x, y;
        KitPoint kit;
    } cases[] = {
        {40, 30, {0, 0}},       {41, 32, {0, 0}}, // still the first kit pixel
        {42, 33, {1, 1}},                         // 2 window pixels across, 2.4 down per kit pixel
        {679, 509, {319, 199}}, {0, 0, {0, 0}},   // border clamps to the edge
        {719, 539, {319, 199}},                   // likewise on the far side
        {360, 270, {160, 100}},
    };
    for (const Case& c : cases) {
        KitPoint p = kitMousePoint(frame, c.x, c.y);
        EXPECT_EQ(p.x, c.kit.x) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.kit.y) << c.x << "," << c.y;
    }
}

TEST(Viewport, MouseOverTextFrameGivesKitCoordinates) {
    // Text mode: column = x / 4 + 1 and row = y / 8 + 1 must land on the cell under the pointer.
    Rect frame{0, 0, 720, 540};
    KitPoint p = kitMousePoint(frame, 9 * 79 + 4, 540 - 1); // inside cell (80, 25)
    EXPECT_EQ(p.x / 4 + 1, 80);
    EXPECT_EQ(p.y / 8 + 1, 25);
    p = kitMousePoint(frame, 9 * 10 + 8, 540 * 3 / 25 - 1); // last pixel of cell (11, 3)
    EXPECT_EQ(p.x / 4 + 1, 11);
    EXPECT_EQ(p.y / 8 + 1, 3);
}

TEST(Viewport, HighDpiMouseMapsPointsThroughTheDrawablesPixels) {
    // Text at scale 2 in a window of 720x540 points whose drawable has 1440x1080 pixels.
    const Rect frame{0, 0, 1440, 1080};
    const Size window{720, 540};
    const Size output{1440, 1080};
    struct Case {
        int x, y;
        KitPoint kit;
    } cases[] = {
        {0, 0, {0, 0}},
        {719, 539, {319, 199}},
        {360, 270, {160, 100}},
        {9, 27, {4, 10}},
    };
    for (const Case& c : cases) {
        const KitPoint p = kitMousePoint(frame, window, output, c.x, c.y);
        EXPECT_EQ(p.x, c.kit.x) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.kit.y) << c.x << "," << c.y;
    }
    // Without HiDPI the points are the pixels: the same as the plain mapping everywhere.
    const Rect letterbox{40, 30, 640, 480};
    for (int x = 0; x < 720; x += 7) {
        for (int y = 0; y < 540; y += 11) {
            const KitPoint a = kitMousePoint(letterbox, {720, 540}, {720, 540}, x, y);
            const KitPoint b = kitMousePoint(letterbox, x, y);
            ASSERT_EQ(a.x, b.x);
            ASSERT_EQ(a.y, b.y);
        }
    }
}

} // namespace
} // namespace kit::sdl

/*
 * Checks takeChangedRects in three ways: exact rectangles for small edits, coverage of every
 * visibly changed pixel over a long run of random edits, and limits on the count and area of
 * rectangles for drawn shapes. A Picture supplies indices and palette, while a ShownPicture
 * carries the last picture from one call of take to the next. The first call on a fresh
 * ShownPicture therefore only sets the baseline and returns the whole picture; later calls give
 * the differences. expectCovered works out those differences by itself from two pictures, pixel by
 * pixel.
 */
#include "kit/sdl/frame_changes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

namespace kit::sdl {

// Stays outside the unnamed namespace so that argument-dependent lookup finds it when EXPECT_EQ
// compares vectors of Rect.
bool operator==(const Rect& a, const Rect& b) {
    return std::tie(a.x, a.y, a.width, a.height) == std::tie(b.x, b.y, b.width, b.height);
}

// GoogleTest calls this by name to print a Rect in a failure, for example {3,2 1x1}.
void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{" << r.x << "," << r.y << " " << r.width << "x" << r.height << "}";
}

namespace {

struct Picture {
    int width;
    int height;
    std::vector<uint8_t> indices;
    // The fill with 10 is what gives every entry its third component; the constructor overwrites
    // only the first two.
    std::vector<uint8_t> palette = std::vector<uint8_t>(768, 10);
    // Every entry a colour of its own: (i % 64, i / 64, 10).
    Picture(int w, int h, uint8_t index = 1)
        : width(w), height(h), indices(static_cast<size_t>(w) * h, index) {
        // No two entries start with the same colour, because i is 64 times the second component
        // plus the first: entry 200 is (8, 3, 10). Equal colours arise only where a test makes
        // them.
        for (int i = 0; i < 256; ++i) {
            palette[3 * i] = static_cast<uint8_t>(i % 64);
            palette[3 * i + 1] = static_cast<uint8_t>(i / 64);
        }
    }
    // Gives entry `to` the colour of entry `from`.
    void sameColour(int to, int from) { std::copy_n(&palette[3 * from], 3, &palette[3 * to]); }
    uint8_t& at(int x, int y) { return indices[static_cast<size_t>(y) * width + x]; }
};

using Rects = std::vector<Rect>;

// Records the picture in `shown`, so calling it twice with the same picture is itself a check: the
// second call must return nothing.
Rects take(const Picture& picture, ShownPicture& shown) {
    return takeChangedRects(picture.indices.data(), picture.palette.data(), picture.width,
                            picture.height, shown);
}

// Every pixel of `now` that looks different from `before` lies in one of the rectangles,
// which lie inside the picture.
void expectCovered(const Picture& before, const Picture& now, const Rects& rects,
                   const char* what) {
    for (const Rect& r : rects) {
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 &&
                    r.x + r.width <= now.width && r.y + r.height <= now.height)
            << what;
    }
    for (int y = 0; y < now.height; ++y) {
        for (int x = 0; x < now.width; ++x) {
            const size_t i = static_cast<size_t>(y) * now.width + x;
            const uint8_t a = before.indices[i];
            const uint8_t b = now.indices[i];
            // Compares the three palette bytes, not the indices, so a pixel that moved to another
            // index of the same colour need not be covered.
            if (std::equal(&before.palette[3 * a], &before.palette[3 * a + 3], &now.palette[3 * b]))
                continue;
            const bool covered = std::any_of(rects.begin(), rects.end(), [&](const Rect& r) {
                return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
            });
            // ASSERT leaves this function at the first pixel missed, which keeps one wrong
            // rectangle from printing thousands of failures; the calling test goes on.
            ASSERT_TRUE(covered) << what << ": pixel " << x << "," << y << " is left out";
        }
    }
}

// Overlapping rectangles count twice, so this measures the pixels sent, not the pixels covered.
long areaOf(const Rects& rects) {
    long area = 0;
    for (const Rect& r : rects) area += static_cast<long>(r.width) * r.height;
    return area;
}

TEST(FrameChanges, RectanglesHoldExactlyThePixelsThatLookDifferent) {
    constexpr int W = 8;
    constexpr int H = 6;
    Picture shown(W, H);
    std::fill_n(shown.indices.begin() + 5 * W, W, 0); // a row of colour 0
    shown.at(3, 2) = 7;                               // colour 7 is used once
    shown.at(0, 4) = 9;                               // colour 9 once
    struct Case {
        const char* what;
        void (*change)(Picture&);
        // Compared as a vector, so the order matters too: top to bottom.
        Rects rects;
    };
    const Case cases[] = {
        {"nothing", [](Picture&) {}, {}},
        {"one pixel", [](Picture& p) { p.at(5, 3) = 2; }, {{5, 3, 1, 1}}},
        {"first and last pixels",
         [](Picture& p) { p.at(0, 0) = p.at(W - 1, H - 1) = 2; },
         {{0, 0, 1, 1}, {W - 1, H - 1, 1, 1}}},
        {"pixels on neighbouring rows apart",
         [](Picture& p) { p.at(0, 1) = p.at(7, 2) = 2; },
         {{0, 1, 1, 1}, {7, 2, 1, 1}}},
        {"a pixel under another", [](Picture& p) { p.at(4, 1) = p.at(4, 2) = 2; }, {{4, 1, 1, 2}}},
        {"a colour used once", [](Picture& p) { p.palette[3 * 7 + 2] = 11; }, {{3, 2, 1, 1}}},
        {"two colours used once",
         [](Picture& p) { p.palette[3 * 7] = p.palette[3 * 9 + 1] = 63; },
         {{3, 2, 1, 1}, {0, 4, 1, 1}}},
        {"the colour of a row", [](Picture& p) { p.palette[0] = 1; }, {{0, 5, W, 1}}},
        {"a colour nobody uses", [](Picture& p) { p.palette[3 * 200] = 63; }, {}},
        {"the colour of all else", [](Picture& p) { p.palette[3 * 1 + 1] = 63; }, {{0, 0, W, 5}}},
        {"a pixel and a colour",
         [](Picture& p) {
             // Entry 9 becomes (0, 0, 10), the colour of entry 0, yet its pixel must be reported
             // because it showed (9, 0, 10) before.
             p.at(0, 1) = 2;
             p.palette[3 * 9] = 0;
         },
         {{0, 1, 1, 1}, {0, 4, 1, 1}}},
        {"a pixel given another index of the same colour",
         [](Picture& p) {
             // No pixel used entry 3 until now, so recolouring it shows nothing, and the pixel
             // that then takes it looks as it did with index 1.
             p.sameColour(3, 1);
             p.at(6, 0) = 3;
         },
         {}},
        {"pixels given other indices, one of another colour",
         [](Picture& p) {
             p.sameColour(3, 1);
             p.at(1, 3) = p.at(2, 3) = 3;
             p.at(3, 3) = 4;
         },
         {{3, 3, 1, 1}}},
    };
    for (const Case& c : cases) {
        // A fresh record for each case, so nothing found for one case can help or spoil the next.
        ShownPicture rows;
        EXPECT_EQ(take(shown, rows), (Rects{{0, 0, W, H}})) << "nothing shown yet";
        Picture now = shown;
        c.change(now);
        EXPECT_EQ(take(now, rows), c.rects) << c.what;
        EXPECT_EQ(take(now, rows), Rects{}) << c.what << ", shown once already";
        // Going back changes the same pixels as going forward, so the same rectangles are due.
        EXPECT_EQ(take(shown, rows), c.rects) << c.what << ", and back";
    }
}

TEST(FrameChanges, RandomChangesAreAlwaysCovered) {
    // The fixed seed makes each run repeat the same sequence, so a failing round can be
    // reproduced.
    std::mt19937 random(30);
    Picture before(64, 40);
    for (uint8_t& index : before.indices) index = random() % 16;
    for (uint8_t& component : before.palette) component = random() % 64;
    ShownPicture shown;
    take(before, shown);
    for (int round = 0; round < 300; ++round) {
        Picture now = before;
        // Colour 3 pulses every round, as the interface colours do; pixels and other colours
        // change now and then, so rows keep what was found in them over rounds, or lose it.
        now.palette[3 * 3] = static_cast<uint8_t>(round % 64);
        // Rounds such as 1, 2, 4 and 8 add nothing to the pulse of entry 3, so what is remembered
        // for a pulse gets reused between rounds that disturb it.
        const int pixels = round % 3 == 0 ? random() % 40 : 0;
        for (int i = 0; i < pixels; ++i) now.indices[random() % now.indices.size()] = random() % 20;
        const int colours = round % 5 == 0 ? random() % 3 : 0;
        for (int i = 0; i < colours; ++i) now.palette[3 * (random() % 20) + random() % 3] ^= 1;
        if (round % 7 == 0) { // a block, as a panel drawn over
            // The block is 14 by 10, so the largest start, 49,29, ends at column 62 and row 38,
            // inside the 64 by 40 picture.
            const int x = random() % 50;
            const int y = random() % 30;
            for (int dy = 0; dy < 10; ++dy)
                std::fill_n(&now.at(x, y + dy), 14, static_cast<uint8_t>(round % 20));
        }
        const Rects rects = take(now, shown);
        expectCovered(before, now, rects, "random change");
        EXPECT_LE(rects.size(), static_cast<size_t>(MostRects));
        EXPECT_EQ(take(now, shown), Rects{}) << "round " << round;
        // Keeps `before` equal to what `shown` recorded; otherwise expectCovered would judge the
        // next round against the wrong picture.
        before = now;
    }
}

// A pulsing outline and a pulsing label give a few thin rectangles, not their rows; a frame
// of scattered changes gives at most MostRects.
TEST(FrameChanges, ShapesGiveFewSmallRectangles) {
    struct Case {
        const char* what;
        void (*draw)(Picture&); // in colour 250, the one that pulses
        size_t mostRects;
        long mostArea;
    };
    const Case cases[] = {
        {"an outline",
         [](Picture& p) {
             // 280 columns by 151 rows. The limit of 3 * 862 = 2586 pixels is far below the 42280
             // of the box around the outline.
             for (int x = 20; x < 300; ++x) p.at(x, 30) = p.at(x, 180) = 250;
             for (int y = 30; y <= 180; ++y) p.at(20, y) = p.at(299, y) = 250;
         },
         6, 3 * (2 * 280 + 2 * 151)},
        {"a label",
         [](Picture& p) {
             // Two pixels in five are drawn, with gaps of at most two between them, well under
             // RectGap, so the whole label must come back as one rectangle.
             for (int y = 100; y < 108; ++y)
                 for (int x = 40; x < 88; ++x)
                     if ((x * 7 + y * 3) % 5 < 2) p.at(x, y) = 250;
         },
         1, 8 * 48},
        {"a grid",
         [](Picture& p) {
             // 12 horizontal lines of 289 pixels and 19 vertical ones of 177. The 15 pixels
             // between vertical lines exceed RectGap, so a row must not be joined across them.
             for (int y = 16; y <= 192; ++y)
                 for (int x = 16; x <= 304; ++x)
                     if (x % 16 == 0 || y % 16 == 0) p.at(x, y) = 250;
         },
         MostRects, 3 * (12 * 289 + 19 * 177)},
        {"scattered pixels",
         [](Picture& p) {
             // 7919 shares no factor with the 64000 pixels, so the 2000 steps hit different ones,
             // each 24 rows and 239 columns on from the last, wrapping round.
             for (int i = 0; i < 2000; ++i) p.indices[(i * 7919) % p.indices.size()] = 250;
         },
         MostRects, 320L * 200},
    };
    for (const Case& c : cases) {
        Picture before(320, 200);
        c.draw(before);
        ShownPicture shown;
        // The shape is already in the baseline, so the palette change below is the only
        // difference.
        take(before, shown);
        Picture now = before;
        // The first component of entry 250 was 58 (250 % 64), so 40 is a real change.
        now.palette[3 * 250] = 40;
        const Rects rects = take(now, shown);
        expectCovered(before, now, rects, c.what);
        EXPECT_LE(rects.size(), c.mostRects) << c.what;
        EXPECT_LE(areaOf(rects), c.mostArea) << c.what;
    }
}

} // namespace
} // namespace kit::sdl

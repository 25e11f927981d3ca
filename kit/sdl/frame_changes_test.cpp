/*
 * Checks takeChangedRows on a small picture by changing pixels or palette bytes and comparing the
 * returned runs with those worked out by hand. One ShownRows goes through all the calls of a case,
 * because each call depends on what the one before it recorded.
 */
#include "kit/sdl/frame_changes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int Width = 8;
constexpr int Height = 6;

struct Picture {
    std::vector<uint8_t> indices = std::vector<uint8_t>(Width * Height, 1);
    std::vector<uint8_t> palette = std::vector<uint8_t>(768, 10);
};

using Runs = std::vector<std::pair<int, int>>;

// Turns the bands into pairs, which compare with ==; RowBand defines no comparison.
Runs take(const Picture& picture, kit::sdl::ShownRows& shown) {
    Runs found;
    for (const kit::sdl::RowBand run : kit::sdl::takeChangedRows(
             picture.indices.data(), picture.palette.data(), Width, Height, shown))
        found.emplace_back(run.first, run.last);
    return found;
}

TEST(FrameChanges, RunsCoverExactlyTheRowsThatLookDifferent) {
    Picture shown;
    // Index 1 fills the rest, so rows 0 to 4 all use it, even those holding a 7 or a 9. Changing
    // its colour therefore gives {0, 5} and leaves out only row 5.
    std::fill_n(shown.indices.begin() + 5 * Width, Width, 0); // a row of colour 0
    shown.indices[2 * Width + 3] = 7;                         // colour 7 is used on row 2 only
    shown.indices[4 * Width + 0] = 9;                         // colour 9 on row 4 only
    struct Case {
        const char* what;
        void (*change)(Picture&);
        Runs runs;
    };
    const Case cases[] = {
        {"nothing", [](Picture&) {}, {}},
        {"one pixel", [](Picture& p) { p.indices[3 * Width + 5] = 2; }, {{3, 4}}},
        {"first and last rows",
         [](Picture& p) { p.indices[0] = p.indices[Width * Height - 1] = 2; },
         {{0, 1}, {Height - 1, Height}}},
        {"two neighbouring rows",
         [](Picture& p) { p.indices[Width] = p.indices[2 * Width + 7] = 2; },
         {{1, 3}}},
        {"a colour used on row 2", [](Picture& p) { p.palette[3 * 7 + 2] = 11; }, {{2, 3}}},
        {"colours on rows 2 and 4",
         [](Picture& p) { p.palette[3 * 7] = p.palette[3 * 9 + 1] = 0; },
         {{2, 3}, {4, 5}}},
        {"colour 0", [](Picture& p) { p.palette[0] = 1; }, {{5, 6}}},
        {"a colour nobody uses", [](Picture& p) { p.palette[3 * 200] = 63; }, {}},
        {"the colour of all other rows", [](Picture& p) { p.palette[3 * 1 + 1] = 0; }, {{0, 5}}},
        {"a pixel and a colour",
         [](Picture& p) {
             p.indices[Width] = 2;
             // Colour 9 is on row 4 only, so this adds {4, 5} to the {1, 2} of the changed pixel.
             p.palette[3 * 9] = 0;
         },
         {{1, 2}, {4, 5}}},
    };
    for (const Case& c : cases) {
        kit::sdl::ShownRows rows;
        // The first call returns every row as one run and fills the record the later calls compare
        // with.
        EXPECT_EQ(take(shown, rows), (Runs{{0, Height}})) << "nothing shown yet";
        Picture now = shown;
        c.change(now);
        EXPECT_EQ(take(now, rows), c.runs) << c.what;
        EXPECT_EQ(take(now, rows), Runs{}) << c.what << ", shown once already";
        // Going back must find the same rows, which holds only if the calls before recorded both
        // pixels and palette.
        EXPECT_EQ(take(shown, rows), c.runs) << c.what << ", and back";
    }
}

} // namespace

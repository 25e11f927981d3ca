#include "kit/sdl/frame_changes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int Width = 8;
constexpr int Height = 6;

struct Picture {
    std::vector<uint8_t> indices = std::vector<uint8_t>(Width * Height, 1);
    std::vector<uint8_t> palette = std::vector<uint8_t>(768, 10);
};

kit::sdl::RowBand band(const Picture& now, const Picture& shown) {
    return kit::sdl::changedRows(now.indices.data(), shown.indices.data(), Width, Height,
                                 now.palette.data(), shown.palette.data());
}

TEST(FrameChanges, BandCoversEveryRowThatLooksDifferent) {
    Picture shown;
    shown.indices[2 * Width + 3] = 7; // colour 7 is used on row 2 only
    shown.indices[4 * Width + 0] = 9; // colour 9 on row 4 only
    struct Case {
        const char* what;
        void (*change)(Picture&);
        int first;
        int last;
    };
    const Case cases[] = {
        {"nothing", [](Picture&) {}, 0, 0},
        {"one pixel", [](Picture& p) { p.indices[3 * Width + 5] = 2; }, 3, 4},
        {"first and last rows",
         [](Picture& p) { p.indices[0] = p.indices[Width * Height - 1] = 2; }, 0, Height},
        {"a colour used on row 2", [](Picture& p) { p.palette[3 * 7 + 2] = 11; }, 2, 3},
        {"colours on rows 2 and 4", [](Picture& p) { p.palette[3 * 7] = p.palette[3 * 9 + 1] = 0; },
         2, 5},
        {"a colour nobody uses", [](Picture& p) { p.palette[3 * 200] = 63; }, 0, 0},
        {"the colour everywhere", [](Picture& p) { p.palette[3 * 1 + 1] = 0; }, 0, Height},
        {"a pixel and a colour",
         [](Picture& p) {
             p.indices[Width] = 2;
             p.palette[3 * 9] = 0;
         },
         1, 5},
    };
    for (const Case& c : cases) {
        Picture now = shown;
        c.change(now);
        const kit::sdl::RowBand rows = band(now, shown);
        EXPECT_EQ(rows.first == rows.last ? 0 : rows.first, c.first) << c.what;
        EXPECT_EQ(rows.first == rows.last ? 0 : rows.last, c.last) << c.what;
    }
}

} // namespace

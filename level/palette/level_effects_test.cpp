/*
 * Runs the fades and rotations over many passes on made-up palettes and compares the result with a
 * model worked out here. The fade tests follow the counter, the phase and the colours together,
 * since a turn shows in all three on the same pass. The rotation tests compute which base colour
 * each entry must show, then cover narrow, reversed and out-of-range settings.
 */
#include "level/palette/level_effects.h"

#include <gtest/gtest.h>

#include <vector>

namespace level {
namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

Rgb colourOf(const Palette& palette, int i) {
    return {palette[size_t(i * 3)], palette[size_t(i * 3 + 1)], palette[size_t(i * 3 + 2)]};
}

// A palette where every colour differs from its neighbours.
Palette spreadPalette() {
    Palette p{};
    // 5 shares no factor with 64, so red alone differs throughout any 64 entries in a row, and a
    // rotation that misplaced a colour within its range would show.
    for (int i = 0; i < 256; ++i) setColour(p, i, (i * 5) % 64, (i * 11) % 64, (63 - i) % 64);
    return p;
}

// Each comparison counts as 0 or 1: from 10 toward 63 gives 10 + 1 - 0 = 11, and a value at its
// goal stays.
int towardByOne(int value, int goal) {
    return value + (goal > value) - (goal < value);
}

TEST(LevelEffects, BackgroundFadeOfFourStepsSwingsTowardTheTargetAndBack) {
    const Palette base = spreadPalette();
    Palette work = base;
    LevelSettings s{};
    s.backgroundFade.on = 1;
    s.backgroundFade.steps = 4;
    s.backgroundFade.target[0] = 63;
    s.backgroundFade.target[1] = 0;
    s.backgroundFade.target[2] = 30;
    // From step 0: toward on passes 1..4 (the first run is one pass short), back on 5..9, then
    // five passes each way: a period of 2 x (4 + 1) = 10 passes.
    std::vector<bool> towardOnPass = {false};
    // Entry 0 of the list is a filler, so that an index is a pass number. The list ends after 4 +
    // 3 x 10 = 34 passes.
    for (int pass = 1; pass <= 4; ++pass) towardOnPass.push_back(true);
    for (int period = 0; period < 3; ++period) {
        for (int pass = 0; pass < 5; ++pass) towardOnPass.push_back(false);
        for (int pass = 0; pass < 5; ++pass) towardOnPass.push_back(true);
    }
    // The model steps from its own last value, not from the working palette, so an error on one
    // pass cannot hide in the next.
    Palette expected = base;
    for (size_t pass = 1; pass < towardOnPass.size(); ++pass) {
        stepFade(s.backgroundFade, BackgroundFirstColour, work, base);
        for (int i = 64; i <= 127; ++i) {
            const Rgb from = colourOf(expected, i);
            const Rgb goal = towardOnPass[pass] ? Rgb{63, 0, 30} : colourOf(base, i);
            setColour(expected, i, towardByOne(from.r, goal.r), towardByOne(from.g, goal.g),
                      towardByOne(from.b, goal.b));
        }
        ASSERT_EQ(work, expected) << "pass " << pass;
        EXPECT_EQ(s.backgroundFade.phase, towardOnPass[pass] ? 0 : 1) << "pass " << pass;
    }
    // Only the 64 background colours ever moved, and by at most steps + 1 = 5 units.
    for (int i = 0; i < 256; ++i) {
        // The run ends on a full swing of five passes toward the target, when the colours are
        // farthest from the base.
        const Rgb now = colourOf(work, i), was = colourOf(base, i);
        if (i < 64 || i > 127) {
            EXPECT_EQ(now, was) << i;
        }
        EXPECT_LE(std::abs(now.r - was.r), 5) << i;
    }
}

TEST(LevelEffects, FadeStepCounterTable) {
    // steps, passes, the phase after each pass ('t' toward, 'b' back).
    const struct {
        // With steps 0 the first pass already overruns: the counter goes 0, 1, 0 and the phase is
        // back, so that row starts with 'b'. With steps 1 the counter after each pass reads 1, 1,
        // 0, 0 and then repeats, which gives "tbbt" twice.
        int steps;
        const char* phases;
    } cases[] = {
        {0, "btbtbt"},
        {1, "tbbttbbt"},
        {10, "ttttttttttbbbbbbbbbbbttttttttttt"},
    };
    for (const auto& c : cases) {
        LevelSettings s{};
        s.tileFade.on = 1;
        s.tileFade.steps = int16_t(c.steps);
        Palette work{}, base{};
        for (const char* p = c.phases; *p != 0; ++p) {
            stepFade(s.tileFade, TileSetFirstColour, work, base);
            EXPECT_EQ(s.tileFade.phase, *p == 't' ? 0 : 1)
                << "steps " << c.steps << " pass " << (p - c.phases + 1);
            // The counter reaches -1 and steps + 1 inside a call, but must never be left there.
            EXPECT_GE(s.tileFade.step, 0);
            EXPECT_LE(s.tileFade.step, c.steps);
        }
    }
}

TEST(LevelEffects, TileFadeTouchesOnlyTheTileColoursAndReachesFarTargetsOnlyWithEnoughSteps) {
    Palette base{};
    for (int i = 0; i < 256; ++i) setColour(base, i, 10, 10, 10);
    Palette work = base;
    LevelSettings s{};
    s.tileFade.on = 1;
    s.tileFade.steps = 20;
    s.tileFade.target[0] = 50; // 40 away: each swing toward it lasts at most 21 passes
    s.tileFade.target[1] = 25; // 15 away: reached
    s.tileFade.target[2] = 10;
    int highestRed = 0, highestGreen = 0;
    // 100 passes are enough for a swing of full length: 20 toward, 21 back, then 21 toward, ending
    // on pass 62. The first swing alone would lift red to 30, not 31.
    for (int pass = 0; pass < 100; ++pass) {
        stepFade(s.tileFade, TileSetFirstColour, work, base);
        highestRed = std::max(highestRed, int(work[size_t(128 * 3)]));
        highestGreen = std::max(highestGreen, int(work[size_t(128 * 3 + 1)]));
        for (int i = 0; i < 256; ++i)
            if (i < 128 || i > 191) {
                ASSERT_EQ(colourOf(work, i), colourOf(base, i)) << i;
            }
        // The base is a single grey, so the 64 tile colours must move alike. Comparing the first
        // with the last shows a range cut short at either end.
        ASSERT_EQ(colourOf(work, 128), colourOf(work, 191));
    }
    EXPECT_EQ(highestRed, 10 + 21);
    EXPECT_EQ(highestGreen, 25);
    // Turned off, the colours stay where they are.
    s.tileFade.on = 0;
    const Palette stopped = work;
    stepFade(s.tileFade, TileSetFirstColour, work, base);
    EXPECT_EQ(work, stopped);
}

TEST(LevelEffects, RotationsRepeatAfterAsManyPassesAsTheyHaveColours) {
    const Palette base = spreadPalette();
    const struct {
        int first, last;
    } cases[] = {
        {64, 67}, // background colours
        {70, 127},
        {128, 191}, // tile colours
        {150, 152},
    };
    for (const auto& c : cases) {
        for (int left = 0; left <= 1; ++left) {
            Rotation rotation;
            rotation.on = 1;
            rotation.first = int16_t(c.first);
            rotation.last = int16_t(c.last);
            rotation.left = int16_t(left);
            Palette work = base;
            const int n = c.last - c.first + 1;
            for (int pass = 1; pass <= n; ++pass) {
                stepRotation(rotation, work);
                for (int i = c.first; i <= c.last; ++i) {
                    // After p passes, entry i shows base i + p ("L") or i - p ("R"), in the range.
                    const int shift = left == 1 ? pass : -pass;
                    // The remainder of a negative number is negative in C++, hence the added n.
                    // For 150..152 turning right, entry 150 after one pass gives (-1 % 3 + 3) % 3
                    // = 2, which is base colour 152.
                    const int from = c.first + ((i - c.first + shift) % n + n) % n;
                    ASSERT_EQ(colourOf(work, i), colourOf(base, from))
                        << c.first << ".." << c.last << " left " << left << " pass " << pass;
                }
            }
            EXPECT_EQ(work, base) << c.first << ".." << c.last << " left " << left;
        }
    }
}

TEST(LevelEffects, RotationEdges) {
    const Palette base = spreadPalette();
    LevelSettings s{};
    s.backgroundRotation.on = 1;
    s.backgroundRotation.first = 64;
    s.backgroundRotation.last = 67;
    s.backgroundRotation.left = 1;
    Palette work = base;
    stepRotation(s.backgroundRotation, work);
    EXPECT_EQ(colourOf(work, 64), colourOf(base, 65));
    EXPECT_EQ(colourOf(work, 65), colourOf(base, 66));
    EXPECT_EQ(colourOf(work, 66), colourOf(base, 67));
    EXPECT_EQ(colourOf(work, 67), colourOf(base, 64));
    // One colour, a reversed range, or words beyond the palette from a damaged file.
    for (const auto& [first, last] : {std::pair{90, 90}, {100, 99}, {250, 900}}) {
        s.backgroundRotation.first = int16_t(first);
        s.backgroundRotation.last = int16_t(last);
        work = base;
        stepRotation(s.backgroundRotation, work);
        // The first two ranges must leave the palette alone. The third is clamped to 250..255 and
        // does turn; as the last case it leaves its result in the working palette for the two
        // checks after the loop.
        if (first < 250) {
            EXPECT_EQ(work, base) << first;
        }
    }
    EXPECT_EQ(colourOf(work, 250), colourOf(base, 251));
    EXPECT_EQ(colourOf(work, 255), colourOf(base, 250));
}

} // namespace
} // namespace level

#include "level/palette/blend_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "level/data/palette.h"
#include "level/data/test_music.h"
#include "level/palette/test_blend_reference.h"

namespace level {
namespace {

using test::referenceEntry;
using test::referenceMix;

int pauses = 0;
std::vector<int> pauseAfterEntries;
void countPause(LevelData& data) {
    ++pauses;
    // The last entry written so far tells where the pause fell.
    int written = 0;
    for (int i = 0; i < int(data.blendTable.size()); ++i)
        if (data.blendTable[size_t(i)] != -1) written = i;
    pauseAfterEntries.push_back(written);
}

struct BlendTableTest : testing::Test {
    void SetUp() override {
        data = std::make_unique<LevelData>();
        pauses = 0;
        pauseAfterEntries.clear();
    }
    void setRange(int k, int opacity, int first, int last) {
        translucentColour(data->settings, k).opacity = int16_t(opacity);
        translucentColour(data->settings, k).first = int16_t(first);
        translucentColour(data->settings, k).last = int16_t(last);
    }
    std::unique_ptr<LevelData> data;
};

TEST(MixComponent, RoundsHalvesToEven) {
    const struct {
        int p, q, o, expected;
    } cases[] = {
        {0, 63, 50, 32}, {10, 20, 25, 12}, {10, 20, 35, 14}, {20, 10, 25, 18}, {21, 10, 50, 16},
        {5, 5, 77, 5},   {7, 40, 0, 7},    {7, 40, 100, 40}, {63, 0, 50, 32},  {1, 2, 50, 2},
        {2, 3, 50, 2},   {0, 63, 1, 1},    {63, 0, 1, 62},   {3, 60, 99, 59},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mixComponent(c.p, c.q, c.o), c.expected) << c.p << " " << c.q << " " << c.o;
        EXPECT_EQ(referenceMix(c.p, c.q, c.o), c.expected) << c.p << " " << c.q << " " << c.o;
    }
}

TEST_F(BlendTableTest, MatchesTheRuleOnRandomPalettesAndRanges) {
    std::mt19937 random(2024);
    for (int round = 0; round < 6; ++round) {
        for (uint8_t& component : data->basePalette) component = uint8_t(random() % 64);
        for (int k = 0; k < TranslucentColours; ++k) {
            const int a = 48 + int(random() % 176);
            const int b = a + int(random() % (224 - a));
            setRange(k, int(random() % 101), a, b);
        }
        fillBlendTable(*data, [](LevelData&) {});
        for (int k = 0; k < TranslucentColours; ++k) {
            for (int d = 0; d < 256; ++d) {
                ASSERT_EQ(data->blendTable[size_t(k * 256 + d)],
                          referenceEntry(data->basePalette, k, d,
                                         translucentColour(data->settings, k).opacity,
                                         translucentColour(data->settings, k).first,
                                         translucentColour(data->settings, k).last))
                    << "round " << round << " k " << k << " d " << d;
            }
        }
    }
}

TEST_F(BlendTableTest, EdgesOfTheSearch) {
    // Background colours 0..127 spread out, the range colours chosen per case.
    for (int i = 0; i < 256; ++i)
        setColour(data->basePalette, i, i % 64, (i * 7) % 64, (i * 13) % 64);
    setColour(data->basePalette, 0, 0, 0, 0);
    setColour(data->basePalette, 129, 63, 63, 63); // k = 0 white
    setColour(data->basePalette, 130, 0, 0, 0);    // k = 1 black
    // k = 0, opacity 0: the background itself when the range holds it.
    setRange(0, 0, 48, 223);
    // k = 1, opacity 100 over a range of one pure white colour: black is 189 away, never taken.
    setColour(data->basePalette, 200, 63, 63, 63);
    setRange(1, 100, 200, 200);
    // k = 2: two range colours with the same colour; the lower index wins.
    setColour(data->basePalette, 131, 10, 20, 30);
    setColour(data->basePalette, 60, 10, 20, 31);
    setColour(data->basePalette, 61, 10, 20, 31);
    setRange(2, 100, 60, 61);
    // k = 3: a one-colour range takes every background it can reach.
    setColour(data->basePalette, 62, 40, 40, 40);
    setRange(3, 50, 62, 62);
    // k = 4: a range whose first colour lies above its last finds nothing.
    setRange(4, 50, 100, 99);
    // k = 5: black again, over a range whose one colour is 188 away: taken.
    setColour(data->basePalette, 134, 0, 0, 0);
    setColour(data->basePalette, 201, 63, 63, 62);
    setRange(5, 100, 201, 201);

    fillBlendTable(*data, [](LevelData&) {});
    const auto table = [this](int k, int d) { return data->blendTable[size_t(k * 256 + d)]; };
    for (int d = 48; d <= 223; ++d) {
        // Colour d or the lowest entry with exactly its colour.
        const int found = table(0, d);
        EXPECT_LE(found, d);
        EXPECT_EQ(referenceEntry(data->basePalette, 0, d, 0, 48, 223), found);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(data->basePalette[size_t(found * 3 + c)],
                      data->basePalette[size_t(d * 3 + c)]);
    }
    for (int d = 0; d < 256; ++d) {
        EXPECT_EQ(table(1, d), 0) << d; // the mix is black, 189 from white
        EXPECT_EQ(table(2, d), 60) << d;
        EXPECT_EQ(table(4, d), 0) << d;
    }
    // No mix lies 189 away from a mid grey (40, 40, 40).
    for (int d = 0; d < 256; ++d) EXPECT_EQ(table(3, d), 62) << d;
    for (int d = 0; d < 256; ++d) EXPECT_EQ(table(5, d), 201) << d;
    // And every entry of every colour as the rule gives it.
    for (int k = 0; k < TranslucentColours; ++k)
        for (int d = 0; d < 256; ++d)
            ASSERT_EQ(table(k, d), referenceEntry(data->basePalette, k, d,
                                                  translucentColour(data->settings, k).opacity,
                                                  translucentColour(data->settings, k).first,
                                                  translucentColour(data->settings, k).last))
                << k << " " << d;
}

TEST_F(BlendTableTest, PausesAfterEveryFiftyTwoBackgroundColours) {
    data->blendTable.fill(-1);
    for (int k = 0; k < TranslucentColours; ++k) setRange(k, 50, 48, 223);
    fillBlendTable(*data, countPause);
    EXPECT_EQ(pauses, 32);
    ASSERT_EQ(pauseAfterEntries.size(), 32u);
    for (int k = 0; k < 8; ++k) {
        for (int n = 0; n < 4; ++n) {
            EXPECT_EQ(pauseAfterEntries[size_t(4 * k + n)], k * 256 + 52 * n + 51);
        }
    }
}

using BlendTableMusicTest = test::MusicKit;

TEST_F(BlendTableMusicTest, ComputingResetsTheWorkingPaletteAndKeepsTheMusicGoing) {
    std::vector<uint8_t> code;
    for (int i = 0; i < 100; ++i) code.insert(code.end(), {37, 1}); // a note every pass
    writeMusic('B', test::cxeFileBytes({"RAMP.WAV"}, code));
    data->settings.musicName = 'B';
    ASSERT_TRUE(loadLevelMusic(*data));
    data->basePalette.fill(9);
    data->workPalette.fill(40);
    test::calls().clear();
    const uint64_t start = kit::passCount();
    computeBlendTable(*data);
    EXPECT_EQ(data->workPalette, data->basePalette);
    EXPECT_EQ(kit::passCount() - start, 32u);
    const std::vector<std::string> plays = test::callsOf("play");
    ASSERT_EQ(plays.size(), 32u);
    for (size_t i = 0; i < plays.size(); ++i) EXPECT_EQ(std::stoull(plays[i]), start + 1 + i);
}

} // namespace
} // namespace level

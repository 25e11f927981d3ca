#include "tools/zone_tmx/tmx_map.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "level/data/level_settings_codec.h"
#include "tools/zone_tmx/cell_tiles.h"

namespace zone_tmx {
namespace {

TEST(TmxMap, EverySettingsWordHasItsOwnProperty) {
    std::set<std::string> names;
    for (int word = 0; word < level::LevelSettingsWords; ++word) {
        const std::string name = settingsProperty(word);
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(settingsWord(name), word) << name;
    }
    EXPECT_EQ(settingsProperty(9), "BgScrollMode");
    EXPECT_EQ(settingsProperty(45), "DriftPosY");
    EXPECT_EQ(settingsProperty(46), "TransOpacity129");
    EXPECT_EQ(settingsProperty(69), "TransLast136");
    EXPECT_EQ(settingsProperty(71), "Word71");
    EXPECT_EQ(settingsWord("LevelText"), -1);
    EXPECT_EQ(settingsWord("Word72"), -1);
    EXPECT_EQ(cellsImageName("maps/town.tmx"), "town-cells.png");
    EXPECT_EQ(backgroundImageName("town.tmx"), "town-background.png");
}

int cycle(const std::vector<AnimationFrame>& frames) {
    return std::accumulate(frames.begin(), frames.end(), 0,
                           [](int sum, const AnimationFrame& f) { return sum + f.duration; });
}

std::vector<int> tiles(const std::vector<AnimationFrame>& frames) {
    std::vector<int> ids;
    for (const AnimationFrame& f : frames) ids.push_back(f.tile);
    return ids;
}

// Each frame is the steady code of its look; the 64 passes of a cycle last 914 ms at 70 a
// second, however the frames divide them.
TEST(CellAnimation, FramesAreSteadyCodesAtTheEditorsRate) {
    EXPECT_TRUE(cellAnimation(1).empty());
    EXPECT_TRUE(cellAnimation(419).empty());
    EXPECT_TRUE(cellAnimation(1500).empty());
    EXPECT_TRUE(cellAnimation(0).empty());

    const auto four = cellAnimation(325); // FT=4 Speed=16: images 1..4
    EXPECT_EQ(tiles(four), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(four[0].duration, 229); // 16 passes
    EXPECT_EQ(cycle(four), 914);

    const auto sp = cellAnimation(217); // alternates images 1 and 2 every pass
    ASSERT_EQ(sp.size(), 64u);
    EXPECT_EQ(sp[0].tile, 1);
    EXPECT_EQ(sp[1].tile, 2);
    EXPECT_EQ(cycle(sp), 914);

    EXPECT_EQ(tiles(cellAnimation(420)).size(), 64u);
    EXPECT_EQ(cellAnimation(420)[1].tile, 17); // the image of odd passes, a row below
    EXPECT_EQ(cellAnimation(432)[1].tile, 117);
    EXPECT_EQ(tiles(cellAnimation(418)).back(), 208);

    EXPECT_EQ(tiles(cellAnimation(879)), (std::vector<int>{663, 664}));    // blended, 2 frames
    EXPECT_EQ(tiles(cellAnimation(1297)), (std::vector<int>{1081, 1082})); // fast put
    EXPECT_EQ(cycle(cellAnimation(1486)), 914);
}

} // namespace
} // namespace zone_tmx

#include "level/controls/blend_put.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "kit/kit.h"

namespace level {
namespace {

constexpr int Frame = kit::BaseLayer;

// The rule pixel by pixel, at the byte x + 320 (y + r) + k, as the header states it.
void referenceBlendPut(std::vector<uint8_t>& frame, int x, int y, const SpriteBlock& image,
                       const BlendTableType& table) {
    for (int r = 0; r < 16; ++r) {
        for (int k = 0; k < 16; ++k) {
            const long long at = x + (static_cast<long long>(y) + r) * 320 + k;
            if (at < 0 || at >= kit::LayerSize) continue;
            const int s = image[size_t(4 + r * 16 + k)];
            uint8_t& d = frame[size_t(at)];
            if (s == 0) continue;
            if (s < 129 || s > 136) {
                d = uint8_t(s);
                continue;
            }
            const int result = table[size_t((s - 129) * 256 + d)];
            if (result != 0) d = uint8_t(result);
        }
    }
}

// Rows of every shape the put tells apart: one translucent colour, one plain colour, empty,
// no translucent colour, and mixtures around the range's edges (128, 129, 136, 137).
SpriteBlock randomTile(std::mt19937& random) {
    SpriteBlock image{};
    image[0] = 16 * 8;
    image[2] = 16;
    const int edges[] = {0, 128, 129, 130, 136, 137, 255};
    for (int r = 0; r < 16; ++r) {
        const int shape = int(random() % 6);
        const int colour = int(random() % 256);
        for (int k = 0; k < 16; ++k) {
            int s = colour;
            if (shape == 0) s = 129 + colour % 8;
            if (shape == 1) s = 0;
            if (shape == 3) s = int(random() % 2) ? 0 : int(1 + random() % 128);
            if (shape == 4) s = edges[random() % 7];
            if (shape == 5) s = int(random() % 256);
            image[size_t(4 + r * 16 + k)] = uint8_t(s);
        }
    }
    return image;
}

TEST(BlendPut, EveryRowShapeAndEdgeMatchesThePixelRule) {
    ASSERT_EQ(kit::init(EditorLayers, 0, 0), 0);
    ASSERT_EQ(kit::allocBaseLayer(Frame), 0);
    std::mt19937 random(12);
    BlendTableType table{};
    // Entries of 0 leave the pixel; 256 and -1 keep only their low byte.
    for (int16_t& entry : table) {
        const int pick = int(random() % 8);
        entry = int16_t(pick == 0 ? 0 : pick == 1 ? 256 : pick == 2 ? -1 : int(random() % 256));
    }
    std::vector<uint8_t> expected(kit::LayerSize);
    for (size_t i = 0; i < expected.size(); ++i) expected[i] = uint8_t(random());
    uint8_t* frame = kit::mapLayer(Frame);
    std::copy(expected.begin(), expected.end(), frame);
    // Inside, over each edge and corner (wrapping into the next row), and wholly outside.
    const int places[][2] = {{0, 0},     {37, 91},   {-8, -8},   {312, 0},   {304, 192}, {-16, 100},
                             {310, 100}, {150, 190}, {150, -10}, {0, 184},   {-3, 199},  {318, -15},
                             {0, 200},   {-400, -5}, {100, -16}, {305, 192}, {-1, 1}};
    for (int round = 0; round < 40; ++round) {
        for (const auto& place : places) {
            const SpriteBlock image = randomTile(random);
            blendPut(Frame, place[0], place[1], image, table);
            referenceBlendPut(expected, place[0], place[1], image, table);
        }
    }
    for (int i = 0; i < kit::LayerSize; ++i)
        ASSERT_EQ(frame[i], expected[size_t(i)]) << "at x " << i % 320 << ", y " << i / 320;
    kit::close();
}

} // namespace
} // namespace level

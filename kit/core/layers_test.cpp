/*
 * Checks the base layers' life cycle and the whole-layer copy and clear on an opened kit, looking
 * at the memory through mapLayer.
 */
#include "kit/core/test_support.h"

#include <algorithm>

namespace {

using kit::Status;
using Layers = kit::testing::OpenKit;

TEST_F(Layers, BaseLayersComeCleared) {
    for (int k = 0; k < 10; ++k) {
        // A base layer has no memory until it is asked for.
        EXPECT_EQ(kit::mapLayer(kit::BaseLayer + k), nullptr);
        EXPECT_EQ(kit::allocBaseLayer(kit::BaseLayer + k), 0);
        const uint8_t* memory = kit::mapLayer(kit::BaseLayer + k);
        ASSERT_NE(memory, nullptr);
        EXPECT_EQ(std::count(memory, memory + kit::LayerSize, 0), kit::LayerSize);
    }
}

TEST_F(Layers, BaseLayerOutsideTheTenIsRefused) {
    // One below the range, one just past it, and 5, a number outside it.
    for (int id : {kit::BaseLayer - 1, kit::BaseLayer + 10, 5}) {
        EXPECT_EQ(kit::allocBaseLayer(id), static_cast<int>(Status::BadLayer)) << id;
        EXPECT_STREQ(kit::errorText(), "Invalid layer");
    }
}

TEST_F(Layers, BaseLayerAskedTwiceKeepsItsContent) {
    ASSERT_EQ(kit::allocBaseLayer(kit::BaseLayer), 0);
    kit::mapLayer(kit::BaseLayer)[100] = 7;
    ASSERT_EQ(kit::allocBaseLayer(kit::BaseLayer), 0);
    EXPECT_EQ(kit::mapLayer(kit::BaseLayer)[100], 7);
}

TEST_F(Layers, CopyAndClear) {
    uint8_t* one = kit::mapLayer(1);
    // The cast keeps the low byte; as 7 is odd, the pattern runs through all 256 values before it
    // repeats.
    for (int i = 0; i < kit::LayerSize; ++i) one[i] = static_cast<uint8_t>(i * 7);
    ASSERT_EQ(kit::allocBaseLayer(kit::BaseLayer + 3), 0);
    kit::copyLayer(1, kit::BaseLayer + 3);
    EXPECT_TRUE(std::equal(one, one + kit::LayerSize, kit::mapLayer(kit::BaseLayer + 3)));
    kit::clearLayer(1);
    // The pointer taken at the start still holds, since allocating a base layer does not move the
    // numbered ones.
    EXPECT_EQ(std::count(one, one + kit::LayerSize, 0), kit::LayerSize);
    kit::copyLayer(1, 99); // an invalid destination changes nothing
    EXPECT_EQ(kit::lastStatus(), Status::BadLayer);
}

} // namespace

#include "level/controls/notice.h"

#include <gtest/gtest.h>

#include "level/controls/drawing.h"
#include "level/data/test_world.h"

namespace level {
namespace {

TEST(Notice, RisesStaysAndSinksOverItsTwoHundredPasses) {
    for (int n = 200; n >= 168; --n) EXPECT_EQ(noticeTop(n), n);
    for (int n = 167; n >= 33; --n) EXPECT_EQ(noticeTop(n), 168);
    for (int n = 32; n >= 0; --n) EXPECT_EQ(noticeTop(n), 200 - n);
}

// A font whose "A" fills its whole 8 x 8 cell and is 8 pixels wide; other glyphs are empty.
std::vector<uint8_t> blockFont() {
    std::vector<uint8_t> bytes = test::fontBytes();
    for (int row = 0; row < 8; ++row) bytes['A' * 8 + row] = 0xFF;
    bytes[2048 + 'A'] = 8;
    return bytes;
}

class NoticeDrawing : public test::GameFolder {};

TEST_F(NoticeDrawing, TextIsCentredOverAShadowAndCountsDown) {
    test::writeFile(folder / "F.FNT", blockFont());
    ASSERT_EQ(kit::loadFont("F.FNT"), 0);
    ASSERT_EQ(kit::allocBaseLayer(FrameLayer), 0);
    Notice notice;
    startNotice(notice, "AA"); // 16 pixels wide: x = 152
    for (int pass = 0; pass < 100; ++pass) {
        kit::clearLayer(FrameLayer);
        stepNotice(notice, 8); // colour 14 + (8 div 8) mod 4 = 15
    }
    EXPECT_EQ(notice.countdown, 100);
    // The last pass drew at y = 168: text rows 172..179 in colour 15 over shadows at dy 3..5.
    EXPECT_EQ(kit::getByte(FrameLayer, 152, 172), 15);
    EXPECT_EQ(kit::getByte(FrameLayer, 167, 179), 15);
    kit::clearLayer(FrameLayer);
    kit::filledBox(FrameLayer, 140, 165, 180, 185, 9);
    stepNotice(notice, 40); // colour 14 + 5 mod 4 = 15 again; y = 168
    EXPECT_EQ(kit::getByte(FrameLayer, 151, 171), 0) << "the shadow covers what lies behind";
    EXPECT_EQ(kit::getByte(FrameLayer, 168, 180), 0);
    EXPECT_EQ(kit::getByte(FrameLayer, 169, 180), 9);
    EXPECT_EQ(kit::getByte(FrameLayer, 160, 181), 9);
    EXPECT_EQ(kit::getByte(FrameLayer, 150, 172), 9);
    EXPECT_EQ(kit::getByte(FrameLayer, 160, 175), 15);
    while (notice.countdown > 0) stepNotice(notice, 0);
    kit::clearLayer(FrameLayer);
    stepNotice(notice, 0);
    EXPECT_EQ(notice.countdown, 0);
    EXPECT_EQ(kit::getByte(FrameLayer, 160, 175), 0) << "no notice, nothing drawn";
}

} // namespace
} // namespace level

#include "tools/zone2png/level_picture.h"

#include <gtest/gtest.h>

#include "kit/png/png_image.h"

namespace zone2png {
namespace {

constexpr int SectorWidth = 6, SectorHeight = 4, Stride = 9;

// A sector's frame: `count` indices from `first` on in turn, in rows `Stride` apart, and the
// colours it shows them in.
struct Sector {
    std::vector<uint8_t> frame;
    std::vector<uint32_t> colours;
};

Sector sector(int first, int count, uint32_t colourBase) {
    Sector s;
    s.frame.assign(size_t(Stride) * SectorHeight, 0xEE); // beyond the columns: never read
    for (int y = 0; y < SectorHeight; ++y)
        for (int x = 0; x < SectorWidth; ++x)
            s.frame[size_t(y * Stride + x)] = uint8_t(first + (y * SectorWidth + x) % count);
    for (uint32_t i = 0; i < 256; ++i) s.colours.push_back((colourBase + i * 0x010203u) & 0xFFFFFF);
    return s;
}

// The picture of the sectors side by side, and each pixel's colour as they show it.
LevelPicture placed(const std::vector<Sector>& sectors, std::vector<uint32_t>& wanted) {
    LevelPicture picture;
    picture.width = SectorWidth * int(sectors.size());
    picture.height = SectorHeight;
    picture.indices.assign(size_t(picture.width) * picture.height, 0);
    wanted.assign(picture.indices.size(), 0);
    kit::png::UsedColours used;
    for (size_t n = 0; n < sectors.size(); ++n) {
        const Sector& s = sectors[n];
        placeSector(picture, used, s.frame.data(), Stride, s.colours.data(), int(n) * SectorWidth,
                    0, SectorWidth, SectorHeight);
        for (int y = 0; y < SectorHeight; ++y)
            for (int x = 0; x < SectorWidth; ++x)
                wanted[size_t(y * picture.width + int(n) * SectorWidth + x)] =
                    s.colours[s.frame[size_t(y * Stride + x)]];
    }
    return picture;
}

TEST(LevelPicture, SectorsKeepTheirColoursThroughOnePaletteOrAsColours) {
    struct Case {
        const char* what;
        std::vector<Sector> sectors;
        size_t paletteSize; // 0: more colours than a palette holds
    };
    const Case cases[] = {
        // The same indices in the same colours: one palette entry each.
        {"shared colours", {sector(10, 24, 0x100000), sector(10, 24, 0x100000)}, 24},
        // Only the colours shown take entries, not the rest of each sector's 256.
        {"other colours", {sector(0, 24, 0x100000), sector(0, 24, 0x200000)}, 48},
        // A third sector showing other indices in the second one's colours: 24 more.
        {"other indices",
         {sector(0, 24, 0x300000), sector(0, 24, 0x400000), sector(24, 24, 0x400000)},
         72},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> wanted;
        const LevelPicture picture = placed(c.sectors, wanted);
        ASSERT_EQ(picture.palette.size(), c.paletteSize) << c.what;
        ASSERT_EQ(picture.indices.size(), wanted.size()) << c.what;
        for (size_t i = 0; i < wanted.size(); ++i)
            ASSERT_EQ(picture.palette[picture.indices[i]], 0xFF000000u | wanted[i])
                << c.what << ", pixel " << i;
    }

    // 11 sectors of 24 colours each: the eleventh passes 256 and turns the picture to colours
    // in the middle of one of its rows.
    std::vector<Sector> many;
    for (uint32_t n = 0; n < 11; ++n) many.push_back(sector(0, 24, n * 0x000800u));
    std::vector<uint32_t> wanted;
    const LevelPicture picture = placed(many, wanted);
    EXPECT_TRUE(picture.indices.empty());
    EXPECT_TRUE(picture.palette.empty());
    EXPECT_EQ(picture.pixels, wanted);
}

TEST(LevelPicture, EncodesAsAPalettePngOrAsRgb) {
    std::vector<uint32_t> wanted;
    std::vector<Sector> many;
    for (uint32_t n = 0; n < 11; ++n) many.push_back(sector(0, 24, n * 0x000800u));
    for (const auto& sectors : {std::vector<Sector>{sector(0, 24, 0x100000)}, many}) {
        const LevelPicture picture = placed(sectors, wanted);
        std::vector<uint8_t> png;
        ASSERT_EQ(encodeLevelPicture(picture, png), "");
        ASSERT_GT(png.size(), 26u);
        EXPECT_EQ(png[25], picture.indices.empty() ? 2 : 3) << "colour type";
        kit::png::PngImage image;
        ASSERT_EQ(kit::png::decodePng(png, image, 1000, 1000), "");
        ASSERT_EQ(image.pixels.size(), wanted.size());
        for (size_t i = 0; i < wanted.size(); ++i)
            ASSERT_EQ(image.pixels[i], 0xFF000000u | wanted[i]) << "pixel " << i;
    }
}

} // namespace
} // namespace zone2png

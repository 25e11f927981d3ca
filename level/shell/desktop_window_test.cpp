/*
 * Checks the two parts of the window's identity that can be computed without opening a window.
 * Titles are compared as whole strings against a table of level states. The icon is drawn into
 * plain memory at several sizes and judged by general properties, such as clear corners, covered
 * area and number of colours, so small changes to the picture do not break the test.
 */
#include "level/shell/desktop_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace level {
namespace {

TEST(DesktopWindow, TitleNamesTheLevelAndItsPlaceAndMarksUnsavedChanges) {
    // The rows cover the title's branches: trailing spaces are cut, a text of spaces only counts
    // as no text, and world 7, which has no name, falls back to its number.
    const struct {
        int world;
        int sectorX, sectorY;
        const char* text;
        bool unsaved;
        const char* title;
    } cases[] = {
        {0, 0, 0, "Ashgrove gate", false,
         "Velora Level Editor - Ashgrove gate (Ashgrove City, sector 0,0)"},
        {4, 12, 15, "Ashgrove gate  ", true,
         "Velora Level Editor - Ashgrove gate (Harbor Colony, sector 12,15) *"},
        {1, 3, 4, "", false, "Velora Level Editor - Briar Forest, sector 3,4"},
        {2, 3, 4, "   ", true, "Velora Level Editor - Hollow Berg, sector 3,4 *"},
        // The text is in code page 437 (typed characters arrive so); the title is UTF-8.
        {3, 1, 2, "Caf\x82 \x01", false,
         "Velora Level Editor - Caf\xC3\xA9 \xE2\x98\xBA (Cinder Cavern, sector 1,2)"},
        {7, 1, 2, "", false, "Velora Level Editor - World 7, sector 1,2"},
    };
    for (const auto& c : cases) {
        auto data = std::make_unique<LevelData>();
        data->editorState.currentWorld = static_cast<int16_t>(c.world);
        data->settings.sectorX = static_cast<int16_t>(c.sectorX);
        data->settings.sectorY = static_cast<int16_t>(c.sectorY);
        data->text = c.text;
        data->unsavedChanges = c.unsaved;
        EXPECT_EQ(windowTitleFor(*data), c.title);
    }
}

TEST(DesktopWindow, IconIsAPlateWithClearCornersAtEverySize) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        // The fill has alpha 0x12, neither clear nor opaque, so a pixel the drawing left out fails
        // the alpha check below.
        std::vector<uint32_t> icon(size * size, 0x12345678);
        drawProgramIcon(icon.data(), size);
        EXPECT_EQ(icon[0] >> 24, 0u) << size; // corners see through
        EXPECT_EQ(icon[size - 1] >> 24, 0u) << size;
        EXPECT_EQ(icon[size * size - 1] >> 24, 0u) << size;
        int opaque = 0;
        std::vector<uint32_t> colours;
        for (uint32_t pixel : icon) {
            EXPECT_TRUE((pixel >> 24) == 0 || (pixel >> 24) == 0xFF);
            opaque += (pixel >> 24) == 0xFF;
            if (std::find(colours.begin(), colours.end(), pixel) == colours.end())
                colours.push_back(pixel);
        }
        // The plate |u|^4 + |v|^4 <= 1 with a half-width of 0.47 covers about 82% of the square, a
        // little above the three quarters asked for.
        EXPECT_GT(opaque, size * size * 3 / 4) << size;
        // Sky, sun, hill and the ground's tiles all show, whatever the size.
        EXPECT_GE(colours.size(), 6u) << size;
        // The centre of the top edge is sky and of the bottom edge ground, not clear.
        EXPECT_EQ(icon[static_cast<size_t>(size / 10) * size + size / 2] >> 24, 0xFFu) << size;
        // At size 16 this compares rows 1 and 14 in column 8: sky above, ground below.
        EXPECT_NE(icon[static_cast<size_t>(size / 10) * size + size / 2],
                  icon[static_cast<size_t>(size - 1 - size / 10) * size + size / 2])
            << size;
    }
}

} // namespace
} // namespace level

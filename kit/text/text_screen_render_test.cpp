/*
 * Probes the text renderer pixel by pixel. The first three tests fill cells in a Screen, render
 * them into its 720x400 buffer and read single pixels back by cell position. The last test feeds
 * one run of changes to both the partial and the full renderer and compares whole frames, with the
 * record of shown cells carried from step to step.
 */
#include "kit/text/text_screen_render.h"

#include "kit/text/cp437_glyphs.h"

#include <gtest/gtest.h>

#include <vector>

namespace kit::text {
namespace {

struct Screen {
    std::vector<Cell> cells = std::vector<Cell>(TextColumns * TextRows, Cell{' ', 0x07});
    std::vector<uint32_t> pixels = std::vector<uint32_t>(TextScreenWidth * TextScreenHeight);
    // Row and column count from 1, x and y from 0 inside the cell: at(3, 5, 0, 13) reads index (2
    // * 16 + 13) * 720 + 4 * 9 = 32436.
    uint32_t at(int row, int column, int x, int y) const {
        return pixels[((row - 1) * CellHeight + y) * TextScreenWidth + (column - 1) * CellWidth +
                      x];
    }
    void render(TextCursor cursor = {1, 1, false}) {
        renderTextCells(cells.data(), cursor, pixels.data());
    }
};

// First glyph line of `character` whose rightmost pixel is set.
int lineWithRightPixel(uint8_t character) {
    // Bit 0 is the last of the eight glyph columns, x 7 in the cell. A glyph without such a pixel
    // gives -1, which the caller must reject before using it as a line.
    for (int line = 0; line < GlyphHeight; ++line) {
        if (cp437Glyphs[character][line] & 1) return line;
    }
    return -1;
}

TEST(TextScreenRender, BackgroundBitSevenIsBrightNotBlink) {
    Screen screen;
    screen.cells[0] = {' ', 0x9F};  // white on light blue
    screen.cells[1] = {0xDB, 0x4E}; // full block, yellow on red
    screen.render();
    EXPECT_EQ(screen.at(1, 1, 0, 0), 0x5555FFu);
    EXPECT_EQ(screen.at(1, 1, 8, 15), 0x5555FFu);
    EXPECT_EQ(screen.at(1, 2, 0, 0), 0xFFFF55u);
    EXPECT_EQ(screen.at(1, 2, 7, 15), 0xFFFF55u);
}

TEST(TextScreenRender, NinthColumnRepeatsOnlyForLineCharacters) {
    const struct {
        uint8_t character;
        bool repeats;
    } cases[] = {{0xC4, true}, {0xDB, true},  {0xC0, true}, {0xDF, true},
                 {0xDE, true}, {0xB2, false}, {0xB1, false}};
    for (const auto& c : cases) {
        // On a line with x 7 unlit the ninth column would be background whether repeated or not,
        // so the check needs a lit one.
        const int line = lineWithRightPixel(c.character);
        ASSERT_GE(line, 0) << int(c.character);
        Screen screen;
        screen.cells[0] = {c.character, 0x1F};
        screen.render();
        EXPECT_EQ(screen.at(1, 1, 7, line), 0xFFFFFFu) << int(c.character);
        EXPECT_EQ(screen.at(1, 1, 8, line), c.repeats ? 0xFFFFFFu : 0x0000AAu) << int(c.character);
    }
}

TEST(TextScreenRender, VisibleCursorIsAnUnderlineInTheForeground) {
    Screen screen;
    screen.cells[2 * TextColumns + 4] = {' ', 0x2E};
    screen.render({3, 5, true});
    EXPECT_EQ(screen.at(3, 5, 0, 12), 0x00AA00u);
    EXPECT_EQ(screen.at(3, 5, 0, 13), 0xFFFF55u);
    EXPECT_EQ(screen.at(3, 5, 8, 14), 0xFFFF55u);
    EXPECT_EQ(screen.at(3, 5, 0, 15), 0x00AA00u);
    // Rendering again into the same buffer must paint over the old underline.
    screen.render({3, 5, false});
    EXPECT_EQ(screen.at(3, 5, 0, 13), 0x00AA00u);
}

// Redrawing only what changed must give exactly the frame a full render gives.
TEST(TextScreenRender, ChangedCellsRedrawToTheFullFrame) {
    Screen screen;
    ShownCells shown;
    // The fill is none of the 16 text colours, so a pixel the first draw skips fails the
    // comparison below.
    std::vector<uint32_t> partial(TextScreenWidth * TextScreenHeight, 0x123456);
    CellRows rows =
        renderChangedTextCells(screen.cells.data(), {1, 1, false}, shown, partial.data());
    EXPECT_EQ(rows.first, 0); // the first frame draws everything
    EXPECT_EQ(rows.last, TextRows);
    rows = renderChangedTextCells(screen.cells.data(), {1, 1, false}, shown, partial.data());
    EXPECT_EQ(rows.first, rows.last); // nothing changed, nothing drawn

    const struct {
        int row, column; // 1-based cell to change, 0 for none
        uint8_t character, attribute;
        TextCursor cursor;
        CellRows expected;
    } steps[] = {
        {3, 5, 'A', 0x1E, {1, 1, false}, {2, 3}},
        {3, 5, 'A', 0x2E, {1, 1, false}, {2, 3}}, // attribute only
        {0, 0, 0, 0, {10, 4, true}, {9, 10}},     // the cursor appears
        {0, 0, 0, 0, {12, 4, true}, {9, 12}},     // and moves: both rows redrawn
        {25, 80, 0xC4, 0x07, {12, 4, false}, {11, 25}},
    };
    for (const auto& step : steps) {
        if (step.row > 0)
            screen.cells[(step.row - 1) * TextColumns + step.column - 1] = {step.character,
                                                                            step.attribute};
        // In the last step the cursor leaves row 12 (index 11) and the cell in row 25 (index 24)
        // changes, so the range is 11 to 25 and spans the unchanged rows between.
        rows = renderChangedTextCells(screen.cells.data(), step.cursor, shown, partial.data());
        EXPECT_EQ(rows.first, step.expected.first) << step.row;
        EXPECT_EQ(rows.last, step.expected.last) << step.row;
        screen.render(step.cursor);
        EXPECT_EQ(partial, screen.pixels) << step.row;
    }
}

} // namespace
} // namespace kit::text

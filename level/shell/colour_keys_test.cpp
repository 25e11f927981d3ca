/*
 * Calls the colour functions on a fresh LevelData or Editor and compares single palette entries
 * with values worked out by hand. The gradient cases need only the level data and two indices,
 * while copy and paste need an Editor, because they find their colour through the settings of the
 * picture being edited. Besides the colours, the unsaved mark is checked: a gradient or a paste
 * sets it, a copy leaves it alone.
 */
#include "level/shell/colour_keys.h"

#include <gtest/gtest.h>

#include <memory>

namespace level {
namespace {

// A palette is flat with three components per colour, so colour 100 starts at element 300.
// Widening to int lets the expected values be written as plain numbers.
std::array<int, 3> colour(const Palette& palette, int index) {
    return {palette[index * 3], palette[index * 3 + 1], palette[index * 3 + 2]};
}

TEST(ColourKeys, GradientInterpolatesBetweenTheTwoAndRaisesThreesModuloFour) {
    auto data = std::make_unique<LevelData>();
    setColour(data->basePalette, 100, 0, 63, 3);
    setColour(data->basePalette, 104, 40, 7, 3);
    // Colour 105 lies just past the upper end, so a gradient that ran one too far would overwrite
    // these nines.
    setColour(data->basePalette, 105, 9, 9, 9);
    // The palettes start out equal, so the comparison at the end fails if the gradient writes only
    // one of them.
    data->workPalette = data->basePalette;
    makeGradient(*data, 104, 100); // the lower index first, whichever is marked
    // Red 0 -> 40 by 10; green 63 -> 7 by -14, so 35 is raised to 36; blue 3 everywhere,
    // raised to 4 between the ends.
    EXPECT_EQ(colour(data->basePalette, 101), (std::array<int, 3>{10, 49, 4}));
    EXPECT_EQ(colour(data->basePalette, 102), (std::array<int, 3>{20, 36, 4}));
    EXPECT_EQ(colour(data->basePalette, 103), (std::array<int, 3>{30, 21, 4}));
    EXPECT_EQ(colour(data->basePalette, 100), (std::array<int, 3>{0, 63, 3})) << "ends kept";
    EXPECT_EQ(colour(data->basePalette, 104), (std::array<int, 3>{40, 7, 3})) << "ends kept";
    EXPECT_EQ(colour(data->basePalette, 105), (std::array<int, 3>{9, 9, 9}));
    EXPECT_EQ(data->workPalette, data->basePalette) << "both palettes";
    EXPECT_TRUE(data->unsavedChanges);
}

TEST(ColourKeys, GradientRoundsAndClampsTheRaisedComponent) {
    auto data = std::make_unique<LevelData>();
    setColour(data->basePalette, 10, 0, 60, 1);
    setColour(data->basePalette, 13, 5, 63, 2);
    makeGradient(*data, 10, 13);
    // Thirds: red 1.67 -> 2, 3.33 -> 3 -> 4; green 61, 62; blue 1.33 -> 1, 1.67 -> 2.
    EXPECT_EQ(colour(data->basePalette, 11), (std::array<int, 3>{2, 61, 1}));
    EXPECT_EQ(colour(data->basePalette, 12), (std::array<int, 3>{4, 62, 2}));
    setColour(data->basePalette, 20, 63, 0, 0);
    // 63 is 3 modulo 4, so the raise alone would give 64; the result has to stay at 63.
    setColour(data->basePalette, 22, 63, 0, 0);
    makeGradient(*data, 20, 22);
    EXPECT_EQ(colour(data->basePalette, 21), (std::array<int, 3>{63, 0, 0})) << "63 stays 63";
}

TEST(ColourKeys, CopyAndPasteGoThroughTheColourClipboard) {
    auto editor = std::make_unique<Editor>();
    EditorState& state = editor->data.editorState;
    state.editedPicture = EditedPicture::TileSet;
    settingsOf(state, EditedPicture::TileSet).currentColour = 150;
    settingsOf(state, EditedPicture::Background).currentColour = 70;
    setColour(editor->data.basePalette, 150, 1, 2, 3);
    copyCurrentColour(*editor);
    EXPECT_EQ(editor->data.colourClipboard, (std::array<uint8_t, 3>{1, 2, 3}));
    EXPECT_FALSE(editor->data.unsavedChanges) << "copying changes nothing";
    // The picture changes between copy and paste: the clipboard belongs to the level data, not to
    // a picture, so colour 150 of the tile set lands in colour 70 of the background.
    state.editedPicture = EditedPicture::Background;
    pasteCurrentColour(*editor);
    EXPECT_EQ(colour(editor->data.basePalette, 70), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(colour(editor->data.workPalette, 70), (std::array<int, 3>{1, 2, 3}));
    EXPECT_TRUE(editor->data.unsavedChanges);
}

} // namespace
} // namespace level

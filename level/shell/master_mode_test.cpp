#include "level/shell/master_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/input/pass_keys.h"
#include "level/controls/test_input.h"
#include "level/data/master_choices.h"
#include "level/shell/test_starter_editor.h"

namespace level {
namespace {

class MasterMode : public test::StarterEditor {
  protected:
    // One input step of mode 0, with the ids cleared as the pass does.
    void pass(std::string key, int left = ButtonUp, int x = 300, int y = 100, bool pulse = false) {
        test::setPassInput(*editor, std::move(key), left, x, y, pulse);
        masterModeInput(*editor);
    }
    void click(int x, int y) {
        pass("", ButtonPressed, x, y);
        pass("", ButtonReleased, x, y);
        pass("", ButtonUp, x, y);
    }
    const EditorState& state() const { return editor->data.editorState; }
    std::string& text() { return editor->data.text; }
};

TEST_F(MasterMode, TypingKeepsTheTextWithin24Characters) {
    text() = std::string(23, 'x');
    pass("a");
    EXPECT_EQ(text(), std::string(23, 'x') + "a");
    EXPECT_TRUE(editor->data.unsavedChanges);
    pass("b"); // a 25th character does nothing
    EXPECT_EQ(text().size(), 24u);
    pass(kit::extendedKey(kit::F1)); // extended keys type nothing
    pass("\x1b");                    // nor does Esc
    EXPECT_EQ(text().size(), 24u);
    pass("\b");
    EXPECT_EQ(text(), std::string(23, 'x'));

    text().clear();
    editor->data.unsavedChanges = false;
    pass("\b"); // backspace on an empty text does nothing
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(editor->data.unsavedChanges);
    pass("\xe9"); // codes up to 255 are text
    EXPECT_EQ(text(), "\xe9");
}

TEST_F(MasterMode, OnlySectorsWithALevelCanBeSelected) {
    ASSERT_EQ(selectedSector(state(), 0).x, 2);
    pass("", ButtonPressed, 32 + 8 * 1 + 3, 32 + 8 * 1 + 3); // sector (1, 1): no level
    EXPECT_EQ(selectedSector(state(), 0).x, 2);
    EXPECT_EQ(selectedSector(state(), 0).y, 4);
    pass("", ButtonUp);
    pass("", ButtonPressed, 32 + 8 * 3 + 7, 32 + 8 * 5); // (3, 5), inside "Mira's first run"
    EXPECT_EQ(selectedSector(state(), 0).x, 3);
    EXPECT_EQ(selectedSector(state(), 0).y, 5);
    pass("", ButtonHeld, 32 + 8 * 6, 32 + 8 * 4); // a held button chooses nothing
    EXPECT_EQ(selectedSector(state(), 0).x, 3);
    EXPECT_EQ(editor->data.text, "Mira's first run") << "selecting loads nothing";
}

TEST_F(MasterMode, TheWorldListFollowsTheHeldButton) {
    pass("", ButtonPressed, 200, 32 + 10 * 3 + 2);
    EXPECT_EQ(state().highlightedWorld, 3);
    pass("", ButtonHeld, 260, 32 + 10 * 4 + 9);
    EXPECT_EQ(state().highlightedWorld, 4);
    pass("", ButtonReleased, 260, 32);
    pass("", ButtonUp, 260, 32);
    EXPECT_EQ(state().highlightedWorld, 4);
    EXPECT_EQ(state().currentWorld, 0) << "the world is loaded only by Load Everything";
}

TEST_F(MasterMode, ArrowsWrapOnEachClickPulse) {
    struct Case {
        int x, y; // the arrow
        int16_t EditorState::*chosen;
        int from, to;
    };
    const Case cases[] = {
        {243, 143, &EditorState::chosenBackground, 0, 49},
        {251, 143, &EditorState::chosenBackground, 49, 0},
        {243, 153, &EditorState::chosenTileSet, 7, 6},
        {251, 153, &EditorState::chosenTileSet, 49, 0},
        {243, 163, &EditorState::chosenMusic, 0, 35},
        {251, 163, &EditorState::chosenMusic, 35, 0},
        {251, 163, &EditorState::chosenMusic, NoMusicChoice, 0},
    };
    for (const Case& c : cases) {
        editor->data.editorState.*c.chosen = static_cast<int16_t>(c.from);
        pass("", ButtonPressed, c.x, c.y);
        EXPECT_EQ(state().*c.chosen, c.to) << c.x << "," << c.y << " from " << c.from;
        pass("", ButtonHeld, c.x, c.y); // no pulse: no step
        EXPECT_EQ(state().*c.chosen, c.to);
        pass("", ButtonHeld, c.x, c.y, true);
        EXPECT_NE(state().*c.chosen, c.to) << "the next pulse steps again";
        pass("", ButtonUp);
    }
    EXPECT_FALSE(editor->data.unsavedChanges) << "choosing is not loading";
}

TEST_F(MasterMode, ButtonsActOnlyWhenReleasedOverThemselves) {
    selectedSector(editor->data.editorState, 0).x = 6;
    pass("", ButtonPressed, 270, 133); // Load Room DATA
    pass("", ButtonHeld, 100, 100);
    pass("", ButtonReleased, 100, 100);
    pass("", ButtonUp, 100, 100);
    EXPECT_EQ(text(), "Mira's first run");
    pass("", ButtonPressed, 100, 100);
    pass("", ButtonHeld, 270, 133);
    pass("", ButtonReleased, 270, 133); // pressed elsewhere: not this button's release
    EXPECT_EQ(text(), "Mira's first run");
    pass("", ButtonUp);
    click(270, 133);
    EXPECT_EQ(text(), "Rooftop dash");

    editor->data.editorState.chosenTileSet = 1;
    click(275, 153); // "--Tiles:"
    EXPECT_EQ(editor->data.settings.tileSetDigits[0], '0');
    EXPECT_EQ(editor->data.settings.tileSetDigits[1], '1');
    EXPECT_TRUE(editor->data.unsavedChanges);
    // Loading over unsaved changes wants a second click while the warning shows.
    selectedSector(editor->data.editorState, 0).x = 2;
    click(270, 133);
    EXPECT_EQ(editor->notice.text, LoadUnsavedNotice);
    EXPECT_EQ(text(), "Rooftop dash");
    click(270, 133);
    EXPECT_EQ(text(), "Mira's first run");
    EXPECT_FALSE(editor->data.unsavedChanges);
    text() = "edited";
    markChanged(editor->data);
    click(225, 109); // Load Everything warns too
    EXPECT_EQ(editor->notice.text, LoadUnsavedNotice);
    EXPECT_EQ(text(), "edited");
    editor->notice.countdown = 0; // the warning has gone: the next click warns again
    click(225, 109);
    EXPECT_EQ(text(), "edited");
    click(225, 109);
    EXPECT_EQ(text(), "Mira's first run");

    text() = "edited";
    markChanged(editor->data);
    click(280, 189); // Save Everything, the same save as F10
    EXPECT_EQ(editor->notice.text, SavedNotice);
    EXPECT_FALSE(editor->data.unsavedChanges);
}

TEST_F(MasterMode, APictureLoadOverUnsavedChangesWantsASecondClick) {
    struct Case {
        int y; // the row of "--BackG:" or "--Tiles:"
        int layer, undoLayer;
    };
    for (const Case c : {Case{143, BackgroundLayer, BackgroundUndoLayer},
                         Case{153, TileSetLayer, TileSetUndoLayer}}) {
        SCOPED_TRACE(c.y);
        const std::vector<uint8_t> onDisk = layer(c.layer);
        // A stroke of the picture editor: the undo copy first, then the paint.
        kit::copyLayer(c.layer, c.undoLayer);
        kit::setByte(c.layer, 10, 10, static_cast<uint8_t>(kit::getByte(c.layer, 10, 10) + 1));
        markChanged(editor->data);
        const std::vector<uint8_t> painted = layer(c.layer);

        click(275, c.y); // the number is the level's own: the load would read it again
        EXPECT_EQ(editor->notice.text, LoadUnsavedNotice);
        EXPECT_EQ(layer(c.layer), painted) << "the first click loads nothing";
        EXPECT_EQ(layer(c.undoLayer), onDisk) << "undo still takes the stroke back";
        EXPECT_TRUE(editor->data.unsavedChanges);

        click(275, c.y); // the second click while the warning shows loads
        EXPECT_EQ(layer(c.layer), onDisk);
        EXPECT_EQ(layer(c.undoLayer), onDisk);
        editor->notice.countdown = 0;
        editor->data.unsavedChanges = false;
    }
}

TEST_F(MasterMode, TheScreenShowsTheSelectionTheWorldAndThePressedButton) {
    const auto at = [](int x, int y) { return kit::getByte(FrameLayer, x, y); };
    // The selected level "Mira's first run" covers sector (3, 5); it blinks on odd ticks.
    editor->animation.animTick = 1;
    drawMasterMode(*editor);
    EXPECT_EQ(at(32 + 8 * 3 + 4, 32 + 8 * 5 + 4), 225);
    editor->animation.animTick = 2;
    drawMasterMode(*editor);
    EXPECT_NE(at(32 + 8 * 3 + 4, 32 + 8 * 5 + 4), 225);

    editor->data.editorState.highlightedWorld = 2;
    drawMasterMode(*editor);
    EXPECT_EQ(at(178, 57), 226) << "the highlighted row";
    EXPECT_EQ(at(176, 52), 223);
    EXPECT_EQ(at(178, 47), 8) << "another row";

    // Load Room DATA while hot and active shows the pressed image of page A, else the normal.
    const auto buttonShows = [&](int fromX) {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 32; ++x) {
                const int source = kit::getByte(InterfacePageLayer, fromX + x, 16 + y);
                if (source != 0 && at(259 + x, 130 + y) != source) return false;
            }
        return true;
    };
    editor->ids.modeHot = editor->ids.active = 4;
    drawMasterMode(*editor);
    EXPECT_TRUE(buttonShows(224));
    EXPECT_FALSE(buttonShows(192));
    editor->ids.active = 0;
    drawMasterMode(*editor);
    EXPECT_TRUE(buttonShows(192));

    // World 4 has no overview: a plain field with a grid of 32 x 32 and eight small boxes.
    editor->data.editorState.currentWorld = 4;
    drawMasterMode(*editor);
    EXPECT_EQ(at(64, 40), 22);
    EXPECT_EQ(at(120, 100), 21);
    EXPECT_EQ(at(88, 100), 22);
    EXPECT_EQ(at(90, 100), 21);
    EXPECT_EQ(at(95, 150), 22);
}

} // namespace
} // namespace level

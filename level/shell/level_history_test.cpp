#include "level/shell/level_history.h"

#include <algorithm>
#include <random>

#include "level/data/editor_state.h"
#include "level/data/level_saving.h"
#include "level/shell/pass.h"
#include "level/shell/test_starter_editor.h"

namespace level {
namespace {

using LevelHistory = test::StarterEditor;

// What F10 writes: the map planes, both pictures and the save data (ZONEEDIT.INI, written on
// leaving, holds the editor's own choices, which are no edit).
std::vector<kit::OverlayFile> savedFiles(const Editor& editor) {
    std::vector<kit::OverlayFile> files = levelFileBytes(editor.data);
    std::erase_if(files, [](const kit::OverlayFile& file) { return file.name == "ZONEEDIT.INI"; });
    return files;
}
::testing::AssertionResult same(const std::vector<kit::OverlayFile>& a,
                                const std::vector<kit::OverlayFile>& b) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << "another set of files";
    for (size_t i = 0; i < a.size(); ++i) {
        const auto [one, other] = std::mismatch(a[i].bytes.begin(), a[i].bytes.end(),
                                                b[i].bytes.begin(), b[i].bytes.end());
        if (one != a[i].bytes.end() || other != b[i].bytes.end())
            return ::testing::AssertionFailure()
                   << a[i].name << " differs at byte " << (one - a[i].bytes.begin());
    }
    return ::testing::AssertionSuccess();
}

// One pass of the mode's own steps with this input, then the history's look at it.
void pass(Editor& editor, int x, int y, int left, int right, const std::string& key = "") {
    editor.input.pointerX = x;
    editor.input.pointerY = y;
    editor.input.left = left;
    editor.input.right = right;
    editor.input.key = key;
    editor.ids.modeHot = 0;
    if (left == ButtonUp) editor.ids.active = 0;
    if (!levelHistoryKeys(editor)) runModeSteps(editor);
    followLevelHistory(editor);
}

// Seeded random use of the modes that edit what F10 saves: clicks, drags with either button,
// and keys, each action ended by a quiet pass. Returns the number of actions.
int randomEdits(Editor& editor, uint32_t seed) {
    std::mt19937 random(seed);
    const EditorMode modes[] = {EditorMode::SectorPreview,  EditorMode::Objects,
                                EditorMode::Tiles,          EditorMode::SecondTileLayer,
                                EditorMode::Options,        EditorMode::PictureEditor,
                                EditorMode::PaletteEffects, EditorMode::DemoVariables};
    const std::string keys[] = {"\0\x48", "\0\x50", "\0\x4b", "\0\x4d", "O", "G",
                                "P",      "c",      "x",      "v",      " "};
    int actions = 0;
    for (int round = 0; round < 24; ++round) {
        editor.data.editorState.mode = modes[random() % std::size(modes)];
        for (int action = 0; action < 8; ++action, ++actions) {
            // Mostly on the field, where the modes edit; now and then on their panels.
            int x = static_cast<int>(random() % 320);
            int y = static_cast<int>(random() % (random() % 4 == 0 ? 200 : 176));
            switch (random() % 5) {
            case 0: { // a press, a drag of a few passes, a release
                const bool useRight = random() % 4 == 0;
                const int passes = 1 + static_cast<int>(random() % 5);
                for (int p = 0; p < passes; ++p) {
                    const int state = p == 0 ? ButtonPressed : ButtonHeld;
                    pass(editor, x, y, useRight ? ButtonUp : state, useRight ? state : ButtonUp);
                    x = std::clamp(x + static_cast<int>(random() % 41) - 20, 0, 319);
                    y = std::clamp(y + static_cast<int>(random() % 31) - 15, 0, 199);
                }
                pass(editor, x, y, useRight ? ButtonUp : ButtonReleased,
                     useRight ? ButtonReleased : ButtonUp);
                break;
            }
            case 1:
            case 2: // a click
                pass(editor, x, y, ButtonPressed, ButtonUp);
                pass(editor, x, y, ButtonReleased, ButtonUp);
                break;
            default: { // a key
                const std::string& key = keys[random() % std::size(keys)];
                pass(editor, x, y, ButtonUp, ButtonUp, key);
                break;
            }
            }
            pass(editor, x, y, ButtonUp, ButtonUp); // the action ends
        }
    }
    return actions;
}

TEST_F(LevelHistory, RandomEditsUndoneGiveTheUntouchedFilesAndRedoneTheEditedOnes) {
    for (const uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        pass(*editor, 0, 0, ButtonUp, ButtonUp); // the history starts
        const auto untouched = savedFiles(*editor);
        const int actions = randomEdits(*editor, seed);
        const auto edited = savedFiles(*editor);
        ASSERT_FALSE(same(untouched, edited)) << "the random edits changed nothing";
        int undone = 0;
        while (undoLevelStep(*editor)) ++undone;
        EXPECT_GT(undone, 0);
        EXPECT_LE(undone, actions);
        EXPECT_TRUE(same(savedFiles(*editor), untouched));
        EXPECT_FALSE(editor->data.unsavedChanges); // back at the state loaded
        for (int i = 0; i < undone; ++i) ASSERT_TRUE(redoLevelStep(*editor));
        EXPECT_FALSE(redoLevelStep(*editor));
        EXPECT_TRUE(same(savedFiles(*editor), edited));
        EXPECT_TRUE(editor->data.unsavedChanges);
        // The next seed starts from a level as loaded.
        loadLevel(editor->data, editor->data.settings.sectorX, editor->data.settings.sectorY);
        ASSERT_TRUE(loadBackground(editor->data) && loadTileSet(editor->data));
        editor->data.unsavedChanges = false;
    }
}

TEST_F(LevelHistory, TheNoticeNamesTheStepAndTheKeysAreUsedUp) {
    pass(*editor, 0, 0, ButtonUp, ButtonUp);
    editor->data.editorState.mode = EditorMode::Objects;
    pass(*editor, 200, 60, ButtonPressed, ButtonUp); // the current object into cell (11, 2)
    pass(*editor, 200, 60, ButtonReleased, ButtonUp);
    pass(*editor, 200, 60, ButtonUp, ButtonUp);
    ASSERT_TRUE(editor->data.unsavedChanges);
    pass(*editor, 200, 60, ButtonUp, ButtonUp, "\x1a"); // Ctrl+Z
    EXPECT_EQ(editor->notice.text, "Undo: 1 object");
    EXPECT_TRUE(editor->input.key.empty());
    EXPECT_FALSE(editor->data.unsavedChanges);
    pass(*editor, 200, 60, ButtonUp, ButtonUp, "\x19"); // Ctrl+Y
    EXPECT_EQ(editor->notice.text, "Redo: 1 object");
    EXPECT_TRUE(editor->data.unsavedChanges);
    // In mode 0 the keys are never typed into the level text.
    editor->data.editorState.mode = EditorMode::MasterSaveLoad;
    const std::string text = editor->data.text;
    pass(*editor, 0, 0, ButtonUp, ButtonUp, "\x1a");
    EXPECT_EQ(editor->data.text, text);
    EXPECT_EQ(editor->notice.text, "Undo: 1 object");
}

// A change of the settings made while an action runs is one step, named by what it changed;
// the values the effects change as they run are no step.
TEST_F(LevelHistory, ASettingsStepIsNamedByWhatItChanged) {
    using Field = int16_t& (*)(LevelSettings&);
    const struct {
        Field field;
        const char* name;
    } cases[] = {
        {[](LevelSettings& s) -> int16_t& { return s.backgroundDigits[1]; }, "background number"},
        {[](LevelSettings& s) -> int16_t& { return s.tileSetDigits[0]; }, "tile set number"},
        {[](LevelSettings& s) -> int16_t& { return s.backgroundScroll.speed; },
         "background scroll"},
        {[](LevelSettings& s) -> int16_t& { return s.tilesOverObjects; }, "tiles over objects"},
        {[](LevelSettings& s) -> int16_t& { return s.backgroundFade.on; }, "background fade"},
        {[](LevelSettings& s) -> int16_t& { return s.backgroundFade.target[2]; },
         "background fade"},
        {[](LevelSettings& s) -> int16_t& { return s.tileFade.steps; }, "tile fade"},
        {[](LevelSettings& s) -> int16_t& { return s.backgroundRotation.left; },
         "background rotation"},
        {[](LevelSettings& s) -> int16_t& { return s.tileRotation.first; }, "tile rotation"},
        {[](LevelSettings& s) -> int16_t& { return s.secondLayer.mode; }, "second layer"},
        {[](LevelSettings& s) -> int16_t& { return s.secondLayer.depth; }, "depth"},
        {[](LevelSettings& s) -> int16_t& { return s.secondLayer.wrapSectorsY; }, "repeat"},
        {[](LevelSettings& s) -> int16_t& { return s.secondLayer.driftUp; }, "drift"},
        {[](LevelSettings& s) -> int16_t& { return translucentColour(s, 2).opacity; }, "opacity"},
        {[](LevelSettings& s) -> int16_t& { return translucentColour(s, 7).last; },
         "translucent range"},
        {[](LevelSettings& s) -> int16_t& { return s.unusedWords[0]; }, "settings"},
    };
    const auto action = [&](const auto& change) {
        editor->input.left = ButtonPressed;
        followLevelHistory(*editor);
        change(editor->data.settings);
        editor->input.left = ButtonUp;
        followLevelHistory(*editor);
    };
    pass(*editor, 0, 0, ButtonUp, ButtonUp);
    for (const auto& c : cases) {
        const int16_t before = c.field(editor->data.settings);
        action([&](LevelSettings& s) { c.field(s) = static_cast<int16_t>(before + 1); });
        ASSERT_TRUE(undoLevelStep(*editor)) << c.name;
        EXPECT_EQ(editor->notice.text, std::string("Undo: ") + c.name);
        EXPECT_EQ(c.field(editor->data.settings), before) << c.name;
        ASSERT_TRUE(redoLevelStep(*editor)) << c.name;
        EXPECT_EQ(editor->notice.text, std::string("Redo: ") + c.name);
        EXPECT_EQ(c.field(editor->data.settings), before + 1) << c.name;
    }
    // The running values: no step, and an undo keeps them as they run.
    action([](LevelSettings& s) {
        s.backgroundScroll.position = 300;
        s.tileFade.step = s.backgroundFade.phase = 1;
        s.secondLayer.driftX = 40;
    });
    ASSERT_TRUE(undoLevelStep(*editor));
    EXPECT_EQ(editor->notice.text, "Undo: settings") << "the last step before them";
    EXPECT_EQ(editor->data.settings.backgroundScroll.position, 300);
    EXPECT_EQ(editor->data.settings.tileFade.step, 1);
    EXPECT_EQ(editor->data.settings.backgroundFade.phase, 1);
    EXPECT_EQ(editor->data.settings.secondLayer.driftX, 40);
}

} // namespace
} // namespace level

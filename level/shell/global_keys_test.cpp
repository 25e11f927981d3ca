/*
 * Drives runGlobalKeys one pass at a time with a made-up key, button state and pointer, then looks
 * at the mode, the panel flags, the notice and the shell's leaving state. The fixture keeps one
 * Editor and one Shell for the length of a test, so passes build on each other as they do in the
 * running editor: a press arms the exit button for a later release, and the pass counter ages the
 * question about unsaved changes. Files are checked in the test's own game folder.
 */
#include "level/shell/global_keys.h"

#include <gtest/gtest.h>

#include <memory>

#include "kit/input/pass_keys.h"
#include "level/controls/drawing.h"
#include "level/data/test_world.h"
#include "level/shell/toolbar.h"

namespace level {
namespace {

// Gives each test a game folder, a frame layer and a new editor. Tests act through pass() and read
// the results from editor and shell. A click takes several calls: pressed, perhaps held, released,
// then up.
class GlobalKeys : public test::GameFolder {
  protected:
    void SetUp() override {
        test::GameFolder::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the layer.
        ASSERT_EQ(kit::allocBaseLayer(FrameLayer), 0);
        editor = std::make_unique<Editor>();
    }

    // One pass of step 3 with this key, the button state and the pointer.
    void pass(std::string key, int left = ButtonUp, int x = 160, int y = 100) {
        // The pointer defaults to the middle of the field, away from the toolbar, so a pass with
        // only a key cannot click anything there.
        editor->input.key = std::move(key);
        editor->input.left = left;
        editor->input.pointerX = x;
        editor->input.pointerY = y;
        // runGlobalKeys does not disarm the exit button itself, so an up pass does it here, before
        // the keys run. The release pass must still find the button armed, which is why only
        // ButtonUp clears it.
        if (left == ButtonUp) {
            editor->ids.active = 0;
            shell.exitArmed = false;
        }
        editor->ids.toolbarHot = 0;
        // The counter moves by exactly one per call, so the age of the leave question equals the
        // number of pass() calls since it was asked.
        ++shell.passes;
        runGlobalKeys(*editor, shell);
    }
    EditorMode mode() const { return editor->data.editorState.mode; }
    // Relies on the scan codes from F1 to F10 being consecutive; the tests use 1 to 10.
    static std::string fKey(int n) {
        return kit::extendedKey(static_cast<uint8_t>(kit::F1 + n - 1));
    }

    std::unique_ptr<Editor> editor;
    Shell shell;
};

TEST_F(GlobalKeys, FunctionKeysTildeAndToolbarCellsSwitchModes) {
    using enum EditorMode;
    // Entry n - 1 is the mode that key Fn selects. Mode 0 is not in the list because it has no
    // function key here and is reached by ~ or `.
    const EditorMode chosen[] = {SectorPreview, Objects,       Tiles,          SecondTileLayer,
                                 Options,       PictureEditor, PaletteEffects, DemoVariables};
    for (int n = 1; n <= 8; ++n) {
        pass(fKey(n));
        EXPECT_EQ(mode(), chosen[n - 1]) << "F" << n;
    }
    pass("~");
    EXPECT_EQ(mode(), MasterSaveLoad);
    // Leaves mode 0 first, so that the backquote has a switch to make and is taken out of the
    // input.
    pass(fKey(5));
    pass("`");
    EXPECT_EQ(mode(), MasterSaveLoad);
    EXPECT_EQ(editor->input.key, "") << "the switching key reaches mode 0's text";
    // The mode before this pass is already mode 0, so the branch that clears the key is skipped.
    pass("~"); // already in mode 0: the key is mode 0's to type
    EXPECT_EQ(editor->input.key, "~");
    pass(fKey(9)); // F9 is the music's
    EXPECT_EQ(mode(), MasterSaveLoad);
    pass("", ButtonPressed, 100, 8); // the cell of the sector preview (96..111)
    EXPECT_EQ(mode(), SectorPreview);
    pass("", ButtonHeld, 230, 8); // held, not pressed: nothing
    EXPECT_EQ(mode(), SectorPreview);
    pass("", ButtonReleased, 230, 8);
    pass("", ButtonUp, 230, 8);
    pass("", ButtonPressed, 223, 15); // the last pixel of the demo variables' cell
    EXPECT_EQ(mode(), DemoVariables);
    pass("", ButtonPressed, 80, 8); // between the master mode's cell and the next
    EXPECT_EQ(mode(), DemoVariables);
    pass("", ButtonPressed, 64, 0); // the master mode's cell (64..79)
    EXPECT_EQ(mode(), MasterSaveLoad);
}

TEST_F(GlobalKeys, PanelKeysActOnlyInTheirModes) {
    using enum EditorMode;
    struct Case {
        char key;
        bool EditorState::*flag;
        std::vector<EditorMode> modes; // where the key toggles the flag
    };
    // Letters come in both cases because the key is upper-cased before the lookup. O stands here
    // three times with three flags: which panel it toggles depends on the mode, and the other two
    // flags must not follow.
    const Case cases[] = {
        {'t', &EditorState::tilePanelShown, {Tiles, SecondTileLayer}},
        {'G', &EditorState::gridShown, {Objects, Tiles, SecondTileLayer, Options}},
        {'s', &EditorState::scrollPadShown, {Objects, Tiles, SecondTileLayer, Options}},
        {'o', &EditorState::objectPanelShown, {Objects}},
        {'O', &EditorState::layerPanelShown, {SecondTileLayer}},
        {'o', &EditorState::bgPanelShown, {Options}},
    };
    for (const Case& c : cases) {
        for (int index = 0; index < ModeCount; ++index) {
            const EditorMode m = modeAt(index);
            editor->data.editorState.mode = m;
            editor->data.editorState.*c.flag = false;
            pass(std::string(1, c.key));
            const bool toggles = std::find(c.modes.begin(), c.modes.end(), m) != c.modes.end();
            EXPECT_EQ(editor->data.editorState.*c.flag, toggles) << c.key << " mode " << index;
            // A second press turns the flag off again where the key works; elsewhere it was never
            // turned on. Either way it ends false.
            pass(std::string(1, c.key));
            EXPECT_FALSE(editor->data.editorState.*c.flag) << c.key << " mode " << index;
        }
    }
    EXPECT_FALSE(editor->data.unsavedChanges) << "panels are editor settings, not level data";
}

TEST_F(GlobalKeys, ExitButtonLeavesOnlyOnAReleaseOverIt) {
    pass("", ButtonPressed, 270, 8);
    EXPECT_TRUE(shell.exitArmed);
    pass("", ButtonHeld, 100, 100);
    pass("", ButtonReleased, 100, 100);
    EXPECT_FALSE(shell.leaving) << "released elsewhere";
    pass("", ButtonUp, 270, 8);
    EXPECT_FALSE(shell.exitArmed);
    pass("", ButtonReleased, 270, 8);
    EXPECT_FALSE(shell.leaving) << "a release with no press on it first";
    pass("", ButtonUp, 270, 8);
    // Press and release hit different points of the button, with a held pass outside it in
    // between: the arming survives the detour, and only the place of the release counts.
    pass("", ButtonPressed, 295, 11);
    pass("", ButtonHeld, 100, 100);
    pass("", ButtonHeld, 264, 4);
    pass("", ButtonReleased, 264, 4);
    EXPECT_TRUE(shell.leaving);
    EXPECT_EQ(test::readFile(folder / "ZONEEDIT.INI").size(), 128u);
}

TEST_F(GlobalKeys, UnsavedChangesAskBeforeLeaving) {
    editor->data.editorState.mode = EditorMode::PaletteEffects;
    markChanged(editor->data);
    pass("\x1b");
    EXPECT_FALSE(shell.leaving);
    EXPECT_EQ(editor->notice.countdown, NoticePasses);
    EXPECT_EQ(editor->notice.text, UnsavedNotice);
    EXPECT_FALSE(std::filesystem::exists(folder / "ZONEEDIT.INI")) << "nothing written yet";
    // The question is asked on pass 1 and 209 empty passes follow, so the second Esc comes on pass
    // 211. 211 - 1 = 210 is still within the limit, which is inclusive.
    for (int i = 0; i < LeaveConfirmPasses - 1; ++i) pass("");
    pass("\x1b"); // the 210th pass after the question
    EXPECT_TRUE(shell.leaving);
    const auto settings = test::readFile(folder / "ZONEEDIT.INI");
    ASSERT_EQ(settings.size(), 128u);
    // The file starts with the mode: PaletteEffects, set at the top, is mode 7.
    EXPECT_EQ(settings[0], 7);
}

TEST_F(GlobalKeys, TheQuestionLapsesAfter210Passes) {
    markChanged(editor->data);
    pass("\x1b");
    // One empty pass more than in the test above: the second Esc comes on pass 212, 211 after the
    // question, so it asks anew and restarts the count from there.
    for (int i = 0; i < LeaveConfirmPasses; ++i) pass("");
    pass("\x1b");
    EXPECT_FALSE(shell.leaving) << "asked again";
    EXPECT_EQ(shell.leaveAskedAt, shell.passes);
    pass("", ButtonPressed, 270, 8);
    pass("", ButtonReleased, 270, 8); // the exit button answers too
    EXPECT_TRUE(shell.leaving);
}

TEST_F(GlobalKeys, NothingChangedLeavesAtOnce) {
    pass("\x1b");
    EXPECT_TRUE(shell.leaving);
    EXPECT_EQ(editor->notice.countdown, 0);
}

// Nothing is unsaved here, so the question comes from the failed write alone. The second Esc tries
// the write again, fails again, and leaves with the message kept in leaveWarning.
TEST_F(GlobalKeys, ASettingsFileThatCannotBeWrittenIsShownFirst) {
    std::filesystem::create_directory(folder / "ZONEEDIT.INI"); // in the way of the file
    pass("\x1b");
    EXPECT_FALSE(shell.leaving);
    EXPECT_EQ(editor->notice.text, "Unable to write file: ZONEEDIT.INI");
    pass("\x1b");
    EXPECT_TRUE(shell.leaving) << "asked once; the second Esc leaves without the settings";
    EXPECT_EQ(shell.leaveWarning, "Unable to write file: ZONEEDIT.INI");
}

TEST_F(GlobalKeys, AFailedSaveIsShownAndTheEditorKeepsRunning) {
    markChanged(editor->data);
    // saveFromKey announces the save before trying it, so the text checked next also proves that
    // the failure replaced that notice.
    pass(fKey(10)); // nothing to save into: no MAPS folder
    EXPECT_EQ(editor->notice.text, "Unable to write file: MAPS\\A0.MAP");
    EXPECT_TRUE(editor->data.unsavedChanges);
    EXPECT_TRUE(test::fatalMessages().empty()) << "the fatal path was not taken";
}

TEST_F(GlobalKeys, ColourKeysActOnlyInThePictureEditor) {
    editor->data.colourClipboard = {5, 6, 7};
    settingsOf(editor->data.editorState, EditedPicture::Background).currentColour = 80;
    editor->data.editorState.mode = EditorMode::Options;
    pass("p");
    EXPECT_FALSE(editor->data.unsavedChanges);
    editor->data.editorState.mode = EditorMode::PictureEditor;
    pass("P");
    EXPECT_TRUE(editor->data.unsavedChanges);
    // Element 242 is the third component of colour 80, so it must hold the clipboard's third
    // value.
    EXPECT_EQ(editor->data.basePalette[80 * 3 + 2], 7);
}

} // namespace
} // namespace level

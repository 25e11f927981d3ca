#include "level/shell/global_keys.h"

#include <cctype>
#include <string>

#include "kit/input/pass_keys.h"
#include "kit/kit.h"
#include "level/controls/control_areas.h"
#include "level/data/level_music.h"
#include "level/data/level_saving.h"
#include "level/data/settings_file.h"
#include "level/map/tile_clipboard.h"
#include "level/shell/colour_keys.h"
#include "level/shell/keep_running.h"
#include "level/shell/tile_set_render.h"
#include "level/shell/toolbar.h"

namespace level {

namespace {

// F1..F8 choose modes 1..8.
constexpr kit::ScanCode ModeKeys[] = {kit::F1, kit::F2, kit::F3, kit::F4,
                                      kit::F5, kit::F6, kit::F7, kit::F8};

// The key's character, upper-cased; 0 for an extended key or no key.
char upperCharacter(const std::string& key) {
    if (key.size() != 1) return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
}

void toggle(EditorState& state, int word) {
    state[word] = state[word] == 0 ? 1 : 0;
}

void setMode(Editor& editor, int mode) {
    editor.data.editorState[CurrentMode] = static_cast<int16_t>(mode);
}

void toolbarClicks(Editor& editor, Shell& shell) {
    InputState& input = editor.input;
    const int hit = hitTest(ToolbarAreas, input, editor.ids, editor.ids.toolbarHot);
    if (input.left == ButtonPressed) {
        if (hit >= modeCellId(0) && hit <= modeCellId(ModeCount - 1)) setMode(editor, hit - 1);
        if (hit == MusicButtonId) toggleMusic(editor.data.music);
        if (hit == ExitButtonId) shell.exitArmed = true;
    }
    if (input.left == ButtonReleased && shell.exitArmed && hit == ExitButtonId)
        requestExit(editor, shell);
}

// Keys that toggle a panel or the grid in some modes and do nothing in the others.
void panelKeys(Editor& editor, char key) {
    EditorState& state = editor.data.editorState;
    const int mode = state[CurrentMode];
    if (key == 'T' && (mode == 3 || mode == 4)) toggle(state, TilePanelShown);
    if (key == 'G' && mode >= 2 && mode <= 5) toggle(state, GridShown);
    if (key == 'S' && mode >= 2 && mode <= 5) toggle(state, ScrollPadShown);
    if (key == 'O') {
        if (mode == 2) toggle(state, ObjectPanelShown);
        if (mode == 4) toggle(state, LayerPanelShown);
        if (mode == 5) toggle(state, BgPanelShown);
    }
}

// "Z" while the tile set is edited: the tiles under the picture editor's selection become the
// tile clipboard, to be pasted into the map in modes 3 and 4.
void copyTileSetSelectionToClipboard(LevelData& data) {
    const EditorState& state = data.editorState;
    if (state[EditedPicture] != 1) return;
    const int selection = TileSetEditorSettings + 10; // x1, y1, x2, y2
    copyTileSetSelection(data.mapEditing.clipboard, state[selection], state[selection + 1],
                         state[selection + 2], state[selection + 3]);
}

void pictureEditorKeys(Editor& editor, char key) {
    if (editor.data.editorState[CurrentMode] != 6) return;
    if (key == 'C') copyCurrentColour(editor);
    if (key == 'P') pasteCurrentColour(editor);
    if (key == 'I')
        makeGradient(editor.data, editor.markedColour,
                     currentPictureColour(editor.data.editorState));
    if (key == 'Z') copyTileSetSelectionToClipboard(editor.data);
}

// A first request to leave is being asked about: a second one now leaves.
bool leaveQuestionOpen(const Shell& shell) {
    return shell.leaveAskedAt >= 0 && shell.passes - shell.leaveAskedAt <= LeaveConfirmPasses;
}

} // namespace

void requestExit(Editor& editor, Shell& shell) {
    const bool confirmed = leaveQuestionOpen(shell);
    if (editor.data.unsavedChanges && !confirmed) {
        startNotice(editor.notice, UnsavedNotice);
        shell.leaveAskedAt = shell.passes;
        return;
    }
    const std::string failure =
        keepRunning([&] { return writeSettingsFile(editor.data.editorState); });
    if (!failure.empty() && !confirmed) {
        startNotice(editor.notice, failure);
        shell.leaveAskedAt = shell.passes;
        return;
    }
    shell.leaveWarning = failure;
    shell.leaving = true;
}

void saveFromKey(Editor& editor) {
    startNotice(editor.notice, SavedNotice);
    const std::string failure = keepRunning([&] { return saveEverything(editor.data); });
    if (!failure.empty()) startNotice(editor.notice, failure);
}

void runGlobalKeys(Editor& editor, Shell& shell) {
    const int modeBefore = editor.data.editorState[CurrentMode];
    toolbarClicks(editor, shell);
    // The window's close button asks as Esc does, but only Esc or the exit button answer the
    // question: a second click on the close button must not throw the changes away.
    if (kit::closeRequested() && !leaveQuestionOpen(shell)) requestExit(editor, shell);
    if (shell.leaving) return;
    const std::string& key = editor.input.key;
    if (kit::isChar(key, kit::EscapeKey)) requestExit(editor, shell);
    if ((kit::isChar(key, '~') || kit::isChar(key, '`')) && modeBefore != 0) {
        setMode(editor, 0);
        // The key that brought the editor here is not typed into mode 0's level text.
        editor.input.key.clear();
    }
    for (int mode = 1; mode <= 8; ++mode) {
        if (kit::isExtended(key, ModeKeys[mode - 1])) setMode(editor, mode);
    }
    if (kit::isExtended(key, kit::F9)) toggleMusic(editor.data.music);
    if (kit::isExtended(key, kit::F10)) saveFromKey(editor);
    const char character = upperCharacter(key);
    panelKeys(editor, character);
    pictureEditorKeys(editor, character);
    // Edits of the tile set reach the map as soon as the picture editor is left.
    if (leavesPictureEditor(modeBefore, editor.data.editorState[CurrentMode]))
        renderTileSet(editor.data);
}

} // namespace level

#include "level/shell/global_keys.h"

#include <cctype>
#include <string>

#include "kit/input/pass_keys.h"
#include "kit/kit.h"
#include "level/controls/control_areas.h"
#include "level/data/level_music.h"
#include "level/data/level_saving.h"
#include "level/data/settings_file.h"
#include "level/shell/keep_running.h"
#include "level/shell/level_history.h"
#include "level/shell/mode_table.h"
#include "level/shell/tile_set_render.h"
#include "level/shell/toolbar.h"

namespace level {

namespace {

// The key's character, upper-cased; 0 for an extended key or no key.
char upperCharacter(const std::string& key) {
    if (key.size() != 1) return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
}

void toolbarClicks(Editor& editor, Shell& shell) {
    InputState& input = editor.input;
    const int hit = hitTest(toolbarAreas(), input, editor.ids, editor.ids.toolbarHot);
    if (input.left == ButtonPressed) {
        if (const auto mode = modeOfCell(hit)) editor.data.editorState.mode = *mode;
        if (hit == MusicButtonId) toggleMusic(editor.data.music);
        if (hit == ExitButtonId) shell.exitArmed = true;
    }
    if (input.left == ButtonReleased && shell.exitArmed && hit == ExitButtonId)
        requestExit(editor, shell);
}

// The keys of the current mode's row: its panel keys, then its own.
void modeKeys(Editor& editor, char key) {
    const ModeRow& row = modeRow(editor.data.editorState.mode);
    for (const PanelKey& panel : row.panelKeys)
        if (key == panel.key) editor.data.editorState.*panel.flag ^= true;
    if (row.keys != nullptr) row.keys(editor, key);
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
    EditorState& state = editor.data.editorState;
    const EditorMode modeBefore = state.mode;
    toolbarClicks(editor, shell);
    // The window's close button asks as Esc does, but only Esc or the exit button answer the
    // question: a second click on the close button must not throw the changes away.
    if (kit::closeRequested() && !leaveQuestionOpen(shell)) requestExit(editor, shell);
    if (shell.leaving) return;
    if (levelHistoryKeys(editor)) return;
    const std::string& key = editor.input.key;
    if (kit::isChar(key, kit::EscapeKey)) requestExit(editor, shell);
    if ((kit::isChar(key, '~') || kit::isChar(key, '`')) &&
        modeBefore != EditorMode::MasterSaveLoad) {
        state.mode = EditorMode::MasterSaveLoad;
        // The key that brought the editor here is not typed into the master mode's level text.
        editor.input.key.clear();
    }
    for (const ModeRow& row : modeRows()) {
        if (row.key != kit::ScanCode{} && kit::isExtended(key, row.key)) state.mode = row.mode;
    }
    if (kit::isExtended(key, kit::F9)) toggleMusic(editor.data.music);
    if (kit::isExtended(key, kit::F10)) saveFromKey(editor);
    modeKeys(editor, upperCharacter(key));
    if (modeRow(modeBefore).leavingRendersTileSet && state.mode != modeBefore)
        renderTileSet(editor.data);
}

} // namespace level

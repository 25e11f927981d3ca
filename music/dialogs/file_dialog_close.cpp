#include "kit/input/pass_keys.h"
#include "kit/kit.h"
#include "music/dialogs/file_dialog.h"
#include "music/dialogs/file_dialog_items.h"
#include "music/dialogs/file_lists.h"
#include "music/dialogs/reset_dialog.h"
#include "music/state/editor.h"
#include "music/store/sample_slots.h"

namespace music {

namespace {

bool wildcard(const std::string& name) {
    return name.find_first_of("*?") != std::string::npos;
}

// A wildcard in the file name filters the file list; the field keeps what was typed.
void filterFiles(Editor& editor) {
    auto& fields = editor.dialog.file;
    std::string& field = editor.dialog.dialogTexts[FileNameText];
    const std::string typed = field;
    fields.stage = OpenStage;
    // The old cursors may lie past the end of the filtered list.
    fields.files.cursor = fields.files.top = 0;
    fields.directories.cursor = fields.directories.top = 0;
    BuildLists(editor, CleanFileName(typed));
    field = typed;
}

bool exists(const std::string& name) {
    return !name.empty() && !kit::findFile(name, kit::AttrArchive).empty();
}

// Carries out the dialog's command on the cleaned file name; returns the next state.
int carryOut(Editor& editor, const std::string& name) {
    switch (editor.shell.dialogState) {
    case OpenCasDialog:
        editor.shell.request = {OpenProjectRequest, name};
        return MainScreenState;
    case SaveCasAsDialog:
        if (exists(name)) return OverwriteQuestion;
        editor.shell.request = {SaveProjectRequest, name};
        return MainScreenState;
    case LoadWavDialog:
        return LoadSampleForTrack(editor.store, editor.store.currentTrack, name)
                   ? MainScreenState
                   : FileNotFoundMessage;
    default:
        return MainScreenState;
    }
}

} // namespace

void closeFileDialog(Editor& editor) {
    const auto& fields = editor.dialog.file;
    const bool esc = kit::isChar(editor.input.key, kit::EscapeKey);
    // A release on CANCEL cancels as well, even after a press on OK: closing without the
    // command must not let a waiting action (Exit, New) go on without the save.
    if (fields.focus == CancelFocus || esc || fields.stage == CancelReleaseStage)
        editor.shell.pendingAction = NoAction;
    int next = MainScreenState;
    std::string name;
    if (fields.stage == CommandStage && !esc) {
        if (wildcard(editor.dialog.dialogTexts[FileNameText])) {
            filterFiles(editor);
            return;
        }
        name = CleanFileName(editor.dialog.dialogTexts[FileNameText]);
        next = carryOut(editor, name);
    }
    ResetDialog(editor);
    // The overwrite prompt saves under the name that was found.
    if (next == OverwriteQuestion) editor.dialog.dialogTexts[FileNameText] = name;
    editor.shell.dialogState = next;
}

} // namespace music

// The shell's side of New, Open, Save and Make CXE File: the store does the file work, the
// shell turns its outcome into a message state or the fatal path.
#include <utility>

#include "kit/kit.h"
#include "music/dialogs/reset_dialog.h"
#include "music/play/cxe_player.h"
#include "music/play/sequencer.h"
#include "music/shell/actions.h"
#include "music/state/editor.h"
#include "music/store/cas_file.h"
#include "music/store/cxe_compiler.h"
#include "music/store/sample_slots.h"

namespace music {

namespace {

// Done: true; a message outcome opens its state; Fatal ends the program.
bool settle(Editor& editor, const StoreResult& result) {
    if (result.outcome == StoreOutcome::Fatal) fatalError(editor, result.fatalText);
    if (result.done()) return true;
    editor.shell.dialogState = messageStateFor(result.outcome);
    return false;
}

} // namespace

void newProject(Editor& editor) {
    StopPlayback(editor.playback);
    clearProject(editor.store);
    editor.trackView.views = {}; // the focus and the insert choices live on
    settle(editor, LoadPlaceholders(editor.shell.startupDirectory));
    ResetDialog(editor);
    editor.shell.dialogState = MainScreenState;
}

void openProjectFile(Editor& editor, const std::string& name, MissingSamples missing) {
    newProject(editor);
    settle(editor, OpenProject(editor.store, name, missing));
}

void restoreProject(Editor& editor, std::span<const uint8_t> bytes, const std::string& name) {
    newProject(editor);
    if (readCasBytes(editor.store, bytes) != StoreOutcome::Done) {
        editor.shell.dialogState = InvalidFileMessage;
        return;
    }
    settle(editor, LoadProjectSamples(editor.store, MissingSamples::KeepName));
    editor.store.projectName = name;
    editor.store.modified = true;
}

bool saveProjectFile(Editor& editor, const std::string& name) {
    return settle(editor, SaveProject(editor.store, name));
}

bool compileProjectToCxe(Editor& editor) {
    StopPlayback(editor.playback);
    const std::string projectName = editor.store.projectName;
    return settle(editor, CompileCxe(editor.store, projectName, cxeNameFor(projectName)));
}

void playCxeFromCommandLine(Editor& editor, const std::string& name) {
    const StoreResult played = PlayCxe(editor, name);
    if (played.outcome == StoreOutcome::Fatal) fatalError(editor, played.fatalText);
}

void carryOutRequest(Editor& editor) {
    const ShellRequest request = std::exchange(editor.shell.request, {});
    switch (request.kind) {
    case OpenProjectRequest:
        openProjectFile(editor, request.fileName, MissingSamples::KeepName);
        break;
    case SaveProjectRequest:
        if (!saveProjectFile(editor, request.fileName)) editor.shell.pendingAction = NoAction;
        break;
    case PlayCxeRequest:
        // The play-and-test answer after Make CXE File runs inside the editor: what would end
        // player mode (a sample not beside the CXE file) shows "File not found or bad format"
        // instead, and the editor keeps its project.
        if (PlayCxe(editor, request.fileName).outcome == StoreOutcome::Fatal)
            editor.shell.dialogState = FileNotFoundMessage;
        break;
    default:
        break;
    }
}

} // namespace music

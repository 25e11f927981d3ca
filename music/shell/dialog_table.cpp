#include "music/shell/dialog_table.h"

#include "music/dialogs/file_dialog.h"
#include "music/dialogs/message_box.h"
#include "music/dialogs/prompts.h"
#include "music/dialogs/reset_dialog.h"
#include "music/edit/paste_dialogs.h"
#include "music/edit/project_dialogs.h"
#include "music/edit/track_view_input.h"
#include "music/edit/transform_dialogs.h"
#include "music/edit/unload_dialog.h"
#include "music/shell/screen.h"
#include "music/state/editor.h"

namespace music {

namespace {

// The main screen: the menus first; the track view only while no menu is open after them.
void mainScreenHandler(Editor& editor) {
    const bool menuActive = menuHandler(editor);
    if (!menuActive && editor.shell.dialogState == MainScreenState) trackViewHandler(editor);
}

constexpr DialogRoutines Message{messageBoxHandler, messageBoxPainter};
constexpr DialogRoutines Question{promptHandler, promptPainter};
constexpr DialogRoutines FileDialog{fileDialogHandler, fileDialogPainter};
constexpr DialogRoutines Unbuilt{closeUnbuiltDialog, nullptr};

struct DialogEntry {
    DialogState state;
    DialogRoutines routines;
};

// Every state in order, each named, so a dialog is plugged in by editing its one line.
constexpr DialogEntry Table[] = {
    {MainScreenState, {mainScreenHandler, nullptr}},
    {FileNotFoundMessage, Message},
    {InvalidFileMessage, Message},
    {CxeTooLargeMessage, Message},
    {SaveQuestion, Question},
    {OverwriteQuestion, Question},
    {PlayTestQuestion, Question},
    {DescriptionDialog, {descriptionHandler, descriptionPainter}},
    {OpenCasDialog, FileDialog},
    {SaveCasAsDialog, FileDialog},
    {LoadWavDialog, FileDialog},
    {UnloadSamplesDialog, {unloadSamplesHandler, unloadSamplesPainter}},
    {PasteDialog, {pasteHandler, pastePainter}},
    {TrackFullMessage, Message},
    {MasterPasteDialog, {masterPasteHandler, masterPastePainter}},
    {SelectSegmentDialog, {selectSegmentHandler, selectSegmentPainter}},
    {TimeSignatureDialog, {timeSignatureHandler, timeSignaturePainter}},
    {RecordSetupDialog, Unbuilt},
    {RecordingInProgressState, Unbuilt},
    {StepRecordDialog, Unbuilt},
    {QuantizeDialog, {quantizeHandler, quantizePainter}},
    {NoteTransposeDialog, {noteTransposeHandler, noteTransposePainter}},
    {MeasureTransposeDialog, {moveBlockHandler, moveBlockPainter}},
    {TempoTapDialog, Unbuilt},
    {InsertNoteDialog, Unbuilt},
    {InsertChannelVolumeDialog, Unbuilt},
    {InsertStopChannelDialog, Unbuilt},
    {InsertPitchBendDialog, Unbuilt},
    {InsertMasterCommandsDialog, Unbuilt},
    {InsertMasterVolumeDialog, Unbuilt},
    {InsertLoopValDialog, Unbuilt},
    {InsertGotoDialog, Unbuilt},
    {InsertMeasureBreakDialog, Unbuilt},
};

constexpr bool inStateOrder() {
    int state = 0;
    for (const DialogEntry& entry : Table)
        if (entry.state != state++) return false;
    return state == DialogStateCount;
}
static_assert(inStateOrder(), "one entry per dialog state, in state order");

} // namespace

// The master-command dialog gets its first choice in PendingAction; without the dialog it
// must not run as an action (1 would make a CXE file).
void closeUnbuiltDialog(Editor& editor) {
    ResetDialog(editor);
    editor.shell.pendingAction = NoAction;
    editor.shell.dialogState = MainScreenState;
}

const DialogRoutines& dialogRoutines(int state) {
    return Table[state].routines;
}

} // namespace music

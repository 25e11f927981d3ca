/*
 * Connects each dialog state number to the handler and painter that run it. dialogRoutines uses
 * the state directly as an index, so a row's position must equal its state's value; inStateOrder
 * proves this while compiling. States that differ only in their content share one pair of
 * routines, and the main screen has a local handler that divides the input between the menus and
 * the track view.
 */
#include "music/shell/dialog_table.h"

#include "music/dialogs/file_dialog.h"
#include "music/dialogs/message_box.h"
#include "music/dialogs/prompts.h"
#include "music/edit/paste_dialogs.h"
#include "music/edit/project_dialogs.h"
#include "music/edit/track_view_input.h"
#include "music/edit/transform_dialogs.h"
#include "music/edit/unload_dialog.h"
#include "music/insert/insert_dialogs.h"
#include "music/record/record_dialogs.h"
#include "music/record/step_record_dialogs.h"
#include "music/record/tempo_tap_dialog.h"
#include "music/shell/screen.h"
#include "music/state/editor.h"

namespace music {

namespace {

// The main screen: the menus first; the track view only while no menu is open after them.
void mainScreenHandler(Editor& editor) {
    // The menus must run first, because their result decides whether the track view gets this
    // pass. The state is tested again afterwards: if it changed during menuHandler, the track view
    // must not act on the same input underneath the new dialog.
    const bool menuActive = menuHandler(editor);
    if (!menuActive && editor.shell.dialogState == MainScreenState) trackViewHandler(editor);
}

// One pair serves all the message states. The routines receive nothing but the editor, so they
// have to find out from it which message is open.
constexpr DialogRoutines Message{messageBoxHandler, messageBoxPainter};
constexpr DialogRoutines Question{promptHandler, promptPainter};
// Opening, saving and loading a WAV also share one pair, told apart in the same way.
constexpr DialogRoutines FileDialog{fileDialogHandler, fileDialogPainter};

// The lookup does not use the state field; it names the row for the reader and gives the order
// check something to compare.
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
    {RecordSetupDialog, {recordDialogHandler, recordDialogPainter}},
    {RecordingInProgressState, {recordingHandler, recordingPainter}},
    {StepRecordDialog, {stepRecordHandler, stepRecordPainter}},
    {QuantizeDialog, {quantizeHandler, quantizePainter}},
    {NoteTransposeDialog, {noteTransposeHandler, noteTransposePainter}},
    {MeasureTransposeDialog, {moveBlockHandler, moveBlockPainter}},
    {TempoTapDialog, {tempoTapHandler, tempoTapPainter}},
    {InsertNoteDialog, {insertNoteHandler, insertNotePainter}},
    {InsertChannelVolumeDialog, {channelVolumeHandler, channelVolumePainter}},
    {InsertStopChannelDialog, {stopChannelHandler, stopChannelPainter}},
    {InsertPitchBendDialog, {pitchBendHandler, pitchBendPainter}},
    {InsertMasterCommandsDialog, {masterCommandsHandler, masterCommandsPainter}},
    {InsertMasterVolumeDialog, {masterVolumeHandler, masterVolumePainter}},
    {InsertLoopValDialog, {loopValHandler, loopValPainter}},
    {InsertGotoDialog, {gotoHandler, gotoPainter}},
    {InsertMeasureBreakDialog, {measureBreakHandler, measureBreakPainter}},
};

// Walks the rows with a counter from 0: the first state must be 0, the next 1, and so on. A
// swapped, repeated or left-out row breaks the match at that point. Rows missing at the end are
// caught by the final count, since the table is only as long as its rows.
constexpr bool inStateOrder() {
    int state = 0;
    for (const DialogEntry& entry : Table)
        if (entry.state != state++) return false;
    // After the last row the counter equals the number of rows.
    return state == DialogStateCount;
}
// A new state without its row, or a row in the wrong place, stops the build instead of running
// another dialog's routines.
static_assert(inStateOrder(), "one entry per dialog state, in state order");

} // namespace

// A plain array index, so the caller must keep the state within the range. The reference points
// into a constant table and stays valid for the whole run.
const DialogRoutines& dialogRoutines(int state) {
    return Table[state].routines;
}

} // namespace music

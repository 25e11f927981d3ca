// Recording in progress: every piano key goes into the recording track at the playback tick
// until STOP RECORDING, Enter, Space or Esc.
#include "kit/input/pass_keys.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_values.h"
#include "music/play/sequencer.h"
#include "music/record/piano_draw.h"
#include "music/record/piano_handler.h"
#include "music/record/record_dialogs.h"
#include "music/state/cells.h"
#include "music/state/dialog_state.h"
#include "music/state/editor.h"

namespace music {

namespace {

bool stopRequested(const Editor& editor) {
    const std::string& key = editor.input.key;
    return kit::isChar(key, kit::EnterKey) || kit::isChar(key, kit::EscapeKey) ||
           SpaceReleased(editor);
}

void stopRecording(Editor& editor, int track) {
    StopPlayback(editor.playback);
    TrackViewRecord& view = editor.trackView.views[size_t(track)];
    view.cursor = 0;
    view.anchor = 0;
    NormalizeTrack(editor.store, track);
    editor.shell.dialogState = RecordSetupDialog;
    editor.input.space = 0;
    editor.input.key.clear();
}

} // namespace

void recordingHandler(Editor& editor) {
    InputState& input = editor.input;
    const int track = numberField(editor, TrackText);
    PianoHandler(editor);
    TrackViewRecord& view = editor.trackView.views[size_t(track)];
    view.anchor = view.cursor;
    if (input.mouseButton == -1 && input.mouseRow == 11 && input.mouseColumn >= 30 &&
        input.mouseColumn <= 47)
        input.key = kit::charKey(kit::EnterKey);
    // A jump on the master track, or the end of the song, stops the playback while recording;
    // the take ends with it, so that later keys are not stamped at tick 0.
    if (stopRequested(editor) || !editor.playback.playing) stopRecording(editor, track);
}

void recordingPainter(Editor& editor) {
    editor.shell.helpLine = "\xFE";
    FillBox(7, 24, 12, 56, ' ', 0, 0);
    FillBox(6, 22, 11, 54, '\xDB', 9, 9);
    WriteText(WorkPage, 11, 30, "< STOP RECORDING >", 14, 9);
    drawPiano({15, 0, 15, 0});
}

} // namespace music

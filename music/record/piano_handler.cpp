/*
 * Turns the scan code and mouse state of one pass into piano notes. PianoHandler compares the
 * input with the key state, scan code and mouse column kept in editor.dialog.piano, so a strike is
 * told from a held key across passes. A strike goes to playNote and a release to releaseNote; both
 * act on a live voice and, while a take is being recorded, first write an event through record.
 * Sample, track and channel are read from the dialog texts at the moment of the strike.
 */
#include "music/record/piano_handler.h"

#include <algorithm>

#include "kit/input/pass_keys.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/fields.h"
#include "music/edit/cursor_move.h"
#include "music/play/sequencer.h"
#include "music/state/dialog_state.h"
#include "music/state/editor.h"
#include "music/state/piano.h"

namespace music {

namespace {

int fieldValue(const Editor& editor, PianoText text) {
    return int(numberValue(editor.dialog.dialogTexts[size_t(text)]));
}

bool recording(const Editor& editor) {
    return editor.shell.dialogState == RecordingInProgressState;
}

// Writes into the recording track at the playback tick; a full track ends the recording.
void record(Editor& editor, uint8_t kind, uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    const int track = fieldValue(editor, TrackText);
    if (!InsertEvent(editor.store, track, uint32_t(editor.playback.currentTick), kind, a, b, c,
                     d)) {
        // The recording window tests the key after PianoHandler has run, so the Enter ends the
        // take in the same pass.
        editor.input.key = kit::charKey(kit::EnterKey);
        return;
    }
    // Relies on startRecording having set currentTrack to the number in the track field; otherwise
    // the cursor of another track would move.
    CursorMove(editor, editor.store.currentTrack, ToLastEvent);
}

void playNote(Editor& editor, int key) {
    const int sample = fieldValue(editor, SampleText);
    const int channel = fieldValue(editor, ChannelText);
    const int loop = editor.dialog.piano.loop;
    // Events count from 0, the fields and keys from 1: sample 3, channel 5 and the first key are
    // stored as 2, 4 and 0, and sound on voice 21.
    if (recording(editor))
        record(editor, PlayNote, uint8_t(sample - 1), uint8_t(channel - 1), uint8_t(key - 1),
               uint8_t(loop));
    editor.playback.sound.playSound(sample, channel + LiveVoiceBase,
                                    editor.pitchTable[size_t(key - 1)], loop);
}

void releaseNote(Editor& editor) {
    const int channel = fieldValue(editor, ChannelText);
    if (recording(editor)) record(editor, StopChannel, uint8_t(channel - 1), 0, 0, 0);
    editor.playback.sound.stopVoice(channel + LiveVoiceBase);
}

bool overKeyboard(const InputState& input) {
    return input.mouseRow >= PianoKeysTopRow && input.mouseRow <= PianoBottomRow &&
           input.mouseColumn >= PianoColumn && input.mouseColumn < PianoColumn + PianoNotes;
}

} // namespace

int PianoHandler(Editor& editor) {
    const InputState& input = editor.input;
    const uint8_t scanCode = input.lastScanCode;
    int16_t& keyState = editor.dialog.piano.keyState;
    int16_t& lastScanCode = editor.dialog.piano.scanCode;
    const bool released = editor.dialog.piano.release != 0;
    int played = 0;

    const int key = pianoKeyForScanCode(scanCode);
    if (key != 0) {
        // Another key going down is a new note even while the one before is held; the same
        // key held down never strikes again.
        keyState = int16_t(std::min(keyState + 1, 2));
        // Holding a key takes keyState from 1 to 2, where it stays. A different key resets it to 1
        // and so strikes.
        if (scanCode != lastScanCode) keyState = 1;
        if (keyState == 1) {
            playNote(editor, key);
            played = key;
        }
    } else {
        // Clearing keyState afterwards makes the release act once, however long the same code
        // stays.
        if (keyState != 0 && released) releaseNote(editor);
        keyState = 0;
    }
    lastScanCode = scanCode;

    if (input.mouseButton != 0 && overKeyboard(input)) {
        int16_t& lastColumn = editor.dialog.piano.mouseColumn;
        // Column 0 is off the keyboard, so a fresh press strikes even the key struck last.
        if (input.mouseButton == 1) lastColumn = 0;
        // Dragging across the keys strikes each key once.
        if (input.mouseColumn != lastColumn) {
            // Column 23 gives note 1, column 53 note 31.
            played = input.mouseColumn - PianoColumn + 1;
            playNote(editor, played);
        }
        lastColumn = int16_t(input.mouseColumn);
    }
    // The button may come up anywhere on the screen, so a drag that leaves the keys still stops
    // its voice.
    if (input.mouseButton == -1 && released) releaseNote(editor);
    return played;
}

void editPianoField(Editor& editor, PianoText text) {
    EditNumber(editor, editor.dialog.dialogTexts[size_t(text)],
               editor.dialog.piano.cursors[size_t(text)], 2, 1, 16);
}

void stopLiveVoices(Editor& editor) {
    for (int voice = LiveVoiceBase + 1; voice <= LiveVoiceBase + MusicVoices; ++voice)
        editor.playback.sound.stopVoice(voice);
}

void stopEverything(Editor& editor) {
    StopPlayback(editor.playback);
    stopLiveVoices(editor);
}

} // namespace music

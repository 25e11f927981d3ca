// The live keyboard piano of the recording, step-recording, note and pitch-bend dialogs: the
// 31 piano keys by scan code and the on-screen keyboard by mouse play notes on voices
// 17..32, and while a recording is in progress they write the notes into the recording
// track.
#pragma once

namespace music {

struct Editor;

// The texts the piano reads of the dialog that runs it; its fields are PianoFields
// (music/state/dialog_block.h).
enum PianoText { SampleText = 0, TrackText = 1, ChannelText = 2 };

// The on-screen keyboard: notes 0..30 on columns 23..53 of rows 7..10.
constexpr int PianoColumn = 23;
constexpr int PianoTopRow = 6; // the key letters; the key pattern and note names below
constexpr int PianoKeysTopRow = 7;
constexpr int PianoBottomRow = 10;
constexpr int LiveVoiceBase = 16; // channel c sounds on voice c + 16

// One pass of the piano; returns the note + 1 of a key that went down (or of an on-screen
// key reached) in this pass, 0 when none. A full recording track takes no event and turns
// the key of the pass into Enter.
int PianoHandler(Editor& editor);
// The focused sample, track or channel field of a recording tool: two digits, 1..16.
void editPianoField(Editor& editor, PianoText text);
// Stops the live voices 17..32.
void stopLiveVoices(Editor& editor);
// Stops the playback (back to tick 0) and the live voices.
void stopEverything(Editor& editor);

} // namespace music

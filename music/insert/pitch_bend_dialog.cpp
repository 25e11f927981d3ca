// "INSERT PITCH BENDING": a ramp of playback rates for one voice, with the piano to find them.
#include <array>

#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_values.h"
#include "music/edit/event_line.h"
#include "music/insert/event_writes.h"
#include "music/insert/insert_dialogs.h"
#include "music/insert/insert_form.h"
#include "music/insert/piano_field.h"
#include "music/record/piano_handler.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

// Starts at 3 to leave room for SampleText, TrackText and ChannelText, which this dialog uses as
// well.
enum Text { TimeAText = 3, TimeBText = 4, RateAText = 5, RateBText = 6 };

constexpr std::array Labels{
    InsertLabel{14, 23, "Time A:"}, InsertLabel{14, 42, "PV A:"},    InsertLabel{16, 23, "Time B:"},
    InsertLabel{16, 42, "PV B:"},   InsertLabel{18, 23, "Channel:"}, InsertLabel{18, 42, "Track:"},
};

// The piano must stay at position 0, where the piano field code expects it. Both times come before
// both rates in focus order, although the screen pairs each time with its rate.
constexpr std::array Fields{
    InsertField{FieldKind::Piano},
    InsertField{FieldKind::Time, 14, 31, TimeAText},
    InsertField{FieldKind::Time, 16, 31, TimeBText},
    InsertField{FieldKind::Number, 14, 48, RateAText, 5, 5513, 31183},
    InsertField{FieldKind::Number, 16, 48, RateBText, 5, 5513, 31183},
    InsertField{FieldKind::Number, 18, 32, ChannelText, 2, 1, 16},
    InsertField{FieldKind::Number, 18, 49, TrackText, 2, 1, 16},
};

// The default ramp covers the full range the rate fields accept, from 5513 to 31183.
void open(Editor& editor) {
    // The piano plays the current track's sample slot; the dialog has no sample field.
    dialogText(editor, SampleText) = currentTrackText(editor);
    dialogText(editor, TrackText) = currentTrackText(editor);
    dialogText(editor, ChannelText) = currentTrackText(editor);
    dialogText(editor, TimeAText) = ZeroTime;
    dialogText(editor, TimeBText) = "00000:007";
    dialogText(editor, RateAText) = "05513 ";
    dialogText(editor, RateBText) = "31183 ";
    editor.dialog.piano.chosenNote = DefaultNote;
}

// The channel is folded into the ramp's kind instead of being passed separately: channel 1 gives
// PitchBendRamp itself, channel 16 gives PitchBendRamp + 15. The channel field's range of 1 to 16
// keeps the sum within those sixteen values.
void write(Editor& editor) {
    writeRamp(editor.store, numberField(editor, TrackText),
              {timeField(editor, TimeAText), numberField(editor, RateAText)},
              {timeField(editor, TimeBText), numberField(editor, RateBText)},
              PitchBendRamp - 1 + numberField(editor, ChannelText));
}

// Shows the rate of the chosen note so that it can be typed into PV A or PV B; choosing a note
// does not change those fields. chosenNote indexes pitchTable directly, so it must stay a valid
// note.
void drawExtra(const Editor& editor) {
    drawPianoField(editor, 2);
    const int note = editor.dialog.piano.chosenNote;
    WriteText(WorkPage, 12, 23,
              "Pitch Val:" + std::to_string(editor.pitchTable[size_t(note)]) +
                  "  Note Val: " + NoteName(note),
              15, 2);
}

// The last flag marks a dialog that plays on the live voices, so they are stopped when it closes.
constexpr InsertForm Form{
    "INSERT PITCH BENDING", 5,     21,        21,  55, Labels, Fields, 20, 27, 20, 38, 0, open,
    runPianoField,          write, drawExtra, true};

} // namespace

void pitchBendHandler(Editor& editor) {
    insertFormHandler<Form>(editor);
}
void pitchBendPainter(Editor& editor) {
    insertFormPainter<Form>(editor);
}

} // namespace music

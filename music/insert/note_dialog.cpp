// "INSERT NOTE": a note at a time, with evenly spaced clones when cloning is on.
#include <algorithm>
#include <array>

#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_values.h"
#include "music/insert/event_writes.h"
#include "music/insert/insert_dialogs.h"
#include "music/insert/insert_form.h"
#include "music/insert/piano_field.h"
#include "music/record/piano_handler.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

// Starts at 3 because the dialog also uses SampleText, TrackText and ChannelText, and the six
// texts need slots of their own.
enum Text { TimeText = 3, ClonesText = 4, IncrementText = 5 };

// The limit of the Clones field, which changes with the Track field. The clamp keeps the index
// valid while a track is still being typed: 0 counts as track 1.
int clonesRoom(const Editor& editor) {
    const int track = std::clamp(numberField(editor, TrackText), 1, TrackCount - 1);
    return MaxEvents - editor.store.tracks[size_t(track)].eventCount;
}

constexpr std::array Labels{
    InsertLabel{12, 23, "Time:"},       InsertLabel{12, 39, "Loop Voice:"},
    InsertLabel{14, 23, "Sample:"},     InsertLabel{15, 24, "Track:"},
    InsertLabel{16, 22, "Channel:"},    InsertLabel{15, 38, " NOTE CLONING: "},
    InsertLabel{17, 38, "CLONING ON!"}, InsertLabel{18, 38, "Clones:"},
    InsertLabel{19, 41, "Inc:"},
};

// The piano has to stay first, because runPianoField and drawPianoField take focus position 0 to
// mean it. Clones leaves its fixed maximum at 0, since clonesRoom supplies the limit.
constexpr std::array Fields{
    InsertField{FieldKind::Piano},
    InsertField{FieldKind::Time, 12, 29, TimeText},
    InsertField{FieldKind::CheckBox, 12, 51, LoopBox},
    InsertField{FieldKind::Number, 14, 31, SampleText, 2, 1, 16},
    InsertField{FieldKind::Number, 15, 31, TrackText, 2, 1, 16},
    InsertField{FieldKind::Number, 16, 31, ChannelText, 2, 1, 16},
    InsertField{FieldKind::CheckBox, 17, 50, CloningBox},
    InsertField{FieldKind::Number, 18, 46, ClonesText, 4, 0, 0, clonesRoom},
    InsertField{FieldKind::Time, 19, 46, IncrementText},
};

// Sample, track and channel start at the same number, that of the current track.
void open(Editor& editor) {
    const std::string track = currentTrackText(editor);
    dialogText(editor, SampleText) = track;
    dialogText(editor, TrackText) = track;
    dialogText(editor, ChannelText) = track;
    dialogText(editor, TimeText) = ZeroTime;
    dialogText(editor, ClonesText) = "0001 ";
    dialogText(editor, IncrementText) = ZeroTime;
    editor.dialog.piano.chosenNote = DefaultNote;
}

// Sample and channel are shown from 1 but stored from 0, while the track number is passed as
// typed. Sample 3, channel 5, note 24 with the loop box checked gives the data bytes 2, 4, 24, 1.
void write(Editor& editor) {
    const int track = numberField(editor, TrackText);
    const TrackEvent note{timeField(editor, TimeText),
                          PlayNote,
                          uint8_t(numberField(editor, SampleText) - 1),
                          uint8_t(numberField(editor, ChannelText) - 1),
                          uint8_t(editor.dialog.piano.chosenNote),
                          uint8_t(editor.dialog.piano.loop != 0)};
    // With cloning off the count is 0, even though the Clones text still shows a number.
    const bool cloning = editor.dialog.insert.cloning != 0;
    writeNoteWithClones(editor.store, track, note, cloning ? numberField(editor, ClonesText) : 0,
                        timeField(editor, IncrementText));
}

// Shows the name of the chosen sample beside its number: sample 3 reads slot 2. The clamp guards
// the index against a half-typed number.
void drawExtra(const Editor& editor) {
    drawPianoField(editor, 2);
    const int slot = std::clamp(numberField(editor, SampleText), 1, SampleSlots) - 1;
    const std::string& name = editor.store.sampleNames[size_t(slot)];
    // An empty name and one of blanks both count as no sample.
    const bool named = name.find_first_not_of(' ') != std::string::npos;
    WriteText(WorkPage, 14, 35, "---" + (named ? name : std::string("[ NONE ]")), 15, 2);
}

constexpr InsertForm Form{
    "INSERT NOTE", 5,     21,        21,  55, Labels, Fields, 18, 25, 20, 24, 0, open,
    runPianoField, write, drawExtra, true};

} // namespace

void insertNoteHandler(Editor& editor) {
    insertFormHandler<Form>(editor);
}
void insertNotePainter(Editor& editor) {
    insertFormPainter<Form>(editor);
}

} // namespace music

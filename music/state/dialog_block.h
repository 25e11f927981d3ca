// The state of the open dialog (only one is open at a time): its texts, the controls every
// dialog keeps the same way, and the fields of each dialog by its own names. ResetDialog
// clears it all when a dialog closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace music {

// The focus, the mouse and the life of a dialog (words 0..2 of the documented state block;
// the phase is word 3, 4, 5 or 12 there, by dialog). The file dialog keeps its own.
struct DialogControls {
    int16_t focus = 0;       // the focused item, counted from 0
    int16_t pressed = 0;     // the item (from 1) the left button went down on
    int16_t pressedLook = 0; // the item (from 1) drawn pressed; a question's answer once closing
    int16_t phase = 0;       // DialogPhase (music/dialogs/dialog_life.h)
    bool operator==(const DialogControls&) const = default;
};

// One list of the file dialog: its entries, the highlighted one and the first one shown.
struct FileListFields {
    int16_t count = 0;
    int16_t cursor = 0;
    int16_t top = 0;
    bool operator==(const FileListFields&) const = default;
};

// The file dialog (Open CAS, Save CAS As, Load WAV) keeps its focus and buttons itself
// (music/dialogs/file_dialog_items.h names the stages and the items).
struct FileDialogFields {
    int16_t stage = 0; // FileDialogStage: what the next pass does
    FileListFields files;
    FileListFields directories;
    int16_t focus = 0;         // FileDialogFocus
    int16_t pressedItem = 0;   // the item (from 1) the left button went down on
    int16_t pressedButton = 0; // 1 OK, 2 CANCEL drawn pressed
    int16_t nameCursor = 0;
    int16_t draggedList = 0; // the list whose thumb is dragged: 1 files, 2 directories
    FileListFields& list(bool ofFiles) { return ofFiles ? files : directories; }
    const FileListFields& list(bool ofFiles) const { return ofFiles ? files : directories; }
    bool operator==(const FileDialogFields&) const = default;
};

// The fields of the dialogs of the edit menus, each its own. A field cursor is the column of
// the cursor in its field, counted from 0.

struct PasteFields {
    int16_t cursor = 0;      // the start time field
    int16_t timing = 0;      // 0 keeps the copied timing, 1 starts at the time field
    int16_t destination = 0; // the row of the destination track in the list
    bool operator==(const PasteFields&) const = default;
};

struct MasterPasteFields {
    int16_t cursor = 0; // the start time field
    bool operator==(const MasterPasteFields&) const = default;
};

struct UnloadFields {
    int16_t row = 0;             // the list's highlighted slot
    bool showingMessage = false; // an unload failed: the dialog shows the message box
    bool operator==(const UnloadFields&) const = default;
};

struct SelectSegmentFields {
    int16_t point = 0;                // index A, index B, time A, time B
    std::array<int16_t, 4> cursors{}; // of the four points' fields
    bool operator==(const SelectSegmentFields&) const = default;
};

struct TimeSignatureFields {
    int16_t cursor = 0;
    bool operator==(const TimeSignatureFields&) const = default;
};

// The description dialog runs its own life: its first pass and its close request.
struct DescriptionFields {
    int16_t cursor = 0;
    bool started = false;
    int16_t closeRequest = 0;
    bool operator==(const DescriptionFields&) const = default;
};

struct QuantizeFields {
    int16_t precision = 0;            // the row of the list
    std::array<int16_t, 2> cursors{}; // index A, index B
    bool operator==(const QuantizeFields&) const = default;
};

struct NoteTransposeFields {
    std::array<int16_t, 4> cursors{}; // steps, index A, index B, track
    int16_t stepDown = 0;             // the "Step down trans" box: 1 checked
    bool operator==(const NoteTransposeFields&) const = default;
};

struct MeasureTransposeFields {
    int16_t timeCursor = 0;
    std::array<int16_t, 2> indexCursors{}; // index A, index B
    bool operator==(const MeasureTransposeFields&) const = default;
};

// The live piano of the recording, step-recording, note and pitch-bend dialogs.
struct PianoFields {
    std::array<int16_t, 3> cursors{}; // the sample, track and channel fields (PianoText order)
    int16_t loop = 0;                 // "Loop": 1 loops the notes' samples
    int16_t chosenNote = 0;           // the note and pitch-bend dialogs' note, 0..30
    int16_t mouseColumn = 0;          // the pointer column of the previous pass
    int16_t release = 0;              // "Release VCE": a key release stops the voice
    int16_t keyState = 0;             // 0 no piano key down, 1 one went down this pass, 2 held
    int16_t scanCode = 0;             // the scan code of the previous pass
    bool operator==(const PianoFields&) const = default;
};

struct StepRecordFields {
    int16_t stepOn = 0; // a take is running
    int16_t insertTimeCursor = 0;
    int16_t incrementCursor = 0;
    // The tracks that received notes of this take, bit t - 1 for track t: the track field can
    // change during a take, and each of them has to be sorted when it ends.
    uint16_t takeTracks = 0;
    bool operator==(const StepRecordFields&) const = default;
};

// The tempo tap pad's counters, in passes.
struct TempoTapFields {
    int16_t elapsed = 0;  // since the first beat; 0 while no beat has been tapped
    int16_t prevBeat = 0; // the interval of the last beat
    int16_t beatCount = 0;
    int16_t scanCode = 0;  // the scan code seen last
    int16_t sinceBeat = 0; // since the last beat
    bool operator==(const TempoTapFields&) const = default;
};

// The insert dialogs (music/insert/insert_form.h): the cursor of each field, by its place in
// the form, and the values of their check boxes and choices.
struct InsertFormFields {
    std::array<int16_t, 12> cursors{};
    int16_t choice = 0;    // the command or operation of the master event dialogs
    int16_t condition = 0; // If..Goto: less, greater, equal
    int16_t ifChecked = 0; // "IF LoopVal"
    int16_t cloning = 0;   // "CLONING ON!"
    bool operator==(const InsertFormFields&) const = default;
};

struct DialogBlock {
    std::array<std::string, 32> dialogTexts{};
    DialogControls controls;
    FileDialogFields file;
    PasteFields paste;
    MasterPasteFields masterPaste;
    UnloadFields unload;
    SelectSegmentFields selectSegment;
    TimeSignatureFields timeSignature;
    DescriptionFields description;
    QuantizeFields quantize;
    NoteTransposeFields noteTranspose;
    MeasureTransposeFields measureTranspose;
    PianoFields piano;
    StepRecordFields stepRecord;
    TempoTapFields tempoTap;
    InsertFormFields insert;
    // +1 per pass (wraps at 256), counted by the status drawing; blinking field cursors,
    // pulsing frames and the screen's animations read it.
    uint8_t frameCounter = 0;
    bool operator==(const DialogBlock&) const = default;
};

} // namespace music

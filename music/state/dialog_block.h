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
};

struct MasterPasteFields {
    int16_t cursor = 0; // the start time field
};

struct UnloadFields {
    int16_t row = 0;             // the list's highlighted slot
    bool showingMessage = false; // an unload failed: the dialog shows the message box
};

struct SelectSegmentFields {
    int16_t point = 0;                // index A, index B, time A, time B
    std::array<int16_t, 4> cursors{}; // of the four points' fields
};

struct TimeSignatureFields {
    int16_t cursor = 0;
};

// The description dialog runs its own life: its first pass and its close request.
struct DescriptionFields {
    int16_t cursor = 0;
    bool started = false;
    int16_t closeRequest = 0;
};

struct QuantizeFields {
    int16_t precision = 0;            // the row of the list
    std::array<int16_t, 2> cursors{}; // index A, index B
};

struct NoteTransposeFields {
    std::array<int16_t, 4> cursors{}; // steps, index A, index B, track
    int16_t stepDown = 0;             // the "Step down trans" box: 1 checked
};

struct MeasureTransposeFields {
    int16_t timeCursor = 0;
    std::array<int16_t, 2> indexCursors{}; // index A, index B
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
    std::array<int16_t, 32> dialogWords{};
    // +1 per pass (wraps at 256), counted by the status drawing; blinking field cursors,
    // pulsing frames and the screen's animations read it.
    uint8_t frameCounter = 0;
};

} // namespace music

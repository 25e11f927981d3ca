// The numbered dialog states of the music editor: 0 is the main screen, every other state one
// open dialog or message box. The numbers are the editor's contract (other code and saved
// scripts name them), so no other file writes a state as a number.
#pragma once

#include <string_view>

#include "music/store/store_result.h"

namespace music {

enum DialogState : int {
    MainScreenState = 0,
    FileNotFoundMessage = 1,
    InvalidFileMessage = 2,
    CxeTooLargeMessage = 3,
    SaveQuestion = 4,
    OverwriteQuestion = 5,
    PlayTestQuestion = 6,
    DescriptionDialog = 7,
    OpenCasDialog = 8,
    SaveCasAsDialog = 9,
    LoadWavDialog = 10,
    UnloadSamplesDialog = 11,
    PasteDialog = 12,
    TrackFullMessage = 13,
    MasterPasteDialog = 14,
    SelectSegmentDialog = 15,
    TimeSignatureDialog = 16,
    RecordSetupDialog = 17,
    RecordingInProgressState = 18,
    StepRecordDialog = 19,
    QuantizeDialog = 20,
    NoteTransposeDialog = 21,
    MeasureTransposeDialog = 22,
    TempoTapDialog = 23,
    InsertNoteDialog = 24,
    InsertChannelVolumeDialog = 25,
    InsertStopChannelDialog = 26,
    InsertPitchBendDialog = 27,
    InsertMasterCommandsDialog = 28,
    InsertMasterVolumeDialog = 29,
    InsertLoopValDialog = 30,
    InsertGotoDialog = 31,
    InsertMeasureBreakDialog = 32,
};

constexpr int DialogStateCount = 33;

// What the message boxes and the yes/no/cancel questions show, beside their states.
struct DialogMessage {
    DialogState state;
    std::string_view text;
};
constexpr DialogMessage DialogMessages[] = {
    {FileNotFoundMessage, "File not found or bad format"},
    {InvalidFileMessage, "Invalid File"},
    {CxeTooLargeMessage, "CAS to CXE conversion exceeds 187.5k"},
    {TrackFullMessage, "Not enough memory on selected track"},
    {SaveQuestion, "Do you want to save?"},
    {OverwriteQuestion, "The file already exists. Overwrite?"},
    {PlayTestQuestion, "Do you want to play and test CXE?"},
};

// The message or question of a state; empty for every other state.
constexpr std::string_view dialogMessage(int state) {
    for (const DialogMessage& message : DialogMessages)
        if (message.state == state) return message.text;
    return {};
}

// The message state the shell opens for the outcome of a file operation; the main screen for
// Done and Fatal.
constexpr DialogState messageStateFor(StoreOutcome outcome) {
    switch (outcome) {
    case StoreOutcome::FileNotFound:
        return FileNotFoundMessage;
    case StoreOutcome::InvalidFile:
        return InvalidFileMessage;
    case StoreOutcome::CxeTooLarge:
        return CxeTooLargeMessage;
    default:
        return MainScreenState;
    }
}

} // namespace music

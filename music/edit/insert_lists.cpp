/*
 * Holds the insert pane's two fixed lists and picks one by whether the master track is current.
 * The highlighted item is kept separately for each list, so moving between the master and a note
 * track does not disturb the other choice.
 */
#include "music/edit/insert_lists.h"

#include <array>

#include "music/state/editor.h"

namespace music {

namespace {

// The hot column is 46 plus the letter's index in the text: the V of " Channel Volume" has index
// 9, which gives 55.
constexpr std::array<InsertItem, 4> NoteList{{
    {" Play Note        ", 'P', 47, InsertNoteDialog, PlayNote},
    {" Channel Volume   ", 'V', 55, InsertChannelVolumeDialog, ChannelVolume},
    {" Stop Channel     ", 'S', 47, InsertStopChannelDialog, StopChannel},
    {" Pitch Bend       ", 'B', 53, InsertPitchBendDialog, PitchBend},
}};

// MeasureInsItem is an index into this list, so Measure Ins has to stay at position 7.
constexpr std::array<InsertItem, 8> MasterList{{
    {" Stop Music       ", 'S', 47, InsertMasterCommandsDialog, StopMusic},
    {" Stop CVoices     ", 'C', 52, InsertMasterCommandsDialog, StopVoices},
    {" Repeat Music     ", 'R', 47, InsertMasterCommandsDialog, RepeatMusic},
    {" Set Chan Vol     ", 'V', 56, InsertMasterVolumeDialog, SetAllVolume},
    {" LET LoopVal      ", 'L', 47, InsertLoopValDialog, IncLoopVal},
    {" IF LoopVal       ", 'I', 47, InsertGotoDialog, IfLessGoto},
    {" GOTO 00000:000   ", 'G', 47, InsertGotoDialog, GotoMeasure},
    {" Measure Ins      ", 'M', 47, InsertMeasureBreakDialog, MeasureBreak},
}};

bool masterCurrent(const Editor& editor) {
    return editor.store.currentTrack == MasterTrack;
}

} // namespace

std::span<const InsertItem> insertList(bool masterTrack) {
    if (masterTrack) return MasterList;
    return NoteList;
}

std::span<const InsertItem> currentInsertList(const Editor& editor) {
    return insertList(masterCurrent(editor));
}

// Returns a reference, so a caller can move the highlight by assigning to it.
int& currentInsertChoice(Editor& editor) {
    return masterCurrent(editor) ? editor.trackView.masterInsertChoice
                                 : editor.trackView.noteInsertChoice;
}

int currentInsertChoice(const Editor& editor) {
    return masterCurrent(editor) ? editor.trackView.masterInsertChoice
                                 : editor.trackView.noteInsertChoice;
}

} // namespace music

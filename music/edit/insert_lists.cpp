#include "music/edit/insert_lists.h"

#include <array>

#include "music/shell/editor.h"

namespace music {

namespace {

constexpr std::array<InsertItem, 4> NoteList{{
    {" Play Note        ", 'P', 47, 24, PlayNote},
    {" Channel Volume   ", 'V', 55, 25, ChannelVolume},
    {" Stop Channel     ", 'S', 47, 26, StopChannel},
    {" Pitch Bend       ", 'B', 53, 27, PitchBend},
}};

constexpr std::array<InsertItem, 8> MasterList{{
    {" Stop Music       ", 'S', 47, MasterCommandsDialog, StopMusic},
    {" Stop CVoices     ", 'C', 52, MasterCommandsDialog, StopVoices},
    {" Repeat Music     ", 'R', 47, MasterCommandsDialog, RepeatMusic},
    {" Set Chan Vol     ", 'V', 56, 29, SetAllVolume},
    {" LET LoopVal      ", 'L', 47, 30, IncLoopVal},
    {" IF LoopVal       ", 'I', 47, 31, IfLessGoto},
    {" GOTO 00000:000   ", 'G', 47, 31, GotoMeasure},
    {" Measure Ins      ", 'M', 47, 32, MeasureBreak},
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

int& currentInsertChoice(Editor& editor) {
    return masterCurrent(editor) ? editor.trackView.masterInsertChoice
                                 : editor.trackView.noteInsertChoice;
}

int currentInsertChoice(const Editor& editor) {
    return masterCurrent(editor) ? editor.trackView.masterInsertChoice
                                 : editor.trackView.noteInsertChoice;
}

} // namespace music

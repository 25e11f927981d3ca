// The nine insert dialogs of the insert pane, each a handler and a painter.
#pragma once

namespace music {

struct Editor;

void insertNoteHandler(Editor& editor); // note with clones
void insertNotePainter(Editor& editor);
void channelVolumeHandler(Editor& editor);
void channelVolumePainter(Editor& editor);
void stopChannelHandler(Editor& editor);
void stopChannelPainter(Editor& editor);
void pitchBendHandler(Editor& editor);
void pitchBendPainter(Editor& editor);
void masterCommandsHandler(Editor& editor);
void masterCommandsPainter(Editor& editor);
void masterVolumeHandler(Editor& editor);
void masterVolumePainter(Editor& editor);
void loopValHandler(Editor& editor);
void loopValPainter(Editor& editor);
void gotoHandler(Editor& editor);
void gotoPainter(Editor& editor);
void measureBreakHandler(Editor& editor);
void measureBreakPainter(Editor& editor);

// The open insert dialog's focus is on a choice list (master command, LoopVal operation,
// GOTO condition).
bool insertChoiceFocused(const Editor& editor);

} // namespace music

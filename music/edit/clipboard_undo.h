// The one-level undo, the clipboard and the operations that move events through them.
#pragma once

#include <string>

namespace music {

struct Editor;
struct TrackStore;

// Saves track t's page and count as the undo record, replacing the one before.
void TakeUndo(TrackStore& store, int track);
// Puts the saved track back and empties the record; nothing when there is none. Views are
// left as they are and the track is not sorted again (it was in order when saved).
void Undo(TrackStore& store);
// Copies events min(a, b)..max(a, b) of the track, in track order, to the clipboard.
void CopySelection(TrackStore& store, int track, int a, int b);
// Removes events min(a, b)..max(a, b), zeroing the freed slots, after taking the undo record
// and setting Modified; the master track is normalized afterwards.
void DeleteRange(TrackStore& store, int track, int a, int b);
// Appends the clipboard to track `destination` and sorts it. With `changeStart` the block
// keeps its spacing and its first event moves to the time `startText`; otherwise the events
// keep their own times. Times stay within what a time text can show. A paste that would pass
// 8000 events opens the message state and changes nothing but the undo record and Modified.
// Afterwards the destination is the current track.
void PasteInto(Editor& editor, int destination, bool changeStart, const std::string& startText);

} // namespace music

// The main screen's keys and mouse while no dialog or menu is open (pass step 5, the main screen's state).
#pragma once

namespace music {

struct Editor;

void trackViewHandler(Editor& editor);

// The Ins key on the event list: appends an event of the highlighted insert item's kind at
// the time of the last event (a measure break is numbered by sorting the master track).
void insertQuickEvent(Editor& editor);
// Cut and the Del key: delete the selection (copying it first for Cut) and collapse the
// selection onto the cursor, held within the shorter track.
void deleteSelection(Editor& editor, bool copyFirst);

} // namespace music

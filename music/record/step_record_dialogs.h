// Step recording: notes entered one at a time at the insert time, which then moves on by the
// increment.
#pragma once

namespace music {

struct Editor;

void stepRecordHandler(Editor& editor);
void stepRecordPainter(Editor& editor);

} // namespace music

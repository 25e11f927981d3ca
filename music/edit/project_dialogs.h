// The dialogs of the project's own values and of the selection: description (state 7),
// select segment (state 15) and time/tick signature (state 16).
#pragma once

namespace music {

struct Editor;

void descriptionHandler(Editor& editor);
void descriptionPainter(Editor& editor);
void selectSegmentHandler(Editor& editor);
void selectSegmentPainter(Editor& editor);
void timeSignatureHandler(Editor& editor);
void timeSignaturePainter(Editor& editor);

} // namespace music

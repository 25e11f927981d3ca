#include "music/dialogs/reset_dialog.h"

#include "music/state/editor.h"

namespace music {

void ResetDialog(Editor& editor) {
    // Everything but the pass counter, which blinking and pulsing go on reading.
    const uint8_t frameCounter = editor.dialog.frameCounter;
    editor.dialog = DialogBlock{};
    editor.dialog.frameCounter = frameCounter;
}

} // namespace music

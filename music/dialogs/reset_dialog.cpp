#include "music/dialogs/reset_dialog.h"

#include "music/state/editor.h"

namespace music {

void ResetDialog(Editor& editor) {
    for (std::string& text : editor.dialog.dialogTexts) text.clear();
    editor.dialog.controls = {};
    editor.dialog.dialogWords.fill(0);
}

} // namespace music

/*
 * Enters the handler and painter pairs by dialog state; the three file dialogs share one pair,
 * which tells them apart by the state.
 */
#include "music/dialogs/file_dialog.h"
#include "music/dialogs/file_dialog_words.h"
#include "music/dialogs/prompts.h"
#include "music/shell/editor.h"

namespace music {

void registerFileDialogs(Editor& editor) {
    for (int state : {4, 5, 6}) editor.dialogs[size_t(state)] = {promptHandler, promptPainter};
    for (int state : {OpenCasState, SaveCasAsState, LoadWavState})
        editor.dialogs[size_t(state)] = {fileDialogHandler, fileDialogPainter};
}

} // namespace music

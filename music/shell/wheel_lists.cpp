#include "music/shell/wheel_lists.h"

#include "kit/input/pass_keys.h"
#include "music/dialogs/file_dialog.h"
#include "music/edit/paste_dialogs.h"
#include "music/edit/transform_dialogs.h"
#include "music/edit/unload_dialog.h"
#include "music/insert/insert_dialogs.h"
#include "music/shell/screen.h"
#include "music/state/editor.h"

namespace music {

namespace {

// The main screen's three panes are lists, each moved by Up and Down while it has the focus;
// the wheel goes where those keys go, not to the pane under the pointer, so it never moves the
// focus. An open menu takes no wheel.
bool trackViewTakesWheel(const Editor& editor) {
    return !menuOpen(editor);
}

struct WheelList {
    DialogState state;
    bool (*listFocused)(const Editor&);
};

// Every state with a list. The others (messages, questions, forms of fields, the recording
// dialogs) have none: there Up and Down move the focus, and the wheel is left alone.
constexpr WheelList WheelLists[] = {
    {MainScreenState, trackViewTakesWheel},     {OpenCasDialog, fileDialogListFocused},
    {SaveCasAsDialog, fileDialogListFocused},   {LoadWavDialog, fileDialogListFocused},
    {UnloadSamplesDialog, unloadListFocused},   {PasteDialog, pasteListFocused},
    {QuantizeDialog, quantizeListFocused},      {InsertMasterCommandsDialog, insertChoiceFocused},
    {InsertLoopValDialog, insertChoiceFocused}, {InsertGotoDialog, insertChoiceFocused},
};

} // namespace

bool wheelMovesList(const Editor& editor) {
    for (const WheelList& list : WheelLists)
        if (list.state == editor.shell.dialogState) return list.listFocused(editor);
    return false;
}

void wheelAsListKey(Editor& editor) {
    InputState& input = editor.input;
    if (input.wheel == 0 || !input.key.empty() || !wheelMovesList(editor)) return;
    input.key = kit::extendedKey(input.wheel > 0 ? kit::UpKey : kit::DownKey);
}

} // namespace music

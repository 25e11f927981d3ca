/*
 * Turns one pass of mouse and keyboard input into changes of the file dialog's focus, list cursors
 * and stage. A pass enters at fileDialogHandler: a thumb drag takes the whole pass, a closing
 * stage or Esc ends the dialog, and otherwise waiting lists are rebuilt before pointer, scroll
 * bars and keys are handled. The pointer comes first because it sets the focus that the later
 * steps read. Buttons and Enter do not close the dialog at once; they store a stage in the shared
 * FileDialogFields, which the next pass acts on.
 */
#include <algorithm>

#include "kit/input/pass_keys.h"
#include "kit/kit.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/fields.h"
#include "music/dialogs/file_dialog.h"
#include "music/dialogs/file_dialog_items.h"
#include "music/dialogs/file_dialog_layout.h"
#include "music/dialogs/file_lists.h"
#include "music/dialogs/hit_test.h"
#include "music/dialogs/interpolate.h"
#include "music/dialogs/reset_dialog.h"
#include "music/state/editor.h"

namespace music {

namespace {

FileDialogFields& fieldsOf(Editor& editor) {
    return editor.dialog.file;
}

bool filesFocused(const FileDialogFields& fields) {
    return fields.focus == FilesFocus;
}
bool directoriesFocused(const FileDialogFields& fields) {
    return fields.focus == DirectoriesFocus;
}
bool buttonFocused(const FileDialogFields& fields) {
    return fields.focus == OkFocus || fields.focus == CancelFocus;
}

// Moves the focused list's cursor onto `index`.
void moveTo(Editor& editor, int index) {
    const FileDialogFields& fields = fieldsOf(editor);
    // list(false) is the directory list, so callers must make sure that one of the two lists has
    // the focus.
    const int cursor = fields.list(filesFocused(fields)).cursor;
    MoveInList(editor, index - cursor);
}

// The items under the pointer: 1 file name, 2 files, 3 directories, 4 OK, 5 CANCEL.
constexpr HitBox Items[] = {
    {1, NameRow, NameColumn, NameRow, NameLastColumn},
    {2, ListFirstRow, FilesLeft, ListLastRow, FilesBarColumn},
    {3, ListFirstRow, DirectoriesLeft, ListLastRow, DirectoriesBarColumn},
    {4, ButtonRow, OkLeft, ButtonRow, OkRight},
    {5, ButtonRow, CancelLeft, ButtonRow, CancelRight},
};

// The item under the pointer; 0 for none.
int hoverItem(const InputState& input) {
    return hitTest(Items, input.mouseRow, input.mouseColumn);
}

// The pointer over the text area of the focused list (not its scroll bar).
bool overFocusedListText(const Editor& editor) {
    const InputState& input = editor.input;
    const FileDialogFields& fields = editor.dialog.file;
    if (!inside(input.mouseRow, ListFirstRow, ListLastRow)) return false;
    if (filesFocused(fields)) return inside(input.mouseColumn, FilesLeft, FilesTextRight);
    if (directoriesFocused(fields))
        return inside(input.mouseColumn, DirectoriesLeft, DirectoriesTextRight);
    return false;
}

// While a thumb is dragged the pointer row alone picks the cursor.
void dragThumb(Editor& editor) {
    FileDialogFields& fields = fieldsOf(editor);
    // A key that arrives during a drag is dropped, so Enter cannot carry out the command while the
    // thumb is held.
    editor.input.key.clear();
    const bool files = fields.draggedList == 1;
    fields.focus = int16_t(files ? FilesFocus : DirectoriesFocus);
    // Rows 13 to 18 give q from 0 to 5, and p runs from 8 to count. With 20 files, q = 5 gives p =
    // 20 and cursor 19, while q = 0 gives p = 8 and cursor 7.
    const int q = std::clamp(editor.input.mouseRow - BarFirstRow, 0, BarLastRow - BarFirstRow);
    const int count = fields.list(files).count;
    const int p = Interpolate(VisibleEntries, count, q, BarLastRow - BarFirstRow);
    int16_t& cursor = fields.list(files).cursor;
    const int previous = cursor;
    // Cursor and top go back to 0 first, so that p - 1 acts as an absolute index and not as a step
    // from the old position.
    cursor = 0;
    fields.list(files).top = 0;
    MoveInListFrom(editor, p - 1, previous);
}

// Runs while the stage is RebuildStage. It moves the stage on to OpenStage; otherwise each pass
// would rebuild the lists and put both cursors back to 0.
void startLists(Editor& editor) {
    FileDialogFields& fields = fieldsOf(editor);
    fields.files.cursor = fields.files.top = 0;
    fields.directories.cursor = fields.directories.top = 0;
    fields.stage = OpenStage;
    const bool wav = editor.shell.dialogState == LoadWavDialog;
    if (wav && editor.store.currentTrack == MasterTrack) editor.store.currentTrack = 1;
    BuildLists(editor, wav ? "*.WAV" : "*.CAS");
    std::string& name = editor.dialog.dialogTexts[FileNameText];
    // The field is padded or cut to 32 characters. Its cursor then goes behind the last non-blank:
    // 8 for "SONG.CAS", 0 for a blank field.
    name.resize(FileNameFieldWidth, ' ');
    const size_t last = name.find_last_not_of(' ');
    fields.nameCursor = int16_t(last == std::string::npos ? 0 : last + 1);
}

void pointer(Editor& editor, int hover) {
    const InputState& input = editor.input;
    FileDialogFields& fields = fieldsOf(editor);
    if (input.mouseButton == 1 && hover != 0) {
        // Items count from 1 and focus values from 0, so item 2, the files, becomes FilesFocus =
        // 1.
        fields.focus = int16_t(hover - 1);
        fields.pressedItem = int16_t(hover);
        if (hover == 1)
            fields.nameCursor =
                int16_t(std::clamp(input.mouseColumn - NameColumn, 0, FileNameFieldWidth));
    }
    // OK gives 1 and CANCEL 2. Leaving the pressed item gives 0, but pressedItem is kept, so
    // coming back with the button held shows it pressed again.
    if (input.mouseButton != 0)
        fields.pressedButton =
            int16_t(hover > 0 && fields.pressedItem == hover ? fields.focus - 2 : 0);
    if (input.mouseButton == -1) {
        // Items 4 and 5 become CommandStage (3) and CancelReleaseStage (4). The press may have
        // begun on another item: the release decides which button counts.
        if (fields.pressedItem != 0 && hover > 3) fields.stage = int16_t(hover - 1);
        // A press belongs to its own release: one outside every item closes nothing later.
        fields.pressedItem = 0;
    }
    if (input.space > 0 && buttonFocused(fields)) fields.pressedButton = int16_t(fields.focus - 2);
}

void scrollBar(Editor& editor, bool files) {
    const InputState& input = editor.input;
    FileDialogFields& fields = fieldsOf(editor);
    const int count = fields.list(files).count;
    const bool focused = files ? filesFocused(fields) : directoriesFocused(fields);
    const int column = files ? FilesBarColumn : DirectoriesBarColumn;
    // A list of eight entries or fewer has no bar, and leaving here keeps the divisor in
    // fileListThumbRow above zero.
    if (!focused || count <= VisibleEntries || input.mouseColumn != column) return;
    const int row = input.mouseRow;
    if (input.mouseButton == 1 && inside(row, BarFirstRow, BarLastRow)) {
        // With 20 entries and top 0 the thumb is on row 13, so a press on row 15 pages down by 8.
        // A press on the thumb itself hands the following passes to dragThumb.
        const int thumb = fileListThumbRow(fields.list(files).top, count);
        if (row < thumb) {
            MoveInList(editor, -VisibleEntries);
        } else if (row > thumb) {
            MoveInList(editor, VisibleEntries);
        } else {
            editor.input.scrollDrag = true;
            fields.draggedList = int16_t(files ? 1 : 2);
        }
    }
    // The arrows follow the repeat pulse, not the press. Their rows 12 and 19 lie outside the
    // track, so a press there does not page as well.
    if (input.repeatPulse && row == ListFirstRow) MoveInList(editor, -1);
    if (input.repeatPulse && row == ListLastRow) MoveInList(editor, 1);
}

void upperCaseKey(std::string& key) {
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = char(key[0] - 'a' + 'A');
}

// Enter on the directory list: a drive entry selects its drive, any other entry becomes the
// current directory; the lists are rebuilt on the next pass either way.
void enterDirectoryEntry(Editor& editor) {
    FileDialogFields& fields = fieldsOf(editor);
    const std::string entry = ListEntry(DirectoryList, fields.directories.cursor);
    if (entry.empty()) return;
    const bool drive = entry.find('[') != std::string::npos && entry.find(']') != std::string::npos;
    if (drive) {
        // A drive that cannot be selected leaves the current one, as DOS does.
        if (entry.size() > 2) kit::selectDrive(entry[2] - 'A' + 1);
    } else if (kit::changeDirectory(entry) != 0) {
        // A folder that cannot be entered (gone, no permission) is reported instead of ending
        // the editor with the project unsaved; an action waiting behind the dialog is dropped,
        // since it may be the exit that the save was meant to precede.
        ResetDialog(editor);
        editor.shell.pendingAction = NoAction;
        editor.shell.dialogState = FileNotFoundMessage;
        return;
    }
    fields.stage = RebuildStage;
}

void focusKeys(Editor& editor) {
    const std::string& key = editor.input.key;
    FileDialogFields& fields = fieldsOf(editor);
    int16_t& focus = fields.focus;
    if (kit::isChar(key, kit::TabKey)) {
        focus = int16_t((focus + 1) % FileDialogItems);
    } else if (kit::isExtended(key, kit::ShiftTab)) {
        // Adding 4 instead of subtracting 1 keeps the value from going negative: from the name, (0
        // + 4) % 5 = 4 is CANCEL.
        focus = int16_t((focus + FileDialogItems - 1) % FileDialogItems);
    } else if (kit::isChar(key, kit::EnterKey)) {
        if (focus == CancelFocus)
            fields.stage = CloseStage;
        else if (focus == DirectoriesFocus)
            enterDirectoryEntry(editor);
        else
            fields.stage = CommandStage;
    }
}

void listKeys(Editor& editor) {
    const std::string& key = editor.input.key;
    struct Move {
        uint8_t scanCode;
        int delta;
    };
    // Home and End overshoot and rely on MoveInList to stop at the ends of the list: with 20
    // files, End lands on 19.
    static constexpr Move moves[] = {{kit::HomeKey, -16384}, {kit::UpKey, -1},
                                     {kit::PageUpKey, -8},   {kit::EndKey, 16383},
                                     {kit::DownKey, 1},      {kit::PageDownKey, 8}};
    for (const Move& move : moves) {
        if (kit::isExtended(key, move.scanCode)) {
            MoveInList(editor, move.delta);
            return;
        }
    }
    // Control characters and the space are no jump letters. The cast keeps characters above 127
    // from comparing as negative where char is signed.
    if (key.size() != 1 || uint8_t(key[0]) <= 32) return;
    const FileDialogFields& fields = fieldsOf(editor);
    const bool files = filesFocused(fields);
    const int target = letterTarget(files ? FileList : DirectoryList, fields.list(files).count,
                                    fields.list(files).cursor, key[0]);
    if (target >= 0) moveTo(editor, target);
}

} // namespace

bool fileDialogListFocused(const Editor& editor) {
    return filesFocused(editor.dialog.file) || directoriesFocused(editor.dialog.file);
}

// Needs count above 8. The top entry runs from 0 to count - 8, so with 20 entries top 0 gives row
// 13 and top 12 gives row 18.
int fileListThumbRow(int top, int count) {
    return Interpolate(BarFirstRow, BarLastRow, top, count - VisibleEntries);
}

void fileDialogHandler(Editor& editor) {
    InputState& input = editor.input;
    FileDialogFields& fields = fieldsOf(editor);
    if (input.scrollDrag && fields.draggedList != 0) {
        dragThumb(editor);
        return;
    }
    fields.draggedList = 0;
    if (fields.stage >= CloseStage || kit::isChar(input.key, kit::EscapeKey)) {
        closeFileDialog(editor);
        return;
    }
    if (fields.stage == RebuildStage) startLists(editor);

    const int hover = hoverItem(input);
    pointer(editor, hover);
    if (input.mouseButton != 0 && overFocusedListText(editor)) {
        const bool files = filesFocused(fields);
        // Row 12 shows entry top, so with top 5 a click on row 14 picks entry 7.
        moveTo(editor, fields.list(files).top + input.mouseRow - ListFirstRow);
    }
    scrollBar(editor, true);
    scrollBar(editor, false);
    // Both gestures become Enter before focusKeys runs, so they share its path; a key typed in the
    // same pass is replaced.
    if ((input.doubleClick && overFocusedListText(editor)) ||
        (SpaceReleased(editor) && buttonFocused(fields)))
        input.key = kit::charKey(kit::EnterKey);

    upperCaseKey(input.key);
    focusKeys(editor);
    if (fields.focus == NameFocus)
        EditText(editor, editor.dialog.dialogTexts[FileNameText], fields.nameCursor,
                 FileNameFieldWidth);
    else if (filesFocused(fields) || directoriesFocused(fields))
        listKeys(editor);
}

} // namespace music

/*
 * Paints the file dialog anew from the editor's state in each call. The painter first copies the
 * visible part of both lists into the dialog texts, then draws from the back to the front: body,
 * list entries, frames, labels, and last the focus, scroll bars and pressed button. The order
 * matters, as later steps overwrite or recolour cells of earlier ones. Apart from those texts and
 * what the shared window drawing marks, the dialog's fields are only read.
 */
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/file_dialog.h"
#include "music/dialogs/file_dialog_items.h"
#include "music/dialogs/file_dialog_layout.h"
#include "music/dialogs/file_lists.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr int BodyColour = 1;   // blue
constexpr int EntryColour = 10; // light green
constexpr int FrameColour = 7;
constexpr int BrightColour = 15;
constexpr int CursorBackground = 9;
constexpr int PathWidth = 32;

// Everything is written on the body's background, so text blends with the window; focus and
// pressed colours are added afterwards.
void write(int row, int column, const std::string& text, int foreground) {
    WriteText(WorkPage, row, column, text, foreground, BodyColour);
}

// A list that fits needs no bar. Otherwise the arrows take the first and last list rows and the
// track the rows between, with the thumb drawn last because it replaces a track cell.
void drawScrollBar(int column, int top, int count) {
    if (count <= VisibleEntries) return;
    write(ListFirstRow, column, "\x18", FrameColour);
    for (int row = BarFirstRow; row <= BarLastRow; ++row) write(row, column, "\xB1", FrameColour);
    write(ListLastRow, column, "\x19", FrameColour);
    write(fileListThumbRow(top, count), column, "\xDB", FrameColour);
}

// Changes colours only, so it must run after the texts it marks have been written.
void drawFocus(const Editor& editor) {
    const auto& fields = editor.dialog.file;
    switch (fields.focus) {
    case NameFocus:
        // Passing true makes the cursor cell show overwrite mode, as the name is a text field.
        BlinkFieldCursor(editor, NameRow, NameColumn + fields.nameCursor, true);
        break;
    case FilesFocus:
        // The cursor is an index into the whole list, so top is taken off to find its row: cursor
        // 6 with top 4 is two rows below the first. The bar stops short of the scroll bar's
        // column.
        PaintBackground(ListFirstRow + fields.files.cursor - fields.files.top, FilesLeft,
                        CursorBackground, FilesBarColumn - FilesLeft);
        break;
    case DirectoriesFocus:
        // The bar starts at the list's left edge, while the entries are written from a text column
        // of their own.
        PaintBackground(ListFirstRow + fields.directories.cursor - fields.directories.top,
                        DirectoriesLeft, CursorBackground, DirectoriesTextRight - DirectoriesLeft);
        break;
    case OkFocus:
        PaintCell(ButtonRow, OkLeft, BrightColour, BodyColour);
        PaintCell(ButtonRow, OkRight, BrightColour, BodyColour);
        break;
    case CancelFocus:
        PaintCell(ButtonRow, CancelLeft, BrightColour, BodyColour);
        PaintCell(ButtonRow, CancelRight, BrightColour, BodyColour);
        break;
    default:
        break;
    }
}

// Shows a button pressed only while it has the focus, is the one recorded as pressed, and the
// mouse button or space bar is still down.
void drawPressedButton(const Editor& editor) {
    const auto& fields = editor.dialog.file;
    const int focus = fields.focus;
    // The recorded button number is two less than the focus value of the same button.
    if ((focus != OkFocus && focus != CancelFocus) || fields.pressedButton != focus - 2 ||
        !buttonOrSpaceDown(editor))
        return;
    const bool ok = focus == OkFocus;
    // The layout constants count from 1 and InvertCells from 0, so each coordinate is lowered by
    // one.
    InvertCells(ButtonRow - 1, (ok ? OkLeft : CancelLeft) - 1, ButtonRow - 1,
                (ok ? OkRight : CancelRight) - 1);
}

} // namespace

std::string fileDialogTitle(const Editor& editor) {
    switch (editor.shell.dialogState) {
    case OpenCasDialog:
        return " Open CAS File ";
    case SaveCasAsDialog:
        return " Save CAS File As ";
    // Every state other than the two CAS ones gets the WAV title with the current track's number.
    default:
        return " Load WAV File for Track #" + std::to_string(editor.store.currentTrack) + " ";
    }
}

// Takes the editor as changeable because the list texts are stored in it while painting.
void fileDialogPainter(Editor& editor) {
    auto& texts = editor.dialog.dialogTexts;
    const auto& fields = editor.dialog.file;
    // Only entries within the counts: before the first pass has built the lists (a dialog
    // opened by another shows once before its handler runs) nothing stale is shown.
    const auto visible = [&](int list, int top, int count, int row) {
        return top + row < count ? ListEntry(list, top + row) : std::string();
    };
    // Rows past the end get an empty text, which also wipes what an earlier pass left there. With
    // top 2 and count 5, rows 0 to 2 take entries 2 to 4 and the rest are empty.
    for (int row = 0; row < VisibleEntries; ++row) {
        texts[size_t(FirstFileText + row)] =
            visible(FileList, fields.files.top, fields.files.count, row);
        texts[size_t(FirstDirectoryText + row)] =
            visible(DirectoryList, fields.directories.top, fields.directories.count, row);
    }

    // The lists go in before the frames, which cut what is too long for them.
    DrawDialogShadowAndBody(editor, 4, 2, 22, 42, {FrameColour, BodyColour, BodyColour});
    // The path is cut to 32 characters, columns 5 to 36, which keeps it inside the right edge at
    // 42.
    write(9, 5, texts[PathText].substr(0, PathWidth), EntryColour);
    for (int row = 0; row < VisibleEntries; ++row) {
        write(ListFirstRow + row, FilesLeft, texts[size_t(FirstFileText + row)], EntryColour);
        write(ListFirstRow + row, DirectoriesTextColumn, texts[size_t(FirstDirectoryText + row)],
              EntryColour);
    }
    // The outer frame and the three boxes must precede the labels below, which are written into
    // their top edges.
    DoubleFrame(4, 2, 22, 42, FrameColour, BodyColour);
    SingleFrame(11, 4, 20, 20, FrameColour, BodyColour);
    SingleFrame(11, 23, 20, 40, FrameColour, BodyColour);
    SingleFrame(5, 4, 7, 40, FrameColour, BodyColour);

    const int state = editor.shell.dialogState;
    // Each column roughly centres its title in the window's columns 2 to 42: the open title is 17
    // cells with its tees and covers 14 to 30.
    const int titleColumn = state == OpenCasDialog ? 14 : state == SaveCasAsDialog ? 12 : 7;
    write(4, titleColumn, "\xB9" + fileDialogTitle(editor) + "\xCC", BrightColour);
    write(ButtonRow, OkLeft, "<  OK  >  < CANCEL >", FrameColour);
    // Cut to the field's width so that a longer name cannot run over the box around it.
    write(NameRow, NameColumn, texts[FileNameText].substr(0, FileNameFieldWidth), BrightColour);
    write(11, 26, " Dir/Drives: ", FrameColour);
    write(11, 8, " Files: ", FrameColour);
    write(8, 5, "Path:", FrameColour);
    write(5, 16, " File Name: ", FrameColour);

    drawFocus(editor);
    drawScrollBar(FilesBarColumn, fields.files.top, fields.files.count);
    drawScrollBar(DirectoriesBarColumn, fields.directories.top, fields.directories.count);
    // Comes last so that the inversion works on the button's final colours, including the bright
    // brackets from drawFocus.
    drawPressedButton(editor);
}

} // namespace music

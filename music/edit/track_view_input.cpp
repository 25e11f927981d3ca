/*
 * Turns one pass of mouse and key input into changes of the main screen: focus, cursor and
 * selection, current track, playback, and the dialog to open next. A press first sets the focused
 * pane, then the mouse functions run, and the key is handled last, first by the keys common to all
 * panes and then by the focused pane. The mouse functions may put a key into the input, so that a
 * click takes the same path as the keyboard. The panes share the current track, whose view record
 * holds scroll position, cursor and anchor.
 */
#include "music/edit/track_view_input.h"

#include <algorithm>
#include <cctype>

#include "kit/input/pass_keys.h"
#include "music/dialogs/hit_test.h"
#include "music/edit/clipboard_undo.h"
#include "music/edit/cursor_move.h"
#include "music/edit/insert_lists.h"
#include "music/edit/scroll_bar.h"
#include "music/edit/track_view_draw.h"
#include "music/play/sequencer.h"
#include "music/state/dialog_state.h"
#include "music/state/editor.h"

namespace music {

namespace {

// The list ends at column 41, just left of the scroll bar's column 42, so a press on the bar
// neither focuses the list nor counts as a click in it.
constexpr int ListLeft = 2;
constexpr int ListRight = 41;
constexpr int InsertRight = 63;
constexpr int StatusRow = 23;

int currentCount(const Editor& editor) {
    return editor.store.tracks[size_t(editor.store.currentTrack)].eventCount;
}

TrackViewRecord& currentView(Editor& editor) {
    return editor.trackView.views[size_t(editor.store.currentTrack)];
}

// The pane is as tall as the current insert list, so rows below its last item belong to no pane
// and a click there cannot give an index past the list.
int insertBottomRow(const Editor& editor) {
    return InsertListTop + int(currentInsertList(editor).size()) - 1;
}

// Value 1 is the new press, which sets the focus or starts a selection; value 2 lets an action go
// on without counting as another click.
bool buttonDown(const InputState& input) {
    return input.mouseButton == 1 || input.mouseButton == 2;
}

// Step 2: the press on a pane gives it the focus.
void focusPaneUnderPointer(Editor& editor) {
    const InputState& input = editor.input;
    const int row = input.mouseRow, column = input.mouseColumn;
    // Only a new press moves the focus. A drag that wanders into another pane therefore keeps the
    // pane it began in, which the pane functions check before they act.
    if (input.mouseButton != 1 || row < ListTopRow) return;
    int& pane = editor.trackView.focusedPane;
    if (inside(column, ListLeft, ListRight) && row <= ListBottomRow)
        pane = EventListPane;
    else if (inside(column, InsertListColumn, InsertRight) && row <= insertBottomRow(editor))
        pane = InsertPane;
    else if (inside(column, SelectorLeft, SelectorRight) && row <= SelectorTopRow + TrackCount - 1)
        pane = TrackSelectorPane;
}

// Rebuilds the view from the top instead of moving it by a difference: with the last event at 40,
// the cursor goes from index 0 by 39 steps to index 39. The anchor follows, so a drag leaves a
// single event selected.
void dragThumb(Editor& editor) {
    editor.input.key.clear();
    const int track = editor.store.currentTrack;
    TrackViewRecord& view = currentView(editor);
    const int last = draggedLastEvent(editor.input.mouseRow, currentCount(editor));
    view.viewTop = 0;
    view.cursor = 0;
    CursorMove(editor, track, last - 1);
    view.anchor = view.cursor;
}

void eventListMouse(Editor& editor) {
    InputState& input = editor.input;
    const int row = input.mouseRow;
    // Rows 4 and 21 lie just outside the list and are accepted so that a drag past either end
    // moves the cursor on by one event a pass.
    if (!inside(input.mouseColumn, ListLeft, ListRight) || !inside(row, 4, 21) ||
        !buttonDown(input))
        return;
    TrackViewRecord& view = currentView(editor);
    // The press only drops the old selection; the cursor moves to the pointer in passes with
    // button value 2.
    if (input.mouseButton == 1) view.anchor = view.cursor;
    if (input.mouseButton != 2 || editor.trackView.focusedPane != EventListPane) return;
    const int track = editor.store.currentTrack;
    // Inside the list the step is the pointer's row minus the cursor's row, both counted from the
    // top of the view. With viewTop 10, cursor 12 and row 9, it is 4 - 2 = 2, and the cursor goes
    // to 14.
    if (row == 4)
        CursorMove(editor, track, -1);
    else if (row == 21)
        CursorMove(editor, track, +1);
    else
        CursorMove(editor, track, (row - ListTopRow) - (view.cursor - view.viewTop));
}

void scrollBarMouse(Editor& editor) {
    InputState& input = editor.input;
    const int row = input.mouseRow;
    const int count = currentCount(editor);
    // A list of 16 events or fewer fits its rows and has nothing to scroll; thumbRow also expects
    // more than 16.
    if (input.mouseColumn != ScrollBarColumn || !inside(row, ListTopRow, ListBottomRow) ||
        count <= ListRows)
        return;
    const int track = editor.store.currentTrack;
    // Taken before any move, so the press is compared with the thumb's place at the start of the
    // pass.
    const int thumb = thumbRow(currentView(editor).viewTop, count);
    // The end rows step only on a repeat pulse, which keeps a held button from moving the list on
    // every pass. They lie outside 6..19, so the thumb test below never applies to the same row.
    if (row == ListTopRow && input.repeatPulse) CursorMove(editor, track, -1);
    if (row == ListBottomRow && input.repeatPulse) CursorMove(editor, track, +1);
    // A press beside the thumb pages towards the pointer. A press on it only sets the flag; the
    // thumb starts to follow in the next pass, since trackViewHandler tests the flag before it
    // calls this.
    if (input.mouseButton == 1 && inside(row, ThumbTop, ThumbBottom)) {
        if (row > thumb)
            CursorMove(editor, track, PageStep);
        else if (row < thumb)
            CursorMove(editor, track, -PageStep);
        else
            input.scrollDrag = true;
    }
}

void insertPaneMouse(Editor& editor) {
    InputState& input = editor.input;
    if (!inside(input.mouseColumn, InsertListColumn, InsertRight) ||
        !inside(input.mouseRow, InsertListTop, insertBottomRow(editor)) || !buttonDown(input) ||
        editor.trackView.focusedPane != InsertPane)
        return;
    // The double click becomes Enter, which insertPaneKeys handles later in the same pass, after
    // the choice below has been set to the clicked row.
    if (input.doubleClick) input.key = kit::charKey(kit::EnterKey);
    currentInsertChoice(editor) = input.mouseRow - InsertListTop;
}

void trackSelectorMouse(Editor& editor) {
    const InputState& input = editor.input;
    if (!inside(input.mouseColumn, SelectorLeft, SelectorRight) ||
        !inside(input.mouseRow, SelectorTopRow, SelectorTopRow + TrackCount - 1) ||
        !buttonDown(input) || editor.trackView.focusedPane != TrackSelectorPane)
        return;
    // The row gives the track directly: row 5 is track 0, the master, and row 8 is track 3.
    editor.store.currentTrack = input.mouseRow - SelectorTopRow;
}

void statusRowMouse(Editor& editor) {
    InputState& input = editor.input;
    if (input.mouseRow != StatusRow || input.mouseButton != 1) return;
    if (inside(input.mouseColumn, 3, 20)) editor.playback.autoRepeat = !editor.playback.autoRepeat;
    // Playing is toggled by the F5 branch of paneIndependentKeys, so this must run before the keys
    // are handled.
    if (inside(input.mouseColumn, 23, 33)) input.key = kit::extendedKey(kit::F5);
}

void selectAll(Editor& editor) {
    TrackViewRecord& view = currentView(editor);
    view.viewTop = 0;
    view.cursor = 0;
    // On an empty track the limit turns -1 into 0, so the anchor stays a usable index.
    view.anchor = std::max(currentCount(editor) - 1, 0);
}

// Function keys that open a dialog, by scan code.
int dialogOfFunctionKey(const std::string& key) {
    static constexpr struct {
        uint8_t scan;
        DialogState state;
    } Keys[] = {{kit::F2, DescriptionDialog},       {kit::F4, TimeSignatureDialog},
                {kit::F6, RecordSetupDialog},       {kit::F7, StepRecordDialog},
                {kit::F8, QuantizeDialog},          {kit::F9, NoteTransposeDialog},
                {kit::F10, MeasureTransposeDialog}, {kit::F11, TempoTapDialog}};
    for (const auto& entry : Keys)
        if (kit::isExtended(key, entry.scan)) return entry.state;
    // Zero means no match, and the caller tests the result as a condition, so a state with the
    // value 0 could not be listed in this table.
    return 0;
}

// Step 5: the keys of every pane. Returns true when the key was one of them.
bool paneIndependentKeys(Editor& editor) {
    std::string& key = editor.input.key;
    TrackStore& store = editor.store;
    int& pane = editor.trackView.focusedPane;
    if (kit::isChar(key, kit::CtrlA)) {
        selectAll(editor);
    } else if (kit::isChar(key, kit::CtrlC)) {
        // On an empty track the key still counts as handled, but the clipboard keeps what it had.
        if (currentCount(editor) > 0)
            CopySelection(store, store.currentTrack, currentView(editor).cursor,
                          currentView(editor).anchor);
    } else if (kit::isChar(key, kit::CtrlX)) {
        // What the Edit menu's Cut puts into the pass.
        if (currentCount(editor) > 0) deleteSelection(editor, true);
        key.clear();
    } else if (kit::isChar(key, kit::CtrlV)) {
        // Events copied from the master track get their own paste dialog; an empty clipboard opens
        // none.
        if (store.clipboard.clipCount != 0)
            editor.shell.dialogState =
                store.clipboard.clipSource != MasterTrack ? PasteDialog : MasterPasteDialog;
    } else if (const int state = dialogOfFunctionKey(key)) {
        editor.shell.dialogState = state;
    } else if (kit::isExtended(key, kit::F3)) {
        editor.playback.autoRepeat = !editor.playback.autoRepeat;
    } else if (kit::isExtended(key, kit::F5)) {
        togglePlaying(editor.playback);
    } else if (kit::isExtended(key, kit::LeftKey)) {
        // The arrows stop at the outer panes, while Tab and Shift-Tab go round. Adding 2 steps
        // back without a negative remainder: pane 0 gives 2.
        if (pane > EventListPane) --pane;
    } else if (kit::isExtended(key, kit::RightKey)) {
        if (pane < TrackSelectorPane) ++pane;
    } else if (kit::isChar(key, kit::TabKey)) {
        pane = (pane + 1) % 3;
    } else if (kit::isExtended(key, kit::ShiftTab)) {
        pane = (pane + 2) % 3;
    } else {
        return false;
    }
    return true;
}

void eventListKeys(Editor& editor) {
    std::string& key = editor.input.key;
    const int track = editor.store.currentTrack;
    static constexpr struct {
        uint8_t scan;
        int delta;
    } Moves[] = {{kit::HomeKey, ToFirstEvent}, {kit::UpKey, -1},  {kit::PageUpKey, -PageStep},
                 {kit::EndKey, ToLastEvent},   {kit::DownKey, 1}, {kit::PageDownKey, PageStep}};
    // A key that moves the cursor ends the function, so at most one action follows from a key.
    for (const auto& move : Moves) {
        if (kit::isExtended(key, move.scan)) {
            CursorMove(editor, track, move.delta);
            return;
        }
    }
    if (kit::isExtended(key, kit::InsertKey)) {
        insertQuickEvent(editor);
    } else if (kit::isExtended(key, kit::DeleteKey)) {
        key.clear();
        deleteSelection(editor, false);
    } else if (kit::isChar(key, kit::CtrlBackspace)) {
        // Zero means that no snapshot is held. The key is then left in the input, as there is
        // nothing to undo.
        if (editor.store.undo.trackPlusOne != 0) {
            Undo(editor.store);
            key.clear();
        }
    }
}

// Step 9: opens the dialog of the highlighted insert item.
void executeInsertItem(Editor& editor) {
    // Opens nothing while a menu is open, an action waits or a dialog has been chosen, so an
    // earlier choice is not overwritten.
    if (editor.menu.menu != NoMenu || editor.shell.pendingAction != NoAction ||
        editor.shell.dialogState != MainScreenState)
        return;
    editor.input.key.clear();
    editor.input.mouseButton = 2; // the press that opened it is no click for the dialog
    const int choice = currentInsertChoice(editor);
    editor.shell.dialogState = currentInsertList(editor)[size_t(choice)].dialogState;
    // The master-command dialog takes its first choice from PendingAction and clears it when
    // it closes, so the shell never runs it as an action (1 would make a CXE file).
    if (editor.shell.dialogState == InsertMasterCommandsDialog) editor.shell.pendingAction = choice;
}

void insertPaneKeys(Editor& editor) {
    std::string& key = editor.input.key;
    const auto list = currentInsertList(editor);
    const int last = int(list.size()) - 1;
    int& choice = currentInsertChoice(editor);
    // Tested before the hot letters, because Enter is itself a character key.
    if (kit::isChar(key, kit::EnterKey)) {
        executeInsertItem(editor);
        return;
    }
    if (key.size() == 1) {
        const char letter = char(std::toupper(uint8_t(key[0])));
        // The first item with the letter wins. The letter only moves the highlight; Enter is still
        // needed to open the dialog.
        for (size_t item = 0; item < list.size(); ++item) {
            if (list[item].hotLetter == letter) {
                choice = int(item);
                key.clear();
                return;
            }
        }
    }
    // Page Up and Page Down act as Home and End here. The arrows below stop at the first and last
    // item rather than wrap.
    if (kit::isExtended(key, kit::HomeKey) || kit::isExtended(key, kit::PageUpKey)) choice = 0;
    if (kit::isExtended(key, kit::EndKey) || kit::isExtended(key, kit::PageDownKey)) choice = last;
    if (kit::isExtended(key, kit::UpKey)) choice = std::max(choice - 1, 0);
    if (kit::isExtended(key, kit::DownKey)) choice = std::min(choice + 1, last);
}

// The track a selector key chooses, or -1.
int selectorTrackForKey(const Editor& editor, const std::string& key) {
    const int current = editor.store.currentTrack;
    const int last = TrackCount - 1;
    // A one-character key is settled here, as a hot letter or as -1, and never reaches the tests
    // of the extended keys.
    if (key.size() == 1) {
        const char letter = char(std::toupper(uint8_t(key[0])));
        for (int track = 0; track < TrackCount; ++track)
            if (selectorHotLetter(track) == letter) return track;
        return -1;
    }
    if (kit::isExtended(key, kit::HomeKey)) return MasterTrack;
    if (kit::isExtended(key, kit::EndKey)) return last;
    if (kit::isExtended(key, kit::UpKey)) return std::max(current - 1, 0);
    if (kit::isExtended(key, kit::DownKey)) return std::min(current + 1, last);
    // A page is four tracks, held within the list: from track 2, max(2 - 4, 0) gives 0.
    if (kit::isExtended(key, kit::PageUpKey)) return std::max(current - 4, 0);
    if (kit::isExtended(key, kit::PageDownKey)) return std::min(current + 4, last);
    return -1;
}

void trackSelectorKeys(Editor& editor) {
    const int track = selectorTrackForKey(editor, editor.input.key);
    // A key that chooses no track is left in the input; one that does is cleared, so nothing later
    // in the pass acts on it again.
    if (track < 0) return;
    editor.store.currentTrack = track;
    editor.input.key.clear();
}

} // namespace

void insertQuickEvent(Editor& editor) {
    TrackStore& store = editor.store;
    const int track = store.currentTrack;
    const int n = currentCount(editor);
    // A full track has no slot n to write to, so the function leaves before it clears the key or
    // takes a snapshot.
    if (n >= MaxEvents) return;
    editor.input.key.clear();
    TakeUndo(store, track);
    store.modified = true;
    // An empty track has no last event to take the time from: the event goes to tick 0.
    const uint32_t time = n > 0 ? eventTime(store, track, n - 1) : 0;
    const int choice = currentInsertChoice(editor);
    const bool measureBreak = track == MasterTrack && choice == MeasureInsItem;
    if (measureBreak && measureBreakCount(store) >= MaxMeasureBreaks) return;
    // The operands are those already in the slot: zero past the end of a track.
    setEventTime(store, track, n, time);
    setEventByte(store, track, n, KindByte, currentInsertList(editor)[size_t(choice)].kind);
    // The count is raised once time and kind are in the slot. With 5 events, the new one goes to
    // index 5 and the count becomes 6.
    store.tracks[size_t(track)].eventCount = n + 1;
    // Other events need no sorting: the new one has the time of the last event, so the track stays
    // in order.
    if (measureBreak) NormalizeTrack(store, MasterTrack);
}

void deleteSelection(Editor& editor, bool copyFirst) {
    TrackStore& store = editor.store;
    const int track = store.currentTrack;
    TrackViewRecord& view = currentView(editor);
    const TrackViewRecord kept = view;
    // The copy has to come first, because the events are gone from the track after DeleteRange.
    if (copyFirst) CopySelection(store, track, kept.cursor, kept.anchor);
    DeleteRange(store, track, kept.cursor, kept.anchor);
    view = kept;
    // A step of 0 asks for no movement; it only brings the cursor back within the shortened track.
    // The anchor is set afterwards, so that it takes the corrected index.
    CursorMove(editor, track, 0);
    view.anchor = view.cursor;
}

void trackViewHandler(Editor& editor) {
    InputState& input = editor.input;
    // A double click on either of these read-outs uses up the pass: it opens a dialog, and neither
    // the panes nor the keys see the input.
    if (input.doubleClick) {
        if (input.mouseRow == 2) {
            editor.shell.dialogState = DescriptionDialog;
            return;
        }
        if (input.mouseRow == StatusRow && inside(input.mouseColumn, 36, 56)) {
            editor.shell.dialogState = TimeSignatureDialog;
            return;
        }
    }
    // The focus must be settled first, since the pane functions below act only when their own pane
    // has it.
    focusPaneUnderPointer(editor);
    // While the thumb is dragged, the other mouse functions and the keys are skipped, so a pointer
    // that strays off the bar cannot click in a pane.
    if (input.scrollDrag) {
        dragThumb(editor);
        return;
    }
    eventListMouse(editor);
    scrollBarMouse(editor);
    insertPaneMouse(editor);
    trackSelectorMouse(editor);
    statusRowMouse(editor);

    // The common keys come before the pane's own, so a pane never sees a key that is handled here.
    // By now the key may also be an Enter or F5 put there by a click.
    if (paneIndependentKeys(editor)) return;
    switch (editor.trackView.focusedPane) {
    case EventListPane:
        eventListKeys(editor);
        break;
    case InsertPane:
        insertPaneKeys(editor);
        break;
    default:
        trackSelectorKeys(editor);
        break;
    }
}

} // namespace music

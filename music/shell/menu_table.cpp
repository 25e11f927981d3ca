/*
 * Describes the FILE, EDIT and MUSIC menus in constant tables and answers lookups by title, screen
 * position or key. Item numbers start at 1 and array indexes at 0, so lookups subtract one and
 * rely on the caller for a valid item. The texts stand in arrays parallel to the entries; both
 * must keep the same order, because the hot letter is found by its index in the text. Performing
 * an item changes the editor's state directly or leaves a key in the input, which the main loop
 * hands on later in the same pass.
 */
#include "music/shell/menu_table.h"

#include <cctype>

#include "kit/input/pass_keys.h"
#include "music/dialogs/hit_test.h"
#include "music/edit/clipboard_undo.h"
#include "music/shell/actions.h"
#include "music/state/dialog_state.h"
#include "music/state/editor.h"
#include "music/state/menu_state.h"

namespace music {

namespace {

// The fifth text is unfinished on purpose: menuItemText appends the track number and the dots.
const char* const FileTexts[] = {"New CAS",    "Open CAS...",   "Save",
                                 "Save As...", "Load Sample #", "Unload Samples...",
                                 "DOS Shell",  "Make CXE File", "Exit"};
// Texts with a key name are padded to 22 characters. Drawn from column 11 they end at column 32,
// which leaves one blank before the frame at 34.
const char* const EditTexts[] = {"Undo    Ctrl+Backspace", "Copy            Ctrl+C",
                                 "Cut             Ctrl+X", "Delete             Del",
                                 "Paste...        Ctrl+V", "Select All      Ctrl+A",
                                 "Select Segment..."};
// drawList paints [ON] over the [OFF] below at a fixed column, so moving the bracket means
// changing that column too.
const char* const MusicTexts[] = {"Description...        F2", "Auto Repeat [OFF]     F3",
                                  "Time Signature...     F4", "Play/Stop             F5",
                                  "Recording...          F6", "Step Recording...     F7",
                                  "Quantize...           F8", "Note Transpose...     F9",
                                  "Measure Transpose... F10", "Tempo Test...        F11"};

int currentCount(const Editor& editor) {
    return editor.store.tracks[editor.store.currentTrack].eventCount;
}

// The Load Sample item names the current track, or track 1 while the master track is current.
int sampleTrack(const Editor& editor) {
    return editor.store.currentTrack == MasterTrack ? 1 : editor.store.currentTrack;
}

// Replaces the key of this pass. The menu has to be closed by then, since runPass gives keys to
// editingKeys only while no menu is open; execute sees to that before it calls an item's function.
void performKey(Editor& editor, std::string key) {
    editor.input.key = std::move(key);
}
void performChar(Editor& editor, uint8_t code) {
    performKey(editor, kit::charKey(code));
}
// For keys known by scan code instead of a character, such as Delete and the function keys.
void performScan(Editor& editor, uint8_t scan) {
    performKey(editor, kit::extendedKey(scan));
}

bool trackHoldsEvents(const Editor& editor) {
    return currentCount(editor) > 0;
}
// Zero stands for no snapshot, which is also what a restored undo leaves behind.
bool undoRecorded(const Editor& editor) {
    return editor.store.undo.trackPlusOne != 0;
}
bool clipboardFilled(const Editor& editor) {
    return editor.store.clipboard.clipCount != 0;
}

void saveAs(Editor& editor) {
    editor.shell.dialogState = SaveCasAsDialog;
}
// Leaving the master track makes the current track agree with the #1 that the item's text and help
// show in that case.
void loadSample(Editor& editor) {
    if (editor.store.currentTrack == MasterTrack) editor.store.currentTrack = 1;
    editor.shell.dialogState = LoadWavDialog;
}
void unloadSamples(Editor& editor) {
    editor.shell.dialogState = UnloadSamplesDialog;
}
void selectSegment(Editor& editor) {
    editor.shell.dialogState = SelectSegmentDialog;
}

// Undo restores the snapshot whatever pane has the focus (the key does so in the event list
// only); the other Edit items act through the track view's keys, later in the same pass.
void undo(Editor& editor) {
    if (editor.store.undo.trackPlusOne != 0) Undo(editor.store);
}
void copy(Editor& editor) {
    performChar(editor, kit::CtrlC);
}
void cut(Editor& editor) {
    performChar(editor, kit::CtrlX);
}
void erase(Editor& editor) {
    performScan(editor, kit::DeleteKey);
}
void paste(Editor& editor) {
    performChar(editor, kit::CtrlV);
}
void selectAll(Editor& editor) {
    performChar(editor, kit::CtrlA);
}

// MenuItemEntry::perform is a plain function pointer that receives just the editor, so the scan
// code has to be a template argument: functionKey<kit::F3> is a separate function that leaves F3
// in the input.
template <uint8_t Scan> void functionKey(Editor& editor) {
    performScan(editor, Scan);
}

// The leading numbers are the frame's top, left, bottom and right, the title's first and last
// column, and the item count. Rows are screen rows and skip the separators: Save As is on row 6,
// row 7 is a line, Load Sample is on row 8. Its hot index 5 picks the A of "Save As...", drawn at
// column 3 + 2 + 5 = 10. Load Sample has an empty help text because menuItemHelp builds it.
const MenuEntry FileEntry{
    2,
    3,
    16,
    23,
    3,
    8,
    9,
    {
        {3, 0, 0, false, "Clears current CAS from memory", nullptr, startNew},
        {4, 0, 0, false, "Open an existing CAS file from disk", nullptr, startOpen},
        {5, 0, 0, false, "Save changes in your CAS file to disk", nullptr, saveCurrent},
        {6, 5, 0, false, "Save new CAS by specifying new name", nullptr, saveAs},
        {8, 0, 0, false, "", nullptr, loadSample},
        {9, 0, 0, false, "Unload WAV files from memory for CAS", nullptr, unloadSamples},
        {11, 0, 0, false, "Temporarily suspends TXED and invokes DOS Shell", nullptr, runDosShell},
        {13, 0, 0, false, "Convert CAS to CXE file instantly", nullptr, startMakeCxe},
        {15, 1, 0, false, "Exit TXED and return to OS", nullptr, startExit},
    },
    {7, 10, 12, 14},
};

// Hot letters must differ within a menu, as hotItem takes the first match: Cut uses its t because
// Copy has the C, and Select All its A because Select Segment has the S. Delete is the one
// shortcut here matched by scan code.
const MenuEntry EditEntry{
    2,
    9,
    11,
    34,
    9,
    14,
    7,
    {
        {3, 0, kit::CtrlBackspace, false, "Restores back previous change to music track",
         undoRecorded, undo},
        {4, 0, kit::CtrlC, false, "Copies selected music track content into clipboard",
         trackHoldsEvents, copy},
        {5, 2, kit::CtrlX, false, "Deletes selected content and copies to clipboard",
         trackHoldsEvents, cut},
        {6, 0, kit::DeleteKey, true, "Deletes selected content without copying to clipboard",
         nullptr, erase},
        {7, 0, kit::CtrlV, false, "Inserts music track content from clipboard", clipboardFilled,
         paste},
        {9, 7, kit::CtrlA, false, "Selects and highlights everything in the music track", nullptr,
         selectAll},
        {10, 0, kit::CtrlS, false, "Select a segment by specifying Point A and Point B",
         trackHoldsEvents, selectSegment},
    },
    {8, 0, 0, 0},
};

// With no separators, item n is on row n + 2 and its shortcut is F(n + 1). Ten items fill the
// array, so another one needs a larger MaxMenuItems. Tempo Test uses its e, as Time Signature has
// the T.
const MenuEntry MusicEntry{
    2,
    15,
    13,
    42,
    15,
    21,
    10,
    {
        {3, 0, kit::F2, true, "Describe your music with a title", nullptr, functionKey<kit::F2>},
        {4, 0, kit::F3, true, "Auto repeat will override `Stop Music' event for your purposes",
         nullptr, functionKey<kit::F3>},
        {5, 0, kit::F4, true, "Specify tick signature for your tempo variations", nullptr,
         functionKey<kit::F4>},
        {6, 0, kit::F5, true, "Plays and stops CAS music instantly", nullptr, functionKey<kit::F5>},
        {7, 0, kit::F6, true, "Playback music tracks and record a music track in realtime!",
         nullptr, functionKey<kit::F6>},
        {8, 0, kit::F7, true, "Punch in notes sequentially from keyboard with precision!", nullptr,
         functionKey<kit::F7>},
        {9, 0, kit::F8, true, "Round all your events to a given precision!", nullptr,
         functionKey<kit::F8>},
        {10, 0, kit::F9, true, "Increment notation for transposing to a new chord", nullptr,
         functionKey<kit::F9>},
        {11, 0, kit::F10, true, "Change the timing that is assigned to the highlighted events",
         nullptr, functionKey<kit::F10>},
        {12, 1, kit::F11, true, "Estimate the tempo you need with this", nullptr,
         functionKey<kit::F11>},
    },
    {0, 0, 0, 0},
};

const char* const* textsOf(int title) {
    switch (title) {
    case FileMenu:
        return FileTexts;
    case EditMenu:
        return EditTexts;
    default:
        return MusicTexts;
    }
}

} // namespace

// Anything but FileMenu and EditMenu gives the Music menu, including NoMenu, an armed bar and the
// negative titles used while Alt is held. Callers therefore take the absolute value and check for
// a selected title first.
const MenuEntry& menuEntry(int title) {
    switch (title) {
    case FileMenu:
        return FileEntry;
    case EditMenu:
        return EditEntry;
    default:
        return MusicEntry;
    }
}

std::string menuItemText(const Editor& editor, int title, int item) {
    std::string text = textsOf(title)[item - 1];
    if (title == FileMenu && item == 5) {
        // A one-digit track gets one more dot, so the line keeps its width.
        const int track = sampleTrack(editor);
        // Track 1 gives "Load Sample #1..." and track 12 "Load Sample #12..", 17 characters each.
        text += std::to_string(track) + (track < 10 ? "..." : "..");
    }
    return text;
}

std::string menuItemHelp(const Editor& editor, int title, int item) {
    if (title == FileMenu && item == 5)
        return "Load WAV file #" + std::to_string(sampleTrack(editor)) + " into memory for CAS";
    return menuEntry(title).items[item - 1].help;
}

// The column ranges 3 to 8, 9 to 14 and 15 to 21 do not overlap, so the order of the search does
// not matter.
int titleAtColumn(int column) {
    for (int title : {FileMenu, EditMenu, MusicMenu}) {
        const MenuEntry& entry = menuEntry(title);
        if (inside(column, entry.titleLeft, entry.titleRight)) return title;
    }
    return NoMenu;
}

bool insideMenu(int title, int row, int column) {
    const MenuEntry& entry = menuEntry(title);
    return inside(row, entry.top, entry.bottom) && inside(column, entry.left, entry.right);
}

// Misses give -1 and not 0, because the mouse code stores the result in menuItem, where 0 would
// mean that no list is pulled down and the list would vanish under the pointer.
int itemAt(int title, int row, int column) {
    const MenuEntry& entry = menuEntry(title);
    // The frame's own columns do not count: in the File menu columns 4 to 22 hit an item, the same
    // width that the highlight covers.
    if (column <= entry.left || column >= entry.right) return -1;
    for (int item = 1; item <= entry.itemCount; ++item)
        if (entry.items[item - 1].row == row) return item;
    return -1;
}

// Items are tried from the top and the first match wins, whichever of the three kinds of key it
// is.
int hotItem(int title, const std::string& key) {
    const MenuEntry& entry = menuEntry(title);
    const char* const* texts = textsOf(title);
    for (int item = 1; item <= entry.itemCount; ++item) {
        const MenuItemEntry& info = entry.items[item - 1];
        // The cast to uint8_t matters: std::toupper is undefined for a negative value other than
        // EOF, which a plain char above 127 can be.
        const char letter = char(std::toupper(uint8_t(texts[item - 1][info.hotIndex])));
        const bool letterKey = key.size() == 1 && std::toupper(uint8_t(key[0])) == letter;
        const bool altKey = kit::isExtended(key, kit::letterScanCode(letter));
        const bool shortcut =
            info.shortcut != 0 && (info.shortcutIsExtended ? kit::isExtended(key, info.shortcut)
                                                           : kit::isChar(key, info.shortcut));
        if (letterKey || altKey || shortcut) return item;
    }
    return 0;
}

} // namespace music

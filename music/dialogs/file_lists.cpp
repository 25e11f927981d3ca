/*
 * Fills two fixed tables, one with file names and one with directory names and drives, and moves a
 * cursor and an eight-row window over them. BuildLists has to run first: it empties both tables,
 * searches the current directory, stores the counts in the dialog fields and sorts. The moves
 * clamp to those counts and read names back through ListEntry. The tables are shared, so a new
 * build replaces the previous one for every caller.
 */
#include "music/dialogs/file_lists.h"

#include <algorithm>
#include <array>

#include "kit/kit.h"
#include "music/dialogs/file_dialog_items.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr int MaxDrives = 26;
constexpr int PreviewSlot = 17;
constexpr int PreviewVoice = 32;

// Both lists, as fixed tables; only one file dialog is open at a time.
std::array<std::array<std::string, MaxListEntries>, 2> lists;

std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return text;
}

// A name that the list would have to cut or that the dialog would clean into another name
// is left out: choosing it would open, save or enter something else than what is shown.
bool listableFile(const std::string& name) {
    return int(name.size()) <= MaxFileNameLength && CleanFileName(name) == name;
}
bool listableDirectory(const std::string& name) {
    const bool readsAsDrive =
        name.find('[') != std::string::npos && name.find(']') != std::string::npos;
    return int(name.size()) <= MaxDirectoryNameLength && !readsAsDrive;
}

// The first findFile call starts a search with the mask and the calls with "" continue it until an
// empty name comes back. Names left out do not count towards the limit.
int fillFromSearch(ListKind list, const std::string& mask, int attributes, int limit) {
    int count = 0;
    if (mask.empty()) return 0; // an empty mask would continue the kit's previous search
    for (std::string name = kit::findFile(mask, attributes); !name.empty() && count < limit;
         name = kit::findFile("", attributes)) {
        const bool fits = list == FileList ? listableFile(name) : listableDirectory(name);
        if (fits) lists[list][size_t(count++)] = upperCase(name);
    }
    return count;
}

// Only the first `count` slots are sorted: the empty strings behind them would otherwise move to
// the front.
void sortList(ListKind list, int count) {
    // Byte-wise, as std::string compares: "[" (91) sorts after the capital letters.
    std::sort(lists[list].begin(), lists[list].begin() + count);
}

std::string currentDirectoryText() {
    std::string path = kit::currentPath();
    if (path.empty() || path.front() != '\\') path.insert(path.begin(), '\\');
    return upperCase(std::string(1, kit::currentDrive()) + ":" + path);
}

// The voices are stopped before the load, so a preview still sounding ends even when the new file
// cannot be loaded.
void previewSample(const std::string& name) {
    for (int voice = 1; voice <= kit::Voices; ++voice) kit::stopVoice(voice);
    kit::waitRetrace();
    if (kit::loadWav(PreviewSlot, CleanFileName(name)) != 0) return;
    kit::waitRetrace();
    kit::playSound(PreviewSlot, PreviewVoice, kit::MixRate, 0);
}

} // namespace

std::string CleanFileName(const std::string& text) {
    std::string clean;
    for (char c : text) {
        const auto code = uint8_t(c);
        if (code >= 33 && code <= 126 && c != '[' && c != ']') clean += c;
    }
    return clean;
}

// The bounds are those of the table, not of the count; slots past the count read as empty because
// BuildLists clears them.
std::string ListEntry(int list, int index) {
    if (list < FileList || list > DirectoryList || index < 0 || index >= MaxListEntries) return "";
    return lists[size_t(list)][size_t(index)];
}

void BuildLists(Editor& editor, const std::string& mask) {
    for (auto& list : lists) list.fill(std::string());
    auto& texts = editor.dialog.dialogTexts;
    auto& fields = editor.dialog.file;
    texts[PathText] = currentDirectoryText();

    const int files = fillFromSearch(FileList, mask, kit::AttrArchive, MaxListEntries);
    // Read before the sort, so this is the file the search returned first, or "" when nothing
    // matched.
    texts[FileNameText] = lists[FileList][0];
    fields.files.count = int16_t(files);

    int entries = fillFromSearch(DirectoryList, "*.*", kit::AttrDirectory, MaxDirectories);
    // The cap keeps '@' + n within A to Z. With 1970 directories and 26 drives, 1996 of the 1997
    // slots are used, so the drives still fit.
    const int drives = std::min(kit::driveCount(), MaxDrives);
    for (int n = 1; n <= drives && entries < MaxListEntries; ++n)
        lists[DirectoryList][size_t(entries++)] = std::string("[ ") + char('@' + n) + ":\\ ]";
    fields.directories.count = int16_t(entries);

    sortList(FileList, files);
    sortList(DirectoryList, entries);
}

void MoveInList(Editor& editor, int delta) {
    const bool files = editor.dialog.file.focus == FilesFocus;
    MoveInListFrom(editor, delta, editor.dialog.file.list(files).cursor);
}

void MoveInListFrom(Editor& editor, int delta, int previousCursor) {
    auto& fields = editor.dialog.file;
    const bool files = fields.focus == FilesFocus;
    const int n = fields.list(files).count;
    int16_t& cursor = fields.list(files).cursor;
    int16_t& top = fields.list(files).top;
    if (n == 0) {
        cursor = 0;
        top = 0;
        return;
    }
    // Pulls the window back when it hangs past the end: 10 entries with top 5 leave only 5 rows to
    // show, so top becomes 2.
    if (n - top < VisibleEntries && n > VisibleEntries - 1) top = int16_t(n - VisibleEntries);
    // The clamp lets a huge delta mean first or last entry: 16383 in a list of 20 gives 19, and
    // top follows to 12.
    const int k = std::clamp(cursor + delta, 0, n - 1);
    cursor = int16_t(k);
    if (k - top > VisibleEntries - 1) top = int16_t(k - (VisibleEntries - 1));
    if (k < top) top = int16_t(k);
    if (!files) return;
    editor.dialog.dialogTexts[FileNameText] = ListEntry(FileList, k);
    if (k != previousCursor && editor.shell.dialogState == LoadWavDialog)
        previewSample(editor.dialog.dialogTexts[FileNameText]);
}

// Only the next entry is tried before starting over from the top, which in a sorted list cycles
// through a run of equal first letters. Entries are stored in upper case, so `letter` must be too.
int letterTarget(int list, int count, int cursor, char letter) {
    const auto beginsWith = [&](int index) {
        const std::string entry = ListEntry(list, index);
        return !entry.empty() && entry.front() == letter;
    };
    if (cursor + 1 < count && beginsWith(cursor + 1)) return cursor + 1;
    for (int index = 0; index < count; ++index)
        if (beginsWith(index)) return index;
    return -1;
}

} // namespace music

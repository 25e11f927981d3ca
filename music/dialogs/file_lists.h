// The file dialog's two lists: the matching files, and the subdirectories followed by the
// drives. Counts, cursors and top rows live in the dialog words (file_dialog_words.h).
#pragma once

#include <string>

namespace music {

struct Editor;

enum ListKind { FileList = 0, DirectoryList = 1 };

constexpr int MaxListEntries = 1997;
constexpr int MaxDirectories = 1970;
constexpr int MaxFileNameLength = 12;
constexpr int MaxDirectoryNameLength = 15;

// The text with every character removed whose code is not in 33..126 or that is "[" or "]".
std::string CleanFileName(const std::string& text);

// Entry `index` of a list in upper case; empty past the end.
std::string ListEntry(int list, int index);

// Fills both lists from the current directory: the files matching `mask` and the
// subdirectories (each list sorted byte-wise, so "[" drive entries follow names beginning
// with a letter), then the drives. Sets the path text, the counts and the file name text to
// the first file found.
void BuildLists(Editor& editor, const std::string& mask);

// Moves the cursor of the focused list (the file list when the focus is on it, the directory
// list otherwise) by delta, keeping it visible. Moving in the file list puts the entry into
// the file name; in "Load WAV File for Track #" it also plays the newly selected sample.
void MoveInList(Editor& editor, int delta);
// The same, where `previousCursor` is the cursor the user saw before this pass: the sample
// preview starts only when the cursor ends elsewhere.
void MoveInListFrom(Editor& editor, int delta, int previousCursor);

// Where a letter key moves the cursor: to the next entry when it begins with the letter,
// otherwise to the first entry that does; -1 when none does.
int letterTarget(int list, int count, int cursor, char letter);

} // namespace music

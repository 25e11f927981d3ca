// The record of a file set being written (kit internal: the set writer and its recovery).
//
// A set writer first records its files in an intent in the current folder, then writes a new
// temporary beside each file, then marks the intent committed and renames: each old file to a
// backup, each new temporary over its file. A kill at any moment leaves an intent that says
// what to do: before the mark the temporaries are removed (every file old), after it the
// renames are completed (every file new), and after a failed rename ("undo") the backups are
// put back (every file old). The text form is described in docs/file-formats.md.
#pragma once

#include <string>
#include <vector>

namespace kit {

enum class IntentStage {
    Planned,   // temporaries may exist; every file is still old
    Committed, // every temporary is complete: the new files win
    Undoing,   // a rename failed: the old files are put back
};

struct IntentEntry {
    std::string target; // host path, as the writer resolved it from the current folder
    bool existed = false;
};

struct FileSetIntent {
    std::string tag; // "<pid>.<n>": the writer and its count, in every name of the set
    std::vector<IntentEntry> entries;
    IntentStage stage = IntentStage::Planned;
};

// The intent's own name in the current folder; the writer's pid when `name` is one, else 0.
std::string intentName(const std::string& tag);
long intentWriter(const std::string& name, std::string& tag);

// The new temporary and the old file's backup of a target, beside it.
std::string newTemporary(const std::string& target, const std::string& tag);
std::string oldBackup(const std::string& target, const std::string& tag);

// The header and the entries, ending with the line that completes the plan.
std::string planText(const FileSetIntent& intent);
constexpr const char* CommitLine = "commit\n";
constexpr const char* UndoLine = "undo\n";

// Reads an intent as a killed writer left it. A plan cut short, or a file that is not an
// intent at all, reads as Planned with the entries that were complete.
FileSetIntent readIntent(const std::string& tag);

// Carries the intent to its end for its stage, then removes it. False, with `failedTarget`
// set, when a file cannot be put in place: the intent then stays for the next try.
bool settleIntent(const FileSetIntent& intent, std::string* failedTarget);

} // namespace kit

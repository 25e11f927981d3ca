/*
 * Gives an interrupted file set its text form, reads it back, and brings the files to all new or
 * all old. planText and readIntent are the two ends of the text; settleIntent takes the stage that
 * was read and rolls forward, rolls back or just drops the temporaries, removing the intent last.
 * Progress is kept on disk alone: names follow from target and tag, and which of them exist tells
 * how far the renames got, so a settlement that stops halfway can be run again. Intent names are
 * relative, so recovery must run in the writer's folder.
 */
#include "kit/core/file_set_intent.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "kit/core/file_replace.h"
#include "kit/kit.h"

namespace kit {

namespace {

constexpr std::string_view Header = "velora file set 1\n";
constexpr std::string_view IntentPrefix = ".file-set.";
constexpr std::string_view IntentSuffix = ".intent.velora-tmp";
constexpr std::string_view ReplaceWord = "replace ";
constexpr std::string_view CreateWord = "create ";
constexpr std::string_view EndLine = "end\n";
// An intent is a few lines per file; anything much longer is no intent of ours.
constexpr size_t MaxIntentBytes = 1 << 20;

// lstat looks at the name itself: a symbolic link counts as present even when its target is gone.
bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// A file already gone counts as removed.
bool removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool fail(const std::string& target, std::string* failedTarget) {
    if (failedTarget) *failedTarget = target;
    return false;
}

// Nine digits at most keep std::stol in intentWriter within the range of a 32-bit long.
bool digitsOnly(std::string_view text) {
    if (text.empty() || text.size() > 9) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Every temporary complete: each one still present goes over its file, then the backups of
// the old files go.
bool rollForward(const FileSetIntent& intent, std::string* failedTarget) {
    for (const IntentEntry& entry : intent.entries) {
        const std::string temporary = newTemporary(entry.target, intent.tag);
        // A missing temporary means this file was already renamed, by the writer or by an earlier
        // try, so it is skipped.
        if (exists(temporary) && ::rename(temporary.c_str(), entry.target.c_str()) != 0)
            return fail(entry.target, failedTarget);
    }
    // Backups go only after the last rename has succeeded, and one that cannot be removed does not
    // fail the set.
    for (const IntentEntry& entry : intent.entries) removeFile(oldBackup(entry.target, intent.tag));
    return true;
}

// A rename failed: each backup goes back over its file, a file the set created goes, and the
// new temporaries go.
bool rollBack(const FileSetIntent& intent, std::string* failedTarget) {
    for (const IntentEntry& entry : intent.entries) {
        const std::string temporary = newTemporary(entry.target, intent.tag);
        const std::string backup = oldBackup(entry.target, intent.tag);
        if (exists(backup)) {
            if (::rename(backup.c_str(), entry.target.c_str()) != 0)
                return fail(entry.target, failedTarget);
        } else if (!entry.existed && !exists(temporary)) {
            // Its temporary was renamed into place: the file is the set's own.
            if (!removeFile(entry.target)) return fail(entry.target, failedTarget);
        }
        // Last for each entry, because the branch above reads a present temporary as "not yet
        // renamed".
        removeFile(temporary);
    }
    return true;
}

void removeTemporaries(const FileSetIntent& intent) {
    for (const IntentEntry& entry : intent.entries)
        removeFile(newTemporary(entry.target, intent.tag));
}

} // namespace

std::string intentName(const std::string& tag) {
    return std::string(IntentPrefix) + tag + std::string(IntentSuffix);
}

// ".file-set.412.7.intent.velora-tmp" sets `tag` to "412.7" and returns 412; when 0 is returned,
// `tag` is untouched.
long intentWriter(const std::string& name, std::string& tag) {
    std::string_view rest = name;
    if (!rest.starts_with(IntentPrefix) || !rest.ends_with(IntentSuffix)) return 0;
    rest.remove_prefix(IntentPrefix.size());
    rest.remove_suffix(IntentSuffix.size());
    const size_t dot = rest.find('.');
    if (dot == std::string_view::npos || !digitsOnly(rest.substr(0, dot)) ||
        !digitsOnly(rest.substr(dot + 1)))
        return 0;
    tag = rest;
    return std::stol(std::string(rest.substr(0, dot)));
}

// "SUB/B.DAT" with tag "412.7" gives "SUB/.B.DAT.412.7.new.velora-tmp". The extra word before the
// suffix makes the stale-temporary sweep of single-file writes pass it over.
std::string newTemporary(const std::string& target, const std::string& tag) {
    return folderOf(target) + "/." + baseOf(target) + "." + tag + ".new.velora-tmp";
}

std::string oldBackup(const std::string& target, const std::string& tag) {
    return folderOf(target) + "/." + baseOf(target) + "." + tag + ".old.velora-tmp";
}

// Targets are written raw, one to a line, which is why writeFileSet refuses a path with a line
// break.
std::string planText(const FileSetIntent& intent) {
    std::string text(Header);
    for (const IntentEntry& entry : intent.entries)
        text += std::string(entry.existed ? ReplaceWord : CreateWord) + entry.target + "\n";
    return text + std::string(EndLine);
}

FileSetIntent readIntent(const std::string& tag) {
    FileSetIntent intent;
    intent.tag = tag;
    std::vector<uint8_t> bytes;
    // The read may return one byte more than the limit, which is how a longer file shows.
    if (readHostFile(intentName(tag), MaxIntentBytes, bytes) != 0 || bytes.size() > MaxIntentBytes)
        return intent;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!text.starts_with(Header)) return intent;
    text.remove_prefix(Header.size());
    bool planned = false;
    // Only whole lines count: a line cut short by a kill says nothing.
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        const std::string_view line = text.substr(0, end + 1);
        const std::string_view content = line.substr(0, end);
        text.remove_prefix(end + 1);
        const bool replaces = content.starts_with(ReplaceWord);
        // The clamp gives an empty path for a line shorter than the word, where substr would
        // otherwise throw.
        const std::string_view path =
            content.substr(std::min(content.size(), (replaces ? ReplaceWord : CreateWord).size()));
        if (!planned && line == EndLine) {
            planned = true;
        } else if (!planned && !path.empty() && (replaces || content.starts_with(CreateWord))) {
            intent.entries.push_back({std::string(path), replaces});
        } else if (planned && intent.stage == IntentStage::Planned && line == CommitLine) {
            // Stages move only forward: commit counts after "end", undo after commit. A cut "undo"
            // without its line break therefore leaves the set Committed.
            intent.stage = IntentStage::Committed;
        } else if (planned && intent.stage == IntentStage::Committed && line == UndoLine) {
            intent.stage = IntentStage::Undoing;
        } else {
            break; // not written by a set writer: only its temporaries are removed
        }
    }
    return intent;
}

bool settleIntent(const FileSetIntent& intent, std::string* failedTarget) {
    if (intent.stage == IntentStage::Committed && !rollForward(intent, failedTarget)) return false;
    if (intent.stage == IntentStage::Undoing && !rollBack(intent, failedTarget)) return false;
    if (intent.stage == IntentStage::Planned) removeTemporaries(intent);
    std::set<std::string> folders;
    // Each folder is synced once, and before the intent goes: the renames must be on disk while
    // the record that could repeat them still exists.
    for (const IntentEntry& entry : intent.entries) folders.insert(folderOf(entry.target));
    for (const std::string& folder : folders) syncFolder(folder);
    if (!removeFile(intentName(intent.tag))) return fail(intentName(intent.tag), failedTarget);
    syncFolder(".");
    return true;
}

} // namespace kit

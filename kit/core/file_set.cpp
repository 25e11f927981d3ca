// Several files replaced as one: all of them or none, also across a kill.
#include "kit/kit.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/file_replace.h"
#include "kit/core/file_set_intent.h"

namespace kit {

namespace {

bool writeAll(int descriptor, std::string_view text) {
    FileReplacement file;
    file.descriptor = descriptor;
    return writeReplacement(file, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool appendLine(int descriptor, std::string_view line) {
    return writeAll(descriptor, line) && ::fsync(descriptor) == 0;
}

// A new intent under a name no other writer has; its tag names every temporary of the set.
int createIntent(std::string& tag) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tag = std::to_string(::getpid()) + "." + std::to_string(counter++);
        const int descriptor =
            ::open(intentName(tag).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

// The tag holds this process's id, so a file of that name is left by an earlier process that
// had the same id and no longer runs.
int createTemporary(const std::string& temporary) {
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    int descriptor = ::open(temporary.c_str(), flags, 0666);
    if (descriptor < 0 && errno == EEXIST && ::unlink(temporary.c_str()) == 0)
        descriptor = ::open(temporary.c_str(), flags, 0666);
    return descriptor;
}

int failedAt(size_t index, size_t* failed) {
    if (failed) *failed = index;
    setStatus(Status::FileWriteError);
    return static_cast<int>(Status::FileWriteError);
}

} // namespace

int writeFileSet(std::span<const FileSetFile> files, size_t* failed) {
    std::vector<FileReplacement> replacements(files.size());
    FileSetIntent intent;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string path = hostPath(files[i].file);
        // A name holding a line break cannot be recorded; one file twice is no set.
        const bool twice =
            std::any_of(intent.entries.begin(), intent.entries.end(),
                        [&](const IntentEntry& entry) { return entry.target == path; });
        if (twice || path.find('\n') != std::string::npos || !acceptTarget(path, replacements[i]))
            return failedAt(i, failed);
        intent.entries.push_back({path, replacements[i].existed});
    }
    // Nothing is done to a file before the intent that names its temporary is on the disk.
    // A failure of the intent itself stops the set before any file: it counts as the first.
    const int record = createIntent(intent.tag);
    if (record < 0) return failedAt(0, failed);
    const auto abandon = [&](size_t index) {
        for (FileReplacement& replacement : replacements) abandonReplacement(replacement);
        ::close(record);
        settleIntent(intent, nullptr); // Planned: removes the temporaries and the intent
        return failedAt(index, failed);
    };
    if (!appendLine(record, planText(intent))) return abandon(0);
    syncFolder(".");

    for (size_t i = 0; i < files.size(); ++i) {
        FileReplacement& replacement = replacements[i];
        replacement.temporary = newTemporary(replacement.target, intent.tag);
        replacement.descriptor = createTemporary(replacement.temporary);
        if (replacement.descriptor < 0 ||
            !writeReplacement(replacement, files[i].bytes.data(), files[i].bytes.size()) ||
            !sealReplacement(replacement))
            return abandon(i);
    }
    if (!appendLine(record, CommitLine)) return abandon(0);

    intent.stage = IntentStage::Committed;
    for (size_t i = 0; i < files.size(); ++i) {
        const FileReplacement& replacement = replacements[i];
        const std::string backup = oldBackup(replacement.target, intent.tag);
        if ((replacement.existed && ::rename(replacement.target.c_str(), backup.c_str()) != 0) ||
            ::rename(replacement.temporary.c_str(), replacement.target.c_str()) != 0) {
            // The old files go back; a kill meanwhile finds "undo" and finishes putting them
            // back, or, should the line itself fail to reach the intent, completes the set.
            (void)appendLine(record, UndoLine);
            ::close(record);
            intent.stage = IntentStage::Undoing;
            settleIntent(intent, nullptr);
            return failedAt(i, failed);
        }
    }
    ::close(record);
    settleIntent(intent, nullptr); // removes the backups and the intent
    setStatus(Status::Ok);
    return 0;
}

int finishFileSets(std::string* failedFile) {
    std::vector<std::string> tags;
    if (DIR* listing = ::opendir(".")) {
        while (const dirent* entry = ::readdir(listing)) {
            std::string tag;
            const long pid = intentWriter(entry->d_name, tag);
            // This process writes one set at a time and is not writing one now.
            if (pid > 0 && (pid == ::getpid() || !processRunning(pid))) tags.push_back(tag);
        }
        ::closedir(listing);
    }
    std::sort(tags.begin(), tags.end()); // the same order on every run
    Status status = Status::Ok;
    for (const std::string& tag : tags) {
        std::string failedTarget;
        if (!settleIntent(readIntent(tag), &failedTarget) && status == Status::Ok) {
            status = Status::FileWriteError;
            if (failedFile) *failedFile = failedTarget;
        }
    }
    setStatus(status);
    return static_cast<int>(status);
}

} // namespace kit

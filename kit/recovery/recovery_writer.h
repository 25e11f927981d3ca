// Writes recovery copies on a thread of its own, so that no pass waits for the disk. Only the
// newest copy handed over is written; a removal cancels a copy not yet written.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "kit/recovery/recovery_copy.h"

namespace kit::recovery {

class CopyWriter {
  public:
    explicit CopyWriter(std::filesystem::path target);
    ~CopyWriter(); // finishes what was handed over
    CopyWriter(const CopyWriter&) = delete;
    CopyWriter& operator=(const CopyWriter&) = delete;

    void write(RecoveryCopy copy); // replaces a copy that waits
    void remove();                 // after the write in progress, if any: the file goes
    // Waits until everything handed over is done (tests, and the end of the program).
    void settle();
    // Writes on the calling thread at once, after the write in progress (a signal's end).
    bool writeNow(const RecoveryCopy& copy);

  private:
    void work();

    std::filesystem::path target_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<RecoveryCopy> waiting_;
    bool removeWaiting_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

// Writes the copy to `target` through a temporary renamed over it: the old copy stays whole
// until the new one is complete. False when it could not be written.
bool writeCopyFile(const std::filesystem::path& target, const RecoveryCopy& copy);

} // namespace kit::recovery

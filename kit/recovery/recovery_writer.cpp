/*
 * Puts copies on disk from one worker thread. write and remove only leave a request under the
 * mutex and work carries it out, with changed_ announcing both new requests and finished ones. A
 * waiting copy and a waiting removal exclude each other, so the latest request wins.
 */
#include "kit/recovery/recovery_writer.h"

#include <system_error>
#include <utility>

#include "kit/core/file_replace.h"

namespace kit::recovery {

bool writeCopyFile(const std::filesystem::path& target, const RecoveryCopy& copy) {
    const std::vector<uint8_t> bytes = encodeCopy(copy);
    FileReplacement replacement;
    if (!beginReplacement(target.string(), replacement)) return false;
    if (!writeReplacement(replacement, bytes.data(), bytes.size())) {
        abandonReplacement(replacement);
        return false;
    }
    return commitReplacement(replacement);
}

// thread_ is declared last in the class, so the worker starts when the mutex, the condition and
// the flags it uses already exist.
CopyWriter::CopyWriter(std::filesystem::path target)
    : target_(std::move(target)), thread_([this] { work(); }) {}

CopyWriter::~CopyWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void CopyWriter::write(RecoveryCopy copy) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(copy);
        removeWaiting_ = false;
    }
    changed_.notify_all();
}

void CopyWriter::remove() {
    {
        std::lock_guard lock(mutex_);
        waiting_.reset();
        removeWaiting_ = true;
    }
    changed_.notify_all();
}

void CopyWriter::settle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_ && !waiting_ && !removeWaiting_; });
}

// Holds the mutex through the whole write, so the worker cannot start on anything meanwhile. Both
// requests are dropped, or an older copy or a removal could undo this write afterwards.
bool CopyWriter::writeNow(const RecoveryCopy& copy) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    waiting_.reset();
    removeWaiting_ = false;
    return writeCopyFile(target_, copy);
}

void CopyWriter::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || waiting_ || removeWaiting_; });
        // What was handed over is still done when the program ends: a save's removal above all.
        if (!waiting_ && !removeWaiting_) return;
        busy_ = true;
        if (waiting_) {
            const RecoveryCopy copy = std::move(*waiting_);
            waiting_.reset();
            // The copy has left waiting_, so the disk write runs unlocked and the next request can
            // be queued; busy_ tells settle and writeNow that it is still under way.
            lock.unlock();
            writeCopyFile(target_, copy);
            lock.lock();
        } else {
            removeWaiting_ = false;
            std::error_code ignored;
            std::filesystem::remove(target_, ignored);
        }
        busy_ = false;
        changed_.notify_all();
    }
}

} // namespace kit::recovery

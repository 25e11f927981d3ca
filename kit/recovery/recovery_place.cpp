/*
 * Chooses where copies are stored and lets one running process at a time use a copy file. The root
 * from recoveryRoot goes through gameRecoveryFolder to takeSlot, where an flock on the slot's lock
 * file guards the copy beside it. The kernel drops that lock when the process dies, so a later run
 * can take the slot and find the copy.
 */
#include "kit/recovery/recovery_place.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace kit::recovery {

namespace {

constexpr int SlotsPerProgram = 8;

// The result is part of a folder name, so it must stay the same between runs and builds; another
// constant or order of steps would leave earlier copies unfound.
uint64_t pathHash(const std::string& text) {
    uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string safeName(const std::string& text) {
    std::string name;
    for (const unsigned char c : text)
        name += (std::isalnum(c) || c == '-' || c == '_' || c == '.') ? static_cast<char>(c) : '_';
    // The prefix keeps the name from being empty, hidden or a parent reference: ".." becomes
    // "_..".
    if (name.empty() || name[0] == '.') name.insert(name.begin(), '_');
    return name.substr(0, 40);
}

} // namespace

std::filesystem::path recoveryRoot() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is passed over, and HOME decides instead.
    if (state && state[0] == '/') return std::filesystem::path(state) / "velora" / "recovery";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0')
        return std::filesystem::path(home) / ".local" / "state" / "velora" / "recovery";
    return {};
}

std::filesystem::path gameRecoveryFolder(const std::filesystem::path& root,
                                         const std::string& gameFolder) {
    const std::string last = std::filesystem::path(gameFolder).filename().string();
    // Room for 16 hex digits and the closing zero.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(pathHash(gameFolder)));
    return root / (safeName(last) + "-" + hash);
}

bool takeSlot(const std::filesystem::path& folder, const std::string& gameFolder,
              const std::string& program, Slot& slot) {
    // A line break would break the copy's one-line fields; such a folder keeps no copies.
    if (gameFolder.find('\n') != std::string::npos) return false;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    const std::filesystem::path record = folder / "GAME";
    if (!std::filesystem::exists(record, error)) {
        std::ofstream out(record);
        out << gameFolder << "\n";
    }
    for (int number = 0; number < SlotsPerProgram; ++number) {
        const std::string base = program + "-" + std::to_string(number);
        const std::filesystem::path lockPath = folder / (base + ".lock");
        // O_CLOEXEC keeps the descriptor out of programs started by exec, which could otherwise
        // hold the lock after this process has ended.
        const int descriptor = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor < 0) return false;
        // LOCK_NB makes a held slot fail at once so that the next is tried; with 0 to 7 all held,
        // a ninth instance gets none.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            slot.copy = folder / (base + ".copy");
            slot.lock = descriptor;
            return true;
        }
        ::close(descriptor);
    }
    return false;
}

void releaseSlot(Slot& slot) {
    if (slot.lock >= 0) ::close(slot.lock);
    // The lock is -1 again, so a second call closes nothing.
    slot = {};
}

} // namespace kit::recovery

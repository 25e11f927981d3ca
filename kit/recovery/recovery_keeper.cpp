/*
 * Keeps one program's unsaved work in its slot's copy file and brings back what an earlier run
 * left there. startKeeper comes first: it takes the slot and creates the writer, and while the
 * writer is null the functions that find, keep or remove a copy do nothing. findCopy belongs
 * before the first keepCopy that could write, since a new copy replaces the earlier one in the
 * same file. A signal only leaves its number behind, and the next keepCopy acts on it.
 */
#include "kit/recovery/recovery_keeper.h"

#include <csignal>
#include <ctime>
#include <system_error>

#include "kit/kit.h"
#include "velora_version.h"

namespace kit::recovery {

namespace {

volatile std::sig_atomic_t endingSignal = 0;

// Only stores the number, because taking locks, allocating and encoding are not allowed in a
// signal handler. A second signal before the next keepCopy replaces the first.
extern "C" void askToEnd(int signal) {
    endingSignal = signal;
}

void installEndingSignals() {
    struct sigaction action {};
    action.sa_handler = askToEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

RecoveryCopy copyOf(const Keeper& keeper, std::vector<CopiedFile> files) {
    return {keeper.program, keeper.version, keeper.game, static_cast<int64_t>(std::time(nullptr)),
            std::move(files)};
}

// The new name stays in the same folder, for example traxedit-0.copy becomes
// traxedit-0.copy.set-aside, and an earlier file of that name is replaced.
void setAside(const Keeper& keeper, std::string& message, const std::string& why) {
    std::error_code ignored;
    std::filesystem::path aside = keeper.slot.copy;
    aside += ".set-aside";
    std::filesystem::rename(keeper.slot.copy, aside, ignored);
    message = "Unsaved work could not be restored: " + why + ". It was set aside as " +
              aside.filename().string() + ".";
}

} // namespace

void startKeeper(Keeper& keeper, const std::string& program, const std::string& version,
                 const std::string& gameFolder) {
    keeper.program = program;
    keeper.version = version;
    keeper.game = gameFolder;
    const std::filesystem::path root = recoveryRoot();
    if (root.empty() ||
        !takeSlot(gameRecoveryFolder(root, gameFolder), gameFolder, program, keeper.slot))
        return;
    keeper.writer = std::make_unique<CopyWriter>(keeper.slot.copy);
    // Reached only with a slot; without one the signals keep the effect they had before.
    installEndingSignals();
}

Keeper& processKeeper() {
    static Keeper keeper;
    return keeper;
}

void startProcessKeeper(const std::string& program) {
    std::error_code error;
    const std::string game = std::filesystem::current_path(error).string();
    if (!error) startKeeper(processKeeper(), program, velora::Version, game);
}

Found findCopy(Keeper& keeper, RecoveryCopy& copy, std::string& message) {
    if (!keeper.writer) return Found::Nothing;
    std::error_code error;
    if (!std::filesystem::exists(keeper.slot.copy, error)) return Found::Nothing;
    std::vector<uint8_t> bytes;
    constexpr size_t MostBytes = 64u << 20;
    if (readHostFile(keeper.slot.copy.string(), MostBytes, bytes) != 0 ||
        bytes.size() > MostBytes) {
        setAside(keeper, message, "it cannot be read");
        return Found::SetAside;
    }
    std::string why;
    if (!decodeCopy(bytes, copy, why)) {
        setAside(keeper, message, why);
        return Found::SetAside;
    }
    // The first mismatch gives the reason. `copy` is already filled at this point, so a caller may
    // use it only after Found::Copy.
    if (copy.program != keeper.program)
        why = "it is of another program";
    else if (copy.version != keeper.version)
        why = "it is of another version (" + copy.version + ")";
    else if (copy.game != keeper.game)
        why = "it is for another folder";
    if (!why.empty()) {
        setAside(keeper, message, why);
        return Found::SetAside;
    }
    return Found::Copy;
}

std::string copyTime(int64_t secondsSinceEpoch) {
    const auto seconds = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

void removeCopy(Keeper& keeper) {
    if (!keeper.writer) return;
    keeper.writer->remove();
    keeper.writer->settle();
    keeper.copyKept = false;
}

void restoredCopy(Keeper& keeper) {
    // Counts the file on disk as this run's, so that keepCopy removes it once the work is saved.
    keeper.copyKept = keeper.writer != nullptr;
}

void keepCopy(Keeper& keeper, bool unsaved, const std::function<std::vector<CopiedFile>()>& take) {
    if (!keeper.writer) return;
    if (const int signal = endingSignal; signal != 0) {
        if (unsaved) keeper.writer->writeNow(copyOf(keeper, take()));
        // 128 + signal is the shell's convention: SIGTERM (15) ends with 143.
        endProcess("", 128 + signal);
    }
    if (!unsaved) {
        // copyKept is false until this run writes or takes over a copy, so passes without changes
        // do not delete an earlier copy that is still to be offered.
        if (keeper.copyKept) keeper.writer->remove();
        keeper.copyKept = false;
        keeper.lastFiles.clear();
        keeper.passesSinceLook = 0;
        return;
    }
    // With an interval of 700, the first 699 unsaved passes return here and the 700th takes the
    // files.
    if (++keeper.passesSinceLook < CopyInterval) return;
    keeper.passesSinceLook = 0;
    std::vector<CopiedFile> files = take();
    if (keeper.copyKept && files == keeper.lastFiles) return;
    keeper.lastFiles = files;
    keeper.writer->write(copyOf(keeper, std::move(files)));
    keeper.copyKept = true;
}

void settleKeeper(Keeper& keeper) {
    if (keeper.writer) keeper.writer->settle();
}

} // namespace kit::recovery

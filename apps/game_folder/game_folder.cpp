/*
 * Picks, fills and enters the folder an editor works in. Choosing only looks at the disk and
 * returns a GameFolder, whose path and create flag then steer makeGameFolder, which may write, and
 * enterGameFolder, which moves the process's current directory. startInGameFolder runs these in
 * order, applies the port options in between, and turns the first failure into an exit code.
 */
#include "apps/game_folder/game_folder.h"

#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "tools/mkdata/starter_data.h"

namespace fs = std::filesystem;

namespace apps {

namespace {

// The kit finds names in any case of letters; so does this look.
bool hasEntry(const fs::path& folder, const char* name, bool wantFolder) {
    std::error_code error;
    // A missing or unreadable folder sets the error instead of throwing, so the loop does not run
    // and the answer is false.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (strcasecmp(it->path().filename().c_str(), name) != 0) continue;
        std::error_code kindError;
        const bool isFolder = fs::is_directory(it->path(), kindError);
        // A match of the wrong kind does not end the search: where case counts, a file "music" and
        // a folder "MUSIC" can lie side by side.
        if (isFolder == wantFolder) return true;
    }
    return false;
}

bool missingOrEmpty(const fs::path& folder) {
    std::error_code error;
    // A path that is plainly absent leaves the error clear and counts as missing; one that cannot
    // be examined gives false, so nothing is written there.
    if (!fs::exists(folder, error)) return !error;
    return fs::is_directory(folder, error) && fs::is_empty(folder, error) && !error;
}

} // namespace

bool holdsGame(Program program, const fs::path& folder) {
    if (program == Program::Music)
        return hasEntry(folder, "SOUND.INI", false) || hasEntry(folder, "MUSIC", true);
    return hasEntry(folder, "ZONEEDIT.INI", false) || hasEntry(folder, "MAINPAGE", true);
}

fs::path userGameFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return fs::path(data) / "velora" / "game";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return fs::path(home) / ".local" / "share" / "velora" / "game";
    return {};
}

GameFolder chooseGameFolder(Program program, const std::string& gameOption,
                            const fs::path& current) {
    if (!gameOption.empty()) {
        const fs::path folder = fs::absolute(gameOption);
        return {folder, !holdsGame(program, folder) && missingOrEmpty(folder)};
    }
    if (holdsGame(program, current)) return {};
    const fs::path folder = userGameFolder();
    if (folder.empty()) return {};
    return {folder, !holdsGame(program, folder) && missingOrEmpty(folder)};
}

std::string makeGameFolder(const GameFolder& folder, std::string& notice) {
    notice.clear();
    if (!folder.create) return "";
    const std::string problem = mkdata::writeStarterData(folder.path.string());
    if (!problem.empty()) return problem;
    notice = "Made the starter game in " + folder.path.string();
    return "";
}

std::string enterGameFolder(const GameFolder& folder) {
    if (folder.path.empty()) return "";
    std::error_code error;
    fs::current_path(folder.path, error);
    if (error) return "cannot work in " + folder.path.string() + ": " + error.message();
    return "";
}

int startInGameFolder(Program program, const char* name, const kit::port::Options& options,
                      std::string& notice) {
    std::error_code problem;
    const GameFolder folder = chooseGameFolder(program, options.game, fs::current_path(problem));
    std::string error = makeGameFolder(folder, notice);
    int code = error.empty() ? 0 : 1;
    // Each step runs only while code is 0, so error keeps the first failure: 1 for the folder, 2
    // for the options.
    if (code == 0 && !kit::port::apply(options, error)) code = 2;
    if (code == 0 && !(error = enterGameFolder(folder)).empty()) code = 1;
    if (code != 0) std::fprintf(stderr, "%s: %s\n", name, error.c_str());
    return code;
}

} // namespace apps

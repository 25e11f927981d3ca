/*
 * Keeps a copy of the unsaved project while editing goes on and offers it back at a later start.
 * In each pass the keeper gets the modified flag and a function that builds four files: project
 * bytes, name, folder and view. At start a copy that is found is offered in a box; yes loads the
 * project from those files, no removes them. The calls share the process's keeper, so
 * startRecovery comes before the others. The boxes run their own key loops, and the caller waits
 * until one is answered.
 */
#include "music/shell/recovery.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kit/input/pass_keys.h"
#include "kit/kit.h"
#include "kit/recovery/recovery_keeper.h"
#include "music/dialogs/dialog_frame.h"
#include "music/shell/actions.h"
#include "music/shell/screen.h"
#include "music/state/cells.h"
#include "music/state/editor.h"
#include "music/store/cas_file.h"

namespace music {

namespace {

constexpr char ProjectFile[] = "PROJECT.CAS";
constexpr char NameFile[] = "NAME";
constexpr char FolderFile[] = "FOLDER";
constexpr char ViewFile[] = "VIEW";

std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// A missing file reads like an empty one. restore depends on this: without a name it refuses the
// copy, without a folder it stays in the current one.
std::string textOf(const kit::recovery::CopiedFile* file) {
    return file ? std::string(file->bytes.begin(), file->bytes.end()) : std::string();
}

// The box of the editor's questions, wide enough for the recovery texts; the pass's key, read
// as the dialogs read it.
std::string showBox(Editor& editor, const std::string& text, const char* title = "Unsaved Work") {
    // The box is composed on the work page over what is shown now, then copied back, so both pages
    // hold it afterwards. Callers that loop draw it over itself and put the old screen back once,
    // at the end.
    kit::copyTextPage(ShownPage, WorkPage);
    DrawDialogFrame(editor, 10, 4, 14, 76, 15, 4, title);
    CentreText(12, text, 15, 4);
    kit::copyTextPage(WorkPage, ShownPage);
    kit::showTextPage(ShownPage);
    kit::waitRetrace();
    return kit::readKey();
}

// Y or Enter: true; N or Esc: false. Nothing else answers.
bool askToRestore(Editor& editor, const std::string& question) {
    const kit::Cell* shown = kit::textPage(ShownPage);
    // Taken before the first showBox, which overwrites the shown page.
    const std::vector<kit::Cell> before(shown, shown + kit::TextColumns * kit::TextRows);
    for (;;) {
        const std::string key = showBox(editor, question);
        const bool yes = key == "Y" || key == "y" || kit::isChar(key, kit::EnterKey);
        const bool no = key == "N" || key == "n" || kit::isChar(key, kit::EscapeKey);
        if (yes || no) {
            std::copy(before.begin(), before.end(), kit::textPage(ShownPage));
            return yes;
        }
    }
}

void tell(Editor& editor, const std::string& message, const char* title = "Unsaved Work") {
    // Standard error gets the whole message, the box only its first 70 characters.
    std::fprintf(stderr, "traxedit: %s\n", message.c_str());
    const kit::Cell* shown = kit::textPage(ShownPage);
    const std::vector<kit::Cell> before(shown, shown + kit::TextColumns * kit::TextRows);
    // Any key or a click closes it.
    while (showBox(editor, message.substr(0, 70), title).empty() && !kit::mouseLeft()) {
    }
    std::copy(before.begin(), before.end(), kit::textPage(ShownPage));
}

// What a save does not hold but the work in memory does: the current track, and the measure
// table as of the last sort (a track need not be sorted between two edits).
std::vector<uint8_t> viewBytes(const TrackStore& store) {
    // Raw memory in the order track, count, table; with a four-byte int they start at bytes 0, 4
    // and 8. restoreView reads the same offsets, so the two functions change together.
    std::vector<uint8_t> bytes(sizeof(int) * 2 + sizeof store.measureIndex);
    std::memcpy(bytes.data(), &store.currentTrack, sizeof(int));
    std::memcpy(bytes.data() + sizeof(int), &store.measureCount, sizeof(int));
    std::memcpy(bytes.data() + 2 * sizeof(int), &store.measureIndex, sizeof store.measureIndex);
    return bytes;
}

void restoreView(TrackStore& store, const kit::recovery::CopiedFile* view) {
    // A view of another size, such as one written with a different table size, is ignored as a
    // whole. The project is restored all the same.
    if (!view || view->bytes.size() != sizeof(int) * 2 + sizeof store.measureIndex) return;
    int track = 1;
    std::memcpy(&track, view->bytes.data(), sizeof(int));
    // A track number outside 0 to TrackCount - 1 leaves the current track as it is, because the
    // number is used as an index into the tracks.
    if (track >= 0 && track < TrackCount) store.currentTrack = track;
    int count = 0;
    std::memcpy(&count, view->bytes.data() + sizeof(int), sizeof(int));
    store.measureCount = std::max(count, 0);
    std::memcpy(&store.measureIndex, view->bytes.data() + 2 * sizeof(int),
                sizeof store.measureIndex);
}

void restore(Editor& editor, const kit::recovery::RecoveryCopy& copy) {
    const kit::recovery::CopiedFile* project = findCopiedFile(copy, ProjectFile);
    const std::string name = textOf(findCopiedFile(copy, NameFile));
    const std::string folder = textOf(findCopiedFile(copy, FolderFile));
    // Without project bytes or a name there is nothing to open. The copy is removed after the
    // message, so that it is not offered again.
    if (!project || name.empty()) {
        tell(editor, "Unsaved work could not be restored: the copy holds no project.");
        kit::recovery::removeCopy(kit::recovery::processKeeper());
        return;
    }
    // From the folder it was in, so that its samples and its name are found as they were.
    if (!folder.empty()) kit::changeDirectory(folder);
    restoreProject(editor, project->bytes, name);
    // After the project, so that the track and measure table of the copy are the ones left in the
    // store.
    restoreView(editor.store, findCopiedFile(copy, ViewFile));
    kit::recovery::restoredCopy(kit::recovery::processKeeper());
}

} // namespace

void startRecovery() {
    kit::recovery::startProcessKeeper("traxedit");
}

void offerRecovery(Editor& editor) {
    kit::recovery::RecoveryCopy copy;
    std::string message;
    // Only Copy goes on to the question. SetAside shows the keeper's own message and the start
    // continues without a restore.
    switch (kit::recovery::findCopy(kit::recovery::processKeeper(), copy, message)) {
    case kit::recovery::Found::Nothing:
        return;
    case kit::recovery::Found::SetAside:
        tell(editor, message);
        return;
    case kit::recovery::Found::Copy:
        break;
    }
    const std::string question =
        "Unsaved work from " + kit::recovery::copyTime(copy.time) + " was found. Restore it? (Y/N)";
    if (askToRestore(editor, question))
        restore(editor, copy);
    else
        kit::recovery::removeCopy(kit::recovery::processKeeper());
}

std::vector<kit::recovery::CopiedFile> recoveryFiles(const Editor& editor) {
    return {
        {ProjectFile, casBytes(editor.store)},
        {NameFile, bytesOf(editor.store.projectName)},
        {FolderFile, bytesOf(kit::currentPath())},
        {ViewFile, viewBytes(editor.store)},
    };
}

void keepRecoveryCopy(Editor& editor) {
    // The files are built inside the function, so a pass in which the keeper does not call it
    // spends no time on casBytes.
    kit::recovery::keepCopy(kit::recovery::processKeeper(), editor.store.modified,
                            [&editor] { return recoveryFiles(editor); });
}

void showStartNotice(Editor& editor, const std::string& message) {
    tell(editor, message, "Game Folder");
}

void leaveRecovery() {
    kit::recovery::removeCopy(kit::recovery::processKeeper());
}

} // namespace music

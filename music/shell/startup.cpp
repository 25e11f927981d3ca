/*
 * Brings the editor up, runs its passes and ends the process. The kit comes first, then sound and
 * the store's defaults, then the command line, which may play a CXE file or open a CAS file in
 * MUSIC. The title, a start notice and the recovery offer follow, and the pass loop runs until
 * runPass returns false. A failed step goes to fatalError, so later steps can count on the earlier
 * ones.
 */
#include "music/shell/startup.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "kit/kit.h"
#include "music/shell/actions.h"
#include "music/shell/desktop_window.h"
#include "music/shell/exit.h"
#include "music/shell/main_loop.h"
#include "music/shell/recovery.h"
#include "music/shell/screen.h"
#include "music/sound_ini/sound_settings.h"
#include "music/state/editor.h"

namespace music {

const char* const UsageText = "Command line options:\r"
                              " TRAXEDIT [CXE File]\r"
                              " TRAXEDIT [CAS File]\r"
                              " Note: This will switch to the sub directory 'MUSIC\\' before "
                              "loading files";

namespace {

constexpr int MusicLayers = 23;
constexpr int MusicSoundSlots = 17;
// Eight bytes each without the closing zero, which is why the comparisons below build their
// strings with an explicit length of 8.
constexpr char CxeMagic[] = "VLMusic\xFE";
constexpr char CasMagic[] = "VLTrack\xFE";

// Gives the drive and path with a backslash at both ends of the path: GAMES on drive C becomes
// C:\GAMES\, and an empty path becomes C:\.
std::string startupDirectory() {
    std::string path = kit::currentPath();
    if (path.empty() || path.front() != '\\') path.insert(path.begin(), '\\');
    if (path.back() != '\\') path.push_back('\\');
    return std::string(1, kit::currentDrive()) + ":" + path;
}

void installSound(Editor& editor) {
    const SoundSettingsResult settings = ReadSoundSettings("SOUND.INI");
    if (!settings.ok) fatalError(editor, settings.error);
    if (kit::installSound(true, kit::Voices, kit::MixRate, settings.port, settings.irq,
                          settings.dma) != 0)
        fatalError(editor, "");
}

std::string joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        if (!text.empty()) text += ' ';
        text += argument;
    }
    return text;
}

// A file shorter than count gives a shorter string, which then equals neither magic.
std::string firstBytes(const std::string& name, size_t count) {
    std::vector<uint8_t> bytes;
    kit::readFile(name, count, bytes);
    return std::string(bytes.begin(),
                       bytes.begin() + std::ptrdiff_t(std::min(count, bytes.size())));
}

void startFromCommandLine(Editor& editor, const std::string& name) {
    if (kit::changeDirectory("MUSIC") != 0) fatalError(editor, "");
    // The name is taken literally: wildcards must not pick some other file.
    const bool literal = name.find_first_of("*?") == std::string::npos;
    // A name with * or ? gets the usage text even when files would match it.
    if (!literal || kit::findFile(name, 0).empty()) fatalError(editor, UsageText);
    const std::string magic = firstBytes(name, 8);
    if (magic == std::string(CxeMagic, 8)) {
        kit::showTextPage(ShownPage);
        kit::setWindowTitle(kit::documentTitle(ProgramTitle, name, false));
        playCxeFromCommandLine(editor, name);
        endPlayerMode(editor);
    }
    // A file with neither magic is not opened; the editor then starts with the untitled project,
    // but in MUSIC.
    if (magic == std::string(CasMagic, 8)) openProjectFile(editor, name, MissingSamples::End);
}

} // namespace

int run(const std::vector<std::string>& arguments, const std::string& startNotice) {
    Editor* editorStorage = new Editor(); // large: lives for the whole run
    Editor& editor = *editorStorage;
    // Named from the start, so that the box of a fatal start-up message carries the name too.
    kit::setWindowTitle(ProgramTitle);
    if (kit::init(MusicLayers, MusicSoundSlots, 0) != 0) fatalError(editor, "");
    // Taken before the command line can change to MUSIC, so it names the folder the program was
    // started in.
    editor.shell.startupDirectory = startupDirectory();
    startRecovery();
    installSound(editor);
    // Defaults go in before the command line is handled, so that an opened project replaces them
    // and not the other way round.
    editor.store.projectName = "(UNTITLED)";
    editor.store.description = "(UNTITLED)";
    editor.store.tickSignature = 256;
    editor.store.currentTrack = 1;
    editor.pitchTable = buildPitchTable();
    kit::setInsertLock(false);
    showProgramIdentity(editor);

    const std::string commandLine = joined(arguments);
    if (!commandLine.empty()) startFromCommandLine(editor, commandLine);

    drawTitleAnimation(editor);
    if (!startNotice.empty()) showStartNotice(editor, startNotice);
    // After the command line, so a restored copy takes the place of a project opened from it.
    offerRecovery(editor);
    drawBackgroundPage(editor);
    // Shown until the first full second has been counted; that second ends one second from now.
    editor.shell.frameRate.shown = 73;
    editor.shell.frameRate.nextUpdate = kit::timeOfDay() + 1;

    while (runPass(editor)) {
    }
    normalExit(editor);
}

} // namespace music

/*
 * Plays a CXE file inside the editor, on a screen of its own. The editor's playback is stopped
 * first, then the layers, the file and its samples must all be in order before the interpreter
 * starts. The machine does not own its bytecode but points into the mapped layers. The pass loop
 * reaches clock and keyboard through the hooks, and sound through the calls stored in the machine.
 */
#include "music/play/cxe_player.h"

#include <algorithm>
#include <memory>

#include "music/play/cxe_display.h"
#include "music/play/sequencer.h"
#include "music/state/dialog_state.h"
#include "music/state/editor.h"
#include "music/state/playback.h"
#include "music/store/cxe_file.h"
#include "music/store/sample_slots.h"

namespace music {

namespace {

constexpr int PlayerVoices = 17;

// A layer that cannot be mapped leaves a null entry, which the caller has to check before filling
// the pages.
CxePagesOut bytecodeLayers() {
    CxePagesOut pages{};
    for (int page = 0; page < CxePages; ++page)
        pages[size_t(page)] = kit::mapLayer(CxeFirstLayer + page);
    return pages;
}

} // namespace

void runCxePlayer(CxeMachine& machine, const std::string& fileName, const Editor& editor,
                  const PlayerHooks& hooks) {
    for (;;) {
        // Drawn before the interpreter runs, so a frame shows the state the previous pass left.
        // The pass that ends the music is not drawn any more.
        drawCxeDisplay(machine, fileName, editor.store.sampleNames);
        hooks.waitRetrace(1);
        kit::copyTextPage(WorkPage, ShownPage);
        if (!hooks.readKey().empty() || hooks.closeRequested()) break;
        if (CxeRunPass(machine) == CxeStep::End) break;
    }
    // Reached by a key, a close request and the end of the music alike, so no voice sounds on or
    // stays turned down.
    for (int voice = 1; voice <= PlayerVoices; ++voice) {
        machine.sound.stopVoice(voice);
        machine.sound.setVoiceVolume(voice, FullVolume);
    }
}

StoreResult PlayCxe(Editor& editor, const std::string& fileName, const PlayerHooks& hooks) {
    const StoreResult fileNotFound{StoreOutcome::Fatal, FileNotFoundText};
    StopPlayback(editor.playback);
    const CxePagesOut pages = bytecodeLayers();
    if (std::find(pages.begin(), pages.end(), nullptr) != pages.end()) {
        // The empty text below makes the shell print the kit's own message, so the status has to
        // be set here.
        kit::setStatus(kit::Status::BadLayer);
        return {StoreOutcome::Fatal, ""};
    }
    if (!kit::fileExists(fileName)) return fileNotFound;
    CxeContents contents;
    const StoreOutcome read = readCxeFile(fileName, contents);
    if (read == StoreOutcome::FileNotFound) return fileNotFound;
    if (read != StoreOutcome::Done) {
        // Not fatal: the message opens as a dialog and the default result lets the editor go on.
        editor.shell.dialogState = InvalidFileMessage;
        return {};
    }
    fillCxeStore(contents.bytecode, pages);
    const auto& names = contents.sampleNames;
    // Only the file's own samples are loaded; slots it leaves empty keep the project's.
    const auto fileSamples = std::make_unique<TrackStore>();
    fileSamples->sampleNames = names;
    // A failure here comes after the layers were filled but before the project's names change, so
    // the project keeps its old names.
    if (const StoreResult loaded = LoadProjectSamples(*fileSamples); !loaded.done())
        return {StoreOutcome::Fatal, loaded.fatalText};
    for (int slot = 0; slot < SampleSlots; ++slot)
        if (!names[size_t(slot)].empty())
            editor.store.sampleNames[size_t(slot)] = names[size_t(slot)];

    CxeMachine machine;
    for (int page = 0; page < CxePages; ++page)
        machine.store.pages[size_t(page)] = pages[size_t(page)];
    machine.sound = editor.playback.sound;
    machine.pitchTable = editor.pitchTable;
    runCxePlayer(machine, fileName, editor, hooks);
    return {};
}

} // namespace music

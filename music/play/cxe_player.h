// The stand-alone CXE player: loads a CXE file into layers 20..22 and plays it on its own
// screen until the music ends or a key is pressed.
#pragma once

#include <string>

#include "kit/kit.h"
#include "music/cxe/cxe_machine.h"
#include "music/store/store_result.h"

namespace music {

struct Editor;

constexpr int CxeFirstLayer = 20;
constexpr char FileNotFoundText[] = "File not found or bad format";

// The pass clock and the keyboard; tests step them without a display.
struct PlayerHooks {
    void (*waitRetrace)(int count) = kit::waitRetrace;
    std::string (*readKey)() = kit::readKey;
    bool (*closeRequested)() = kit::closeRequested; // the window's close button ends the play
};

// Stops the editor's playback, then plays the CXE file named (a DOS path). A missing file or
// a sample that cannot be loaded returns Fatal with the text the fatal path prints (empty for
// the kit's own text), for the shell to end the program with; a file with the wrong magic or
// shorter than 201 bytes opens InvalidFileMessage and plays nothing. The file's sample names
// replace the project's and stay so.
StoreResult PlayCxe(Editor& editor, const std::string& fileName, const PlayerHooks& hooks = {});

// The pass loop over loaded bytecode (layers 20..22 in the player). Each pass draws the
// display on the work page, waits for the retrace, shows the page, ends on a key (or the
// window's close button), then runs
// one pass of the interpreter. Afterwards voices 1..17 are silenced at full volume.
void runCxePlayer(CxeMachine& machine, const std::string& fileName, const Editor& editor,
                  const PlayerHooks& hooks);

} // namespace music

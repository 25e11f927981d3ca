/*
 * Takes the editor from the command line to its pass loop and out again. The kit comes up first,
 * then optional sound, the tables, graphics and title screen, and after those the level data and
 * what is derived from it. A failed kit, title or load step ends the run with 1, while failed
 * sound only leaves the editor silent.
 */
#include "level/shell/startup.h"

#include <cstdio>

#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/data/fatal_error.h"
#include "level/data/level_loading.h"
#include "level/data/level_music.h"
#include "level/palette/blend_table.h"
#include "level/shell/angle_tables.h"
#include "level/shell/command_line.h"
#include "level/shell/desktop_window.h"
#include "level/shell/leave.h"
#include "level/shell/pass.h"
#include "level/shell/recovery.h"
#include "level/shell/tile_set_render.h"
#include "level/shell/title_screen.h"
#include "level/shell/zoneedit.h"
#include "music/cxe/pitch_table.h"
#include "music/sound_ini/sound_settings.h"

namespace level {

bool openKit() {
    showProgramIdentity();
    if (kit::init(EditorLayers, EditorSoundSlots, 0) != 0) return fatalError("");
    if (kit::allocBaseLayer(FrameLayer) != 0) return fatalError("");
    kit::createBlendMap(GlowBlendMap, 128, 137);
    if (!kit::mouseDetected()) return fatalError(MouseRequired);
    return true;
}

void installSound(Editor& editor) {
    // The editor runs without sound when the settings are missing, switched off or refused
    // by the card, as when the card fails to install.
    const music::SoundSettingsResult settings = music::ReadSoundSettings("SOUND.INI");
    // Both early returns leave soundPresent and the pitch table untouched.
    if (!settings.ok) return;
    if (kit::installSound(true, kit::Voices, kit::MixRate, settings.port, settings.irq,
                          settings.dma) != 0)
        return;
    // Set only once the card is installed, together with the pitch table the music needs.
    editor.data.music.soundPresent = true;
    editor.data.pitchTable = music::buildPitchTable();
}

void fillTables(Editor& editor) {
    fillAngleTables(editor.data.cosTable, editor.data.sinTable);
}

void enterGraphics(Editor& editor) {
    // The factor 1000 keeps fractions of a second in the seed; a whole day, 86,400,000, still fits
    // 32 bits.
    editor.random.seed(static_cast<uint32_t>(kit::timeOfDay() * 1000));
    kit::setVideoMode(kit::VideoMode::Graphics);
}

int run(const std::vector<std::string>& arguments, const std::string& startNotice) {
    const CommandLine commandLine = readCommandLine(arguments);
    if (commandLine == CommandLine::Help) {
        std::printf("%s", CommandLineHelp);
        return 0;
    }
    Editor* editorStorage = new Editor(); // large: lives for the whole run
    Editor& editor = *editorStorage;
    startRecovery();
    if (!openKit()) return 1;
    if (commandLine == CommandLine::WithSound) installSound(editor);
    fillTables(editor);
    enterGraphics(editor);
    if (!runTitleScreen(editor)) return 1;
    if (!loadStartupData(editor.data)) return 1;
    if (!startNotice.empty()) showStartNotice(editor, startNotice);
    // Comes after the normal load because an accepted copy replaces that data. Declining it
    // returns true; false means the copy failed to load.
    if (!offerRecovery(editor)) return 1;
    // The tile set, music and blend table wait until the recovery offer is settled, or they would
    // belong to data since replaced.
    renderTileSet(editor.data);
    if (!loadLevelMusic(editor.data)) return 1;
    computeBlendTable(editor.data);

    Shell shell;
    // "FPS: 0" until the first whole second has been counted.
    shell.frameRate.nextUpdate = kit::timeOfDay() + 1;
    while (!shell.leaving) runPass(editor, shell);
    leaveEditor(editor, shell.leaveWarning);
}

} // namespace level

#include "level/shell/master_load.h"

#include <string>

#include "level/data/level_loading.h"
#include "level/data/level_music.h"
#include "level/data/load_snapshot.h"
#include "level/data/master_choices.h"
#include "level/data/world.h"
#include "level/palette/blend_table.h"
#include "level/shell/keep_running.h"
#include "level/shell/tile_set_render.h"

namespace level {

namespace {

// Runs the file part of a load; on a failure everything it changed is put back and the
// message shown. True when it went through.
template <typename Load> bool loadOrTakeBack(Editor& editor, Load&& load) {
    const LoadSnapshot snapshot = takeLoadSnapshot(editor.data);
    const std::string failure = keepRunning(load);
    if (failure.empty()) return true;
    restoreLoadSnapshot(editor.data, snapshot);
    startNotice(editor.notice, failure);
    return false;
}

bool readRoomFiles(LevelData& data) {
    if (!loadDemoVariables(data) || !findLevelSector(data)) return false;
    EditorState& state = data.editorState;
    const int world = state.currentWorld;
    loadLevel(data, selectedSector(state, world).x, selectedSector(state, world).y);
    state.chosenBackground = static_cast<int16_t>(pictureNumber(data.settings.backgroundDigits));
    state.chosenTileSet = static_cast<int16_t>(pictureNumber(data.settings.tileSetDigits));
    state.chosenMusic = static_cast<int16_t>(musicChoice(data.settings.musicName));
    return loadBackground(data) && loadTileSet(data);
}

void finishRoomLoad(Editor& editor) {
    LevelData& data = editor.data;
    renderTileSet(data);
    const std::string musicFailure = loadLevelMusicOf(data);
    if (!musicFailure.empty()) startNotice(editor.notice, musicFailure);
    computeBlendTable(data);
    // Everything the level is made of now matches the disk, unless a failed save left the
    // planes in memory ahead of it.
    data.unsavedChanges = data.planesUnsaved;
}

// The chosen number into the two digits and the picture loaded. True when it was loaded.
bool loadChosenPicture(Editor& editor, int16_t EditorState::*chosen,
                       PictureDigits LevelSettings::*digits, bool (*loadPicture)(LevelData&)) {
    LevelData& data = editor.data;
    const int number = data.editorState.*chosen;
    // A number outside the list (a damaged settings file) loads nothing until an arrow
    // brings it back into range.
    if (number < 0 || number >= PictureChoices) return false;
    const LevelSettings before = data.settings;
    const auto load = [&] {
        setPictureNumber(data.settings.*digits, number);
        return loadPicture(data);
    };
    if (!loadOrTakeBack(editor, load)) return false;
    if (data.settings != before) markChanged(data);
    return true;
}

} // namespace

std::string loadLevelMusicOf(LevelData& data) {
    if (musicChoice(data.settings.musicName) == NoMusicChoice) {
        if (data.music.soundPresent) stopMusic(data.music);
        return "";
    }
    return loadMusic(data.music, data.settings.musicName, data.pitchTable);
}

void loadRoomData(Editor& editor) {
    if (loadOrTakeBack(editor, [&] { return readRoomFiles(editor.data); })) finishRoomLoad(editor);
}

void loadEverything(Editor& editor) {
    LevelData& data = editor.data;
    const int world = data.editorState.highlightedWorld;
    // The list has five rows; a highlighted row read from a damaged settings file names none.
    if (!isWorld(world)) return;
    const auto load = [&] { return loadWorld(data, worldLetter(world)) && readRoomFiles(data); };
    if (loadOrTakeBack(editor, load)) finishRoomLoad(editor);
}

void loadChosenBackground(Editor& editor) {
    if (loadChosenPicture(editor, &EditorState::chosenBackground, &LevelSettings::backgroundDigits,
                          loadBackground))
        computeBlendTable(editor.data);
}

void loadChosenTileSet(Editor& editor) {
    if (!loadChosenPicture(editor, &EditorState::chosenTileSet, &LevelSettings::tileSetDigits,
                           loadTileSet))
        return;
    renderTileSet(editor.data);
    computeBlendTable(editor.data);
}

void loadChosenMusic(Editor& editor) {
    LevelData& data = editor.data;
    const int choice = data.editorState.chosenMusic;
    // No character is chosen until an arrow has picked one.
    if (choice < 0 || choice >= MusicChoices) return;
    const int character = musicCharacter(choice);
    const int16_t before = data.settings.musicName;
    const bool wasPlaying = data.music.on;
    data.settings.musicName = static_cast<int16_t>(character);
    const std::string failure = loadLevelMusicOf(data);
    if (failure.empty()) {
        if (before != character) markChanged(data);
        return;
    }
    // As with a picture that cannot be loaded, the level keeps its own music: a level saved
    // with a character whose file is missing could not be started with sound. The failed
    // load has already cleared the old piece, so it is loaded again, from its start.
    startNotice(editor.notice, failure);
    data.settings.musicName = before;
    if (loadLevelMusicOf(data).empty() && !wasPlaying) stopMusic(data.music);
}

} // namespace level

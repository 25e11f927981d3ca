// What ZONEEDIT.INI's words mean: a file the reader accepts (the input, with the mode, the
// world and the selected sectors brought into range) is taken as start-up takes it: its world
// and the level at its selected sector with their pictures, then the editor works for a few
// passes in the file's mode. No accepted file may crash the editor, and the words the editor
// holds afterwards are a file its reader accepts and reads back as they are.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fuzz/level_editor_fuzz.h"
#include "level/data/level_loading.h"
#include "level/data/settings_file.h"
#include "level/data/world.h"
#include "level/palette/blend_table.h"
#include "level/shell/tile_set_render.h"

namespace {

constexpr int Passes = 4;

// The file's index words, which the reader refuses out of range: the mode, the current world
// and each world's selected sector.
constexpr int ModeWord = 0;
constexpr int WorldWord = 3;
constexpr int firstSectorWord(int world) {
    return 4 + 2 * world;
}

void setWord(std::array<uint8_t, level::SettingsFileBytes>& file, int word, int value) {
    file[size_t(2 * word)] = static_cast<uint8_t>(value);
    file[size_t(2 * word + 1)] = 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InputBytes input{data, size};
    std::array<uint8_t, level::SettingsFileBytes> file{};
    for (uint8_t& byte : file) byte = input.byte();
    setWord(file, ModeWord, file[2 * ModeWord] % level::ModeCount);
    setWord(file, WorldWord, file[2 * WorldWord] % level::WorldCount);
    for (int world = 0; world < level::WorldCount; ++world) {
        for (const int word : {firstSectorWord(world), firstSectorWord(world) + 1})
            setWord(file, word, file[size_t(2 * word)] % level::SectorsPerWorldSide);
    }

    level::Editor& editor = fuzz::freshEditor();
    level::LevelData& level = editor.data;
    if (!level::decodeEditorSettings(file.data(), file.size(), level.editorState))
        __builtin_trap(); // every index word is in range
    const int world = level.editorState.currentWorld;
    if (!level::loadWorld(level, level::worldLetter(world))) return 0;
    level::loadLevel(level, level::selectedSector(level.editorState, world).x,
                     level::selectedSector(level.editorState, world).y);
    if (!level::loadBackground(level) || !level::loadTileSet(level)) return 0;
    level::renderTileSet(level);
    level::computeBlendTable(level);
    fuzz::runPasses(editor, level::modeIndex(level.editorState.mode), input, Passes);
    if (fuzz::fatalSeen) return 0;

    const auto held = level::encodeEditorSettings(level.editorState);
    level::EditorState again{};
    if (!level::decodeEditorSettings(held.data(), held.size(), again) ||
        level::encodeEditorSettings(again) != held)
        __builtin_trap();
    return 0;
}

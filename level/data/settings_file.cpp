#include "level/data/settings_file.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "level/data/fatal_error.h"
#include "level/data/level_data.h"
#include "level/data/master_choices.h"
#include "level/data/tile_map.h"
#include "level/data/world.h"

namespace level {

namespace {

// Words that later steps use as table indexes; values outside their range mean the file
// was damaged.
bool indexWordsValid(const EditorState& state) {
    if (!isMode(state[CurrentMode])) return false;
    if (!isWorld(state[CurrentWorld])) return false;
    for (int world = 0; world < WorldCount; ++world) {
        if (!isSector(state[selectedSectorX(world)], state[selectedSectorY(world)])) return false;
    }
    return true;
}

void hold(EditorState& state, int word, int low, int high) {
    state[word] = static_cast<int16_t>(std::clamp<int>(state[word], low, high));
}

// Words the editor takes as values: a file from elsewhere or a damaged one cannot bring codes,
// objects or choices outside their ranges into the editor (and from there into a world).
// A flag is 0 or 1 as it was read: shown when not 0.
void holdValueWords(EditorState& state) {
    hold(state, HighlightedWorld, 0, WorldCount - 1);
    for (int flag : {GridShown, ScrollPadShown, ObjectPanelShown, TilePanelShown, LayerPanelShown,
                     BgPanelShown})
        state[flag] = state[flag] != 0 ? 1 : 0;
    hold(state, CurrentObject, 0, 255);
    hold(state, CurrentCell, CellCodeFirst, CellCodeLast);
    // 1 is the tile set, anything else the background.
    state[EditedPicture] = state[EditedPicture] == 1 ? 1 : 0;
    hold(state, SelectedTranslucent, 0, TranslucentColours - 1);
    // The demo mode 8 shows for the word.
    state[CurrentDemo] = static_cast<int16_t>(state[CurrentDemo] & (Demos - 1));
    hold(state, ChosenBackground, 0, PictureChoices - 1);
    hold(state, ChosenTileSet, 0, PictureChoices - 1);
    hold(state, ChosenMusic, NoMusicChoice, MusicChoices - 1);
}

} // namespace

bool decodeEditorSettings(const uint8_t* bytes, size_t size, EditorState& state) {
    if (size != static_cast<size_t>(SettingsFileBytes)) return false;
    EditorState decoded = state;
    for (int i = 0; i < PersistentEditorStateWords; ++i) {
        decoded[i] = static_cast<int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
    if (!indexWordsValid(decoded)) return false;
    holdValueWords(decoded);
    state = decoded;
    return true;
}

std::array<uint8_t, SettingsFileBytes> encodeEditorSettings(const EditorState& state) {
    std::array<uint8_t, SettingsFileBytes> bytes{};
    for (int i = 0; i < PersistentEditorStateWords; ++i) {
        const auto word = static_cast<uint16_t>(state[i]);
        bytes[2 * i] = static_cast<uint8_t>(word & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(word >> 8);
    }
    return bytes;
}

bool readSettingsFile(EditorState& state) {
    std::vector<uint8_t> bytes;
    // One byte more than a valid file is read, enough to see that it is too long.
    const bool read = kit::readFile(SettingsFile, SettingsFileBytes, bytes) == 0;
    // As the editor always did: a missing settings file is created, empty. One that exists
    // but cannot be read is left as it is.
    if (!read && !kit::fileExists(SettingsFile)) kit::writeFile(SettingsFile, nullptr, 0);
    if (!read || !decodeEditorSettings(bytes.data(), bytes.size(), state)) {
        return fatalError(SettingsFileCorrupt);
    }
    return true;
}

bool writeSettingsFile(const EditorState& state) {
    const auto bytes = encodeEditorSettings(state);
    if (kit::writeFile(SettingsFile, bytes.data(), bytes.size()) != 0) {
        return fatalError("Unable to write file: " + std::string(SettingsFile));
    }
    return true;
}

} // namespace level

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

constexpr int SettingsWords = SettingsFileBytes / 2;
using SettingsWordsArray = std::array<int16_t, SettingsWords>;

// Every field with its word of the file: the one list both directions of the codec walk.
// Words 26..39 are the background's picture settings and 40..53 the tile set's, in the
// order of PictureSettings; 1, 2 and 54..56 the words kept as they were read.
template <typename State, typename Visit> void eachWord(State& state, Visit&& visit) {
    visit(0, state.mode);
    visit(1, state.unusedWords[0]);
    visit(2, state.unusedWords[1]);
    visit(3, state.currentWorld);
    for (int world = 0; world < WorldCount; ++world) {
        visit(4 + 2 * world, selectedSector(state, world).x);
        visit(5 + 2 * world, selectedSector(state, world).y);
    }
    visit(14, state.highlightedWorld);
    visit(15, state.gridShown);
    visit(16, state.scrollPadShown);
    visit(17, state.scrollX);
    visit(18, state.scrollY);
    visit(19, state.objectPanelShown);
    visit(20, state.currentObject);
    visit(21, state.tilePanelShown);
    visit(22, state.currentCell);
    visit(23, state.layerPanelShown);
    visit(24, state.bgPanelShown);
    visit(25, state.editedPicture);
    for (int picture = 0; picture < EditedPictures; ++picture) {
        auto& p = state.pictures[static_cast<size_t>(picture)];
        int word = 26 + 14 * picture;
        for (auto* field : {&p.currentColour, &p.pasteMode, &p.tool, &p.size, &p.zoom,
                            &p.previousZoom, &p.extentX, &p.extentY, &p.originX, &p.originY,
                            &p.selectionX1, &p.selectionY1, &p.selectionX2, &p.selectionY2})
            visit(word++, *field);
    }
    visit(54, state.unusedWords[2]);
    visit(55, state.unusedWords[3]);
    visit(56, state.unusedWords[4]);
    visit(57, state.selectedTranslucent);
    visit(58, state.currentDemo);
    visit(59, state.previewX);
    visit(60, state.previewY);
    visit(61, state.chosenBackground);
    visit(62, state.chosenTileSet);
    visit(63, state.chosenMusic);
}

// Words that later steps use as table indexes (the mode, the current world, the selected
// sectors); values outside their range mean the file was damaged.
bool indexWordsValid(const SettingsWordsArray& words) {
    if (!isMode(words[0]) || !isWorld(words[3])) return false;
    for (int world = 0; world < WorldCount; ++world) {
        if (!isSector(words[static_cast<size_t>(4 + 2 * world)],
                      words[static_cast<size_t>(5 + 2 * world)]))
            return false;
    }
    return true;
}

void fromWord(int16_t word, int16_t& field) {
    field = word;
}
// A flag is shown when its word is not 0.
void fromWord(int16_t word, bool& field) {
    field = word != 0;
}
void fromWord(int16_t word, EditorMode& field) {
    field = modeAt(word);
}
// 1 is the tile set, anything else the background.
void fromWord(int16_t word, EditedPicture& field) {
    field = word == 1 ? EditedPicture::TileSet : EditedPicture::Background;
}

int16_t toWord(int16_t field) {
    return field;
}
int16_t toWord(bool field) {
    return field ? 1 : 0;
}
int16_t toWord(EditorMode field) {
    return static_cast<int16_t>(modeIndex(field));
}
int16_t toWord(EditedPicture field) {
    return field == EditedPicture::TileSet ? 1 : 0;
}

void hold(int16_t& field, int low, int high) {
    field = static_cast<int16_t>(std::clamp<int>(field, low, high));
}

// Words the editor takes as values: a file from elsewhere or a damaged one cannot bring codes,
// objects or choices outside their ranges into the editor (and from there into a world).
void holdValues(EditorState& state) {
    hold(state.highlightedWorld, 0, WorldCount - 1);
    hold(state.currentObject, 0, 255);
    hold(state.currentCell, CellCodeFirst, CellCodeLast);
    hold(state.selectedTranslucent, 0, TranslucentColours - 1);
    // The demo the demo mode shows for the word.
    state.currentDemo = static_cast<int16_t>(state.currentDemo & (Demos - 1));
    hold(state.chosenBackground, 0, PictureChoices - 1);
    hold(state.chosenTileSet, 0, PictureChoices - 1);
    hold(state.chosenMusic, NoMusicChoice, MusicChoices - 1);
}

} // namespace

bool decodeEditorSettings(const uint8_t* bytes, size_t size, EditorState& state) {
    if (size != static_cast<size_t>(SettingsFileBytes)) return false;
    SettingsWordsArray words{};
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    if (!indexWordsValid(words)) return false;
    EditorState decoded;
    eachWord(decoded,
             [&](int word, auto& field) { fromWord(words[static_cast<size_t>(word)], field); });
    holdValues(decoded);
    state = decoded;
    return true;
}

std::array<uint8_t, SettingsFileBytes> encodeEditorSettings(const EditorState& state) {
    std::array<uint8_t, SettingsFileBytes> bytes{};
    eachWord(state, [&](int word, const auto& field) {
        const auto value = static_cast<uint16_t>(toWord(field));
        bytes[static_cast<size_t>(2 * word)] = static_cast<uint8_t>(value & 0xFF);
        bytes[static_cast<size_t>(2 * word + 1)] = static_cast<uint8_t>(value >> 8);
    });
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

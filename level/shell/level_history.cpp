#include "level/shell/level_history.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "kit/kit.h"
#include "level/controls/editor.h"
#include "level/data/editor_state.h"
#include "level/data/level_settings_codec.h"
#include "level/palette/blend_table.h"
#include "level/shell/master_load.h"
#include "level/shell/tile_set_render.h"

namespace level {

namespace {

constexpr uint8_t CtrlY = 25;
constexpr uint8_t CtrlZ = 26;

// The values the effects change as they run: a save takes them as they stand, and no user
// action changes them, so they are no part of a step. Copies them from `from` into `to`.
void takeRunningValues(LevelSettings& to, const LevelSettings& from) {
    to.backgroundScroll.position = from.backgroundScroll.position;
    for (auto fade : {&Fade::step, &Fade::phase}) {
        to.tileFade.*fade = from.tileFade.*fade;
        to.backgroundFade.*fade = from.backgroundFade.*fade;
    }
    to.secondLayer.driftX = from.secondLayer.driftX;
    to.secondLayer.driftY = from.secondLayer.driftY;
}

// The snapshot's parts, in order.
enum Part {
    SettingsPart,
    TextPart,
    CellsPart,
    ObjectsPart,
    DemoPart,
    PalettePart,
    BackgroundPart,
    TileSetPart,
    PartCount
};
constexpr size_t PartBytes[PartCount] = {
    sizeof(LevelSettingsWordArray), 1 + LevelTextLength, sizeof(TileMap), sizeof(ObjectMap),
    sizeof(DemoVariables),          sizeof(Palette),     kit::LayerSize,  kit::LayerSize};

constexpr size_t partStart(int part) {
    size_t at = 0;
    for (int p = 0; p < part; ++p) at += PartBytes[p];
    return at;
}
constexpr size_t SnapshotBytes = partStart(PartCount);

uint8_t* partOf(std::vector<uint8_t>& snapshot, Part part) {
    return snapshot.data() + partStart(part);
}
const uint8_t* partOf(const std::vector<uint8_t>& snapshot, Part part) {
    return snapshot.data() + partStart(part);
}
bool partDiffers(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, Part part) {
    return std::memcmp(partOf(a, part), partOf(b, part), PartBytes[part]) != 0;
}

// What a settings word (numbered as level_settings_codec.h does) is to the designer, for the
// notice: each name holds from its first word to the next name's.
std::string settingsWordName(int word) {
    // Each translucent colour's three words: its opacity, then its range.
    constexpr int FirstTranslucentWord = 46;
    constexpr int UnusedWords = LevelSettingsWords - 2;
    if (word >= FirstTranslucentWord && word < UnusedWords)
        return (word - FirstTranslucentWord) % 3 == 0 ? "opacity" : "translucent range";
    struct Group {
        int firstWord;
        const char* name;
    };
    constexpr Group Groups[] = {{0, "level size"},
                                {4, "background number"},
                                {6, "tile set number"},
                                {8, "music"},
                                {9, "background scroll"},
                                {13, "tiles over objects"},
                                {14, "tile fade"},
                                {16, "background fade"},
                                {23, "tile fade"},
                                {28, "background rotation"},
                                {32, "tile rotation"},
                                {36, "second layer"},
                                {37, "depth"},
                                {38, "repeat"},
                                {40, "drift"},
                                {UnusedWords, "settings"}};
    const char* name = Groups[0].name;
    for (const Group& g : Groups)
        if (word >= g.firstWord) name = g.name;
    return name;
}

std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The step between two snapshots in a few words: the first part it changed, counted.
std::string stepName(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
    if (partDiffers(before, after, CellsPart)) {
        TileMap a, b;
        std::memcpy(&a, partOf(before, CellsPart), sizeof a);
        std::memcpy(&b, partOf(after, CellsPart), sizeof b);
        int cells = 0;
        for (size_t i = 0; i < a.cells.size(); ++i) cells += a.cells[i] != b.cells[i];
        return counted(cells, "cell", "cells");
    }
    if (partDiffers(before, after, ObjectsPart)) {
        const uint8_t* a = partOf(before, ObjectsPart);
        const uint8_t* b = partOf(after, ObjectsPart);
        int objects = 0;
        for (size_t i = 0; i < PartBytes[ObjectsPart]; ++i) objects += a[i] != b[i];
        return counted(objects, "object", "objects");
    }
    if (partDiffers(before, after, SettingsPart)) {
        LevelSettingsWordArray a, b;
        std::memcpy(&a, partOf(before, SettingsPart), sizeof a);
        std::memcpy(&b, partOf(after, SettingsPart), sizeof b);
        for (int word = 0; word < LevelSettingsWords; ++word)
            if (a[static_cast<size_t>(word)] != b[static_cast<size_t>(word)])
                return settingsWordName(word);
    }
    if (partDiffers(before, after, TextPart)) return "level text";
    if (partDiffers(before, after, DemoPart)) return "demo variables";
    if (partDiffers(before, after, BackgroundPart)) return "background picture";
    if (partDiffers(before, after, TileSetPart)) return "tile set picture";
    if (partDiffers(before, after, PalettePart)) return "colours";
    return "level";
}

// The snapshot into the level; what follows from a changed part is brought in line with it.
void putBack(Editor& editor, const std::vector<uint8_t>& snapshot,
             const std::vector<uint8_t>& was) {
    LevelData& data = editor.data;
    LevelSettingsWordArray words;
    std::memcpy(&words, partOf(snapshot, SettingsPart), sizeof words);
    LevelSettings settings = settingsFromWords(words);
    takeRunningValues(settings, data.settings);
    const bool musicChanged = settings.musicName != data.settings.musicName;
    data.settings = settings;
    const uint8_t* text = partOf(snapshot, TextPart);
    data.text.assign(reinterpret_cast<const char*>(text + 1),
                     std::min<size_t>(text[0], LevelTextLength));
    std::memcpy(&data.tileMap, partOf(snapshot, CellsPart), sizeof data.tileMap);
    std::memcpy(&data.objectMap, partOf(snapshot, ObjectsPart), sizeof data.objectMap);
    std::memcpy(&data.demoVariables, partOf(snapshot, DemoPart), sizeof data.demoVariables);
    std::memcpy(&data.basePalette, partOf(snapshot, PalettePart), sizeof data.basePalette);
    std::memcpy(kit::mapLayer(BackgroundLayer), partOf(snapshot, BackgroundPart), kit::LayerSize);
    std::memcpy(kit::mapLayer(TileSetLayer), partOf(snapshot, TileSetPart), kit::LayerSize);
    if (partDiffers(snapshot, was, PalettePart)) copyBaseToWork(data);
    if (partDiffers(snapshot, was, PalettePart) || partDiffers(snapshot, was, SettingsPart))
        computeBlendTable(data);
    // The map draws the tile set's images, cut from the picture when the picture editor is
    // left; outside it a changed picture is cut at once.
    if (partDiffers(snapshot, was, TileSetPart) &&
        data.editorState.mode != EditorMode::PictureEditor)
        renderTileSet(data);
    if (musicChanged) {
        const std::string failure = loadLevelMusicOf(data);
        if (!failure.empty()) startNotice(editor.notice, failure);
    }
    data.unsavedChanges = !kit::history::atSaved(editor.history.steps);
}

bool inputGoesOn(const Editor& editor) {
    const InputState& input = editor.input;
    // A key still down (its release not yet seen) keeps a held key's repeats in one step.
    const uint8_t scan = kit::lastScanCode();
    return !input.key.empty() || input.left != ButtonUp || input.right != ButtonUp ||
           (scan != 0 && scan < 0x80);
}

kit::history::ActionState actionState(Editor& editor) {
    return {editor.data.levelsLoaded, editor.data.unsavedChanges,
            [&editor](std::vector<uint8_t>& snapshot) { takeLevelSnapshot(editor.data, snapshot); },
            stepName};
}

bool walk(Editor& editor, bool forward) {
    kit::history::ActionHistory& history = editor.history;
    const std::vector<uint8_t> was = history.steps.current;
    const std::string what =
        forward ? kit::history::redoStep(history.steps) : kit::history::undoStep(history.steps);
    if (what.empty()) return false;
    putBack(editor, history.steps.current, was);
    startNotice(editor.notice, (forward ? "Redo: " : "Undo: ") + what);
    // What the level made of the snapshot (cells a new tile set's images ask to be written
    // otherwise) stands as the history's state, not as a step of its own.
    takeLevelSnapshot(editor.data, history.steps.current);
    return true;
}

} // namespace

void takeLevelSnapshot(const LevelData& data, std::vector<uint8_t>& snapshot) {
    snapshot.resize(SnapshotBytes);
    LevelSettings settings = data.settings;
    takeRunningValues(settings, LevelSettings{});
    const LevelSettingsWordArray words = settingsWords(settings);
    std::memcpy(partOf(snapshot, SettingsPart), &words, sizeof words);
    uint8_t* text = partOf(snapshot, TextPart);
    const size_t length = std::min<size_t>(data.text.size(), LevelTextLength);
    std::memset(text, 0, PartBytes[TextPart]);
    text[0] = static_cast<uint8_t>(length);
    std::memcpy(text + 1, data.text.data(), length);
    std::memcpy(partOf(snapshot, CellsPart), &data.tileMap, sizeof data.tileMap);
    std::memcpy(partOf(snapshot, ObjectsPart), &data.objectMap, sizeof data.objectMap);
    std::memcpy(partOf(snapshot, DemoPart), &data.demoVariables, sizeof data.demoVariables);
    std::memcpy(partOf(snapshot, PalettePart), &data.basePalette, sizeof data.basePalette);
    std::memcpy(partOf(snapshot, BackgroundPart), kit::mapLayer(BackgroundLayer), kit::LayerSize);
    std::memcpy(partOf(snapshot, TileSetPart), kit::mapLayer(TileSetLayer), kit::LayerSize);
}

void followLevelHistory(Editor& editor) {
    kit::history::followActions(editor.history, inputGoesOn(editor), actionState(editor));
}

bool levelHistoryKeys(Editor& editor) {
    std::string& key = editor.input.key;
    if (key.size() != 1) return false;
    const auto code = static_cast<uint8_t>(key[0]);
    if (code != CtrlZ && code != CtrlY) return false;
    // Ctrl+Shift+Z: Shift held as the key went down.
    const bool shifted = (kit::keyFlags417() & 3) != 0;
    key.clear();
    // An edit whose keys are still held is a step first, so that Ctrl+Z takes back that edit.
    if (editor.history.actionRunning) kit::history::endAction(editor.history, actionState(editor));
    if (code == CtrlZ && !shifted)
        undoLevelStep(editor);
    else
        redoLevelStep(editor);
    return true;
}

bool undoLevelStep(Editor& editor) {
    return walk(editor, false);
}

bool redoLevelStep(Editor& editor) {
    return walk(editor, true);
}

} // namespace level

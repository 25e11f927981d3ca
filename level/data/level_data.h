// Everything the level editor keeps in memory between passes: the editor state, the current
// level, the palettes, the demo variables, the interface images, work buffers and the derived
// tables. One LevelData lives for the whole run (it is large: keep it static or on the heap).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "level/data/editor_state.h"
#include "level/data/level_music.h"
#include "level/data/level_settings.h"
#include "level/data/map_editing.h"
#include "level/data/palette.h"
#include "level/data/picture_editing.h"
#include "level/data/tile_map.h"
#include "music/cxe/pitch_table.h"

namespace level {

// Kit layers of the level editor.
constexpr int InterfacePageLayer = 1; // pages A..D in layers 1..4; the title page uses layer 1
constexpr int InterfacePages = 4;
constexpr int SaveDataLayer = 5;
constexpr int MapPlaneLayer = 6; // planes 0..4 of the current world in layers 6..10
constexpr int MapPlanes = 5;
constexpr int BackgroundLayer = 11;
constexpr int TileSetLayer = 12;
constexpr int MusicLayer = 14; // layers 14..16 hold the music file's bytes
constexpr int MusicLayers = 3;
constexpr int BackgroundUndoLayer = 17;
constexpr int TileSetUndoLayer = 18;
constexpr int EditorLayers = 18;

constexpr int interfacePageLayer(char page) {
    return InterfacePageLayer + (page - 'A');
}

// Kit block buffers: two header words (width x 8, height), then the pixels row by row.
constexpr int blockBytes(int width, int height) {
    return 4 + width * height;
}
template <int Width, int Height> using Block = std::array<uint8_t, blockBytes(Width, Height)>;
using SpriteBlock = Block<16, 16>; // also holds a 32 x 8 image
using IconBlock = Block<8, 8>;
using ScreenBlock = Block<320, 200>;

// The tile set cut into images: tile image n (1..216) is at index n - 1.
constexpr int TileImageCount = 216;
using TileImages = std::array<SpriteBlock, TileImageCount>;
constexpr int SmallTileImageCount = 16; // 8 x 8, drawn by the object view
using SmallTileImages = std::array<IconBlock, SmallTileImageCount>;

constexpr int ButtonSpriteCount = 48;
constexpr int SmallIconCount = 19; // images 1..18; 0 stands for nothing
constexpr int ArrowIconCount = 8;  // left, up, right, down, each normal then pressed

constexpr int LevelTextLength = 36; // characters of codes 32..255

constexpr int Demos = 4;
constexpr int DemoValues = 18;
using DemoVariables = std::array<std::array<int16_t, DemoValues>, Demos>;

// Worlds 0..3 have a 16 x 16 overview of SmallIcons numbers drawn behind the mode-0 map.
constexpr int OverviewWorlds = 4;
constexpr int OverviewSide = 16;
using WorldOverview = std::array<std::array<uint8_t, OverviewSide>, OverviewSide>; // [y][x]

constexpr int AngleEntries = 360;

struct LevelData {
    EditorState editorState{};

    // The current level.
    LevelSettings settings{};
    std::string text; // LevelText, at most LevelTextLength characters
    TileMap tileMap{};
    ObjectMap objectMap{};
    TileImages tileImages{};
    SmallTileImages smallTileImages{};

    MapEditing mapEditing{}; // clipboard, selection and drag of the tile modes

    Palette basePalette{}; // colours as designed
    Palette workPalette{}; // colours as shown; sent to the display every pass

    LevelMusic music;

    DemoVariables demoVariables{};
    std::array<WorldOverview, OverviewWorlds> worldOverviews{};

    // Interface images, cut once at start-up.
    SpriteBlock pointerSprite{};
    std::array<SpriteBlock, ButtonSpriteCount> buttonSprites{};
    std::array<IconBlock, SmallIconCount> smallIcons{};
    std::array<IconBlock, ArrowIconCount> arrowIcons{};

    // Work buffers of the picture editor and the modes.
    PictureEditing pictureEditing{};
    ScreenBlock zoomBuffer{};
    ScreenBlock pictureClipboard{};
    std::array<uint8_t, 3> colourClipboard{}; // R, G, B
    std::array<uint8_t, 4 + 1024> scratchBlock{};
    IconBlock smallScratchBlock{};

    // Derived tables.
    std::array<int16_t, 8 * 256> blendTable{}; // entry k * 256 + d; 0 means keep colour d
    music::PitchTableType pitchTable{};
    std::array<int32_t, AngleEntries> cosTable{};
    std::array<int32_t, AngleEntries> sinTable{};

    // Set by every change to what F10 saves (level data, pictures, palettes, demo records)
    // and cleared when all of it has been saved or loaded: leaving with changes asks first.
    bool unsavedChanges = false;
    // Set while the map planes in memory hold a level record or cells that a failed save did
    // not get to disk; cleared by a complete save and by loading the world's planes.
    bool planesUnsaved = false;
    // Counts the levels taken from the planes (start-up, mode 0's loads, a restore), so that
    // the edit history knows another level from an edit of this one.
    int levelsLoaded = 0;
};

// Every edit of saved data goes through here, so the exit question cannot miss one.
inline void markChanged(LevelData& data) {
    data.unsavedChanges = true;
}

// Copies the base palette to the working palette (all 256 colours).
inline void copyBaseToWork(LevelData& data) {
    data.workPalette = data.basePalette;
}

} // namespace level

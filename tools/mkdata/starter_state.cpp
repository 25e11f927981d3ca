/*
 * Computes the starting editor state, the demo records and the world overview pictures as plain
 * values; of these, only the pictures are also written to a kit layer here. Selected sectors, demo
 * starts and map marks come from the plans of worldLevels, so an edited plan moves them together.
 * To find a demo start, the level is built again in scratch maps with the seed that layWorld uses
 * for it. The pictures are first made by starterOverviews and then handed to writeOverviews.
 */
#include "tools/mkdata/starter_state.h"

#include <memory>

#include "level/data/level_files.h"
#include "level/data/world.h"
#include "tools/mkdata/paint.h"
#include "tools/mkdata/worlds.h"

namespace mkdata {

namespace {

using namespace level;

// Picture-editor settings of one picture: colour, transparent paste, pen, size 1, zoom 2x,
// extents of that zoom, origin, and a 16 x 16 selection at the origin.
PictureSettings pictureSettings(int colour, int originX, int originY) {
    // The casts are required: a braced list refuses an implicit narrowing from a run-time int to
    // int16_t.
    const auto word = [](int value) { return static_cast<int16_t>(value); };
    return {word(colour),
            1,
            0,
            0,
            1,
            1,
            119,
            55,
            word(originX),
            word(originY),
            word(originX),
            word(originY),
            word(originX + 15),
            word(originY + 15)};
}

// The heroine's start: column 3 of the level, standing on its ground (her picture covers the
// start cell and the one below it).
void setDemoStart(std::array<int16_t, DemoValues>& demo, const LevelPlan& plan, int seed) {
    LevelSettings settings{};
    auto tiles = std::make_unique<TileMap>();
    auto objects = std::make_unique<ObjectMap>();
    // Only the tiles are read afterwards; the settings and objects are scratch that buildLevel has
    // to fill as well.
    buildLevel(plan, seed, settings, *tiles, *objects);
    // Stops at the first row whose cell two below is filled. The test begins at row 2, so the
    // twinkles of row 0 are no footing, but a ledge over column 3 is.
    int row = 0;
    while (row < SectorTilesDown * plan.down - 1 && tileCell(*tiles, 0, 3, row + 2) == 0) ++row;
    // Positions are 16 pixels per cell plus 16, so column 3 gives 64. Each is stored as a low byte
    // and a count of 256s: 64 becomes 64 and 0, 300 would become 44 and 1.
    const int x = 16 * 3 + 16;
    const int y = 16 * row + 16;
    demo[4] = static_cast<int16_t>(x & 255);
    demo[5] = static_cast<int16_t>(x / 256);
    demo[2] = static_cast<int16_t>(y & 255);
    demo[3] = static_cast<int16_t>(y / 256);
}

} // namespace

EditorState starterEditorState() {
    EditorState state{};
    state.mode = EditorMode::MasterSaveLoad;
    state.currentWorld = 0;
    // Each world starts on its first level, which needs at least one plan per world; world 0 is
    // then moved to its level 1 below.
    for (int world = 0; world < WorldCount; ++world) {
        const LevelPlan& first = worldLevels(world).front();
        selectedSector(state, world).x = static_cast<int16_t>(first.sectorX);
        selectedSector(state, world).y = static_cast<int16_t>(first.sectorY);
    }
    const LevelPlan& demo = worldLevels(0)[1];
    selectedSector(state, 0).x = static_cast<int16_t>(demo.sectorX);
    selectedSector(state, 0).y = static_cast<int16_t>(demo.sectorY);
    state.highlightedWorld = 0;
    for (bool EditorState::*flag :
         {&EditorState::gridShown, &EditorState::scrollPadShown, &EditorState::objectPanelShown,
          &EditorState::tilePanelShown, &EditorState::layerPanelShown, &EditorState::bgPanelShown})
        state.*flag = true;
    state.currentObject = 98;
    state.currentCell = 2;
    state.editedPicture = EditedPicture::Background;
    settingsOf(state, EditedPicture::Background) = pictureSettings(64 + 40, 100, 60);
    settingsOf(state, EditedPicture::TileSet) = pictureSettings(128 + 20, 0, 0);
    state.selectedTranslucent = 0;
    state.currentDemo = 0;
    state.chosenBackground = static_cast<int16_t>(demo.background);
    state.chosenTileSet = static_cast<int16_t>(demo.tileSet);
    // The plan holds the music as a digit character, the state as a number: '1' becomes 1.
    state.chosenMusic = static_cast<int16_t>(demo.music - '0');
    return state;
}

DemoVariables starterDemoVariables() {
    DemoVariables demos{};
    const int energy[Demos] = {250, 300, 899, 120};
    const int tanks[Demos] = {3, 4, 8, 1};
    for (int d = 0; d < Demos; ++d) {
        auto& demo = demos[d];
        // Low byte first, as for positions: 899 is stored as 131 and 3, since 3 * 256 + 131 = 899.
        demo[0] = static_cast<int16_t>(energy[d] & 255);
        demo[1] = static_cast<int16_t>(energy[d] / 256);
        demo[6] = static_cast<int16_t>(tanks[d]);
        for (int item = 0; item < 4; ++item) demo[7 + item] = static_cast<int16_t>((d + item) % 2);
        for (int v = 0; v < 6; ++v) demo[11 + v] = static_cast<int16_t>((d + v) % 5);
        demo[17] = static_cast<int16_t>(d % 3);
        demo[2] = demo[4] = 32; // a cell near the top left until a demo level sets it
    }
    // World 0's levels 1 and 2 lie in the demo range: demo k = sector x div 2 - 1.
    setDemoStart(demos[0], worldLevels(0)[1], levelSeed(0, 1));
    // Sector x 6 gives 6 / 2 - 1 = 2, hence record 2. The seed takes the level's index in the
    // world, which is also 2.
    setDemoStart(demos[2], worldLevels(0)[2], levelSeed(0, 2));
    return demos;
}

std::array<WorldOverview, OverviewWorlds> starterOverviews() {
    // Icons: 1 sea, 2 deep sea, 3 grass, 4 forest, 5 hills, 6 peak, 7 sand, 8 and 9 roads,
    // 10 city, 11 tower, 12 cave, 13 lava, 14 bridge, 15 house, 16 castle, 17 marsh, 18 ice.
    const int land[OverviewWorlds][3] = {{3, 10, 15}, {4, 3, 17}, {5, 6, 18}, {13, 5, 12}};
    std::array<WorldOverview, OverviewWorlds> overviews{};
    for (int w = 0; w < OverviewWorlds; ++w) {
        Noise noise{static_cast<unsigned>(40 + w)};
        for (int y = 0; y < OverviewSide; ++y) {
            for (int x = 0; x < OverviewSide; ++x) {
                // Sand needs a sum divisible by 7 that is above 20 and still on land, at most 25,
                // so only the diagonal x + y = 21 gets it.
                const int coast = (x + y) % 7 == 0 ? 7 : 0;
                const bool sea = x + y > 25 || (w == 1 && x > 12);
                // Noise is drawn for land cells only, so a changed coastline also changes the land
                // picked after it.
                int icon = sea ? (x + y > 28 ? 2 : 1)
                               : land[w][noise.next(3) == 0 ? 1 + noise.next(2) : 0];
                if (!sea && coast && x + y > 20) icon = coast;
                if (!sea && y == 7 && w == 0) icon = 8;
                if (!sea && x == 9 && w == 0) icon = y == 7 ? 10 : 9;
                overviews[w][y][x] = static_cast<uint8_t>(icon);
            }
        }
        // Marked last so that terrain and roads cannot cover a level. Only its first sector is
        // marked, whatever its size.
        for (const LevelPlan& plan : worldLevels(w)) {
            overviews[w][plan.sectorY][plan.sectorX] = static_cast<uint8_t>(w == 0 ? 16 : 11);
        }
    }
    return overviews;
}

void writeOverviews(const std::array<WorldOverview, OverviewWorlds>& overviews) {
    // The pictures stand side by side from row 102, 20 bytes apart with a margin of 2. Cell x 3, y
    // 2 of world 1 lands at 104 * 320 + 25 = 33305.
    uint8_t* page = layerBytes(SaveDataLayer);
    for (int w = 0; w < OverviewWorlds; ++w) {
        for (int y = 0; y < OverviewSide; ++y) {
            for (int x = 0; x < OverviewSide; ++x)
                page[(102 + y) * 320 + 20 * w + 2 + x] = overviews[w][y][x];
        }
    }
}

} // namespace mkdata

/*
 * Handles the input of mode 0 and paints its screen. An input pass types into the level's text,
 * then finds the control under the pointer and acts by the button's phase: the map on the press,
 * the list also while held, the arrows on click pulses, the load and save buttons on release. The
 * arrows only step choices kept in EditorState, which the load buttons then use. Drawing repaints
 * the whole panel in a fixed order, later parts over earlier ones. Positions stand both in the
 * area table and in the drawing code, so the two must change together.
 */
#include "level/shell/master_mode.h"

#include <algorithm>
#include <string>

#include "kit/kit.h"
#include "level/controls/control_areas.h"
#include "level/controls/drawing.h"
#include "level/controls/panel_drawing.h"
#include "level/data/level_files.h"
#include "level/data/map_planes.h"
#include "level/data/master_choices.h"
#include "level/data/world.h"
#include "level/shell/global_keys.h"
#include "level/shell/master_load.h"

namespace level {

namespace {

// Ids start at 1 because masterModeInput takes 0 as no control. The tests set LoadRoomId as a
// plain 4, so renumbering reaches them too.
enum MasterId : int {
    WorldMapId = 1,
    WorldListId = 2,
    LoadEverythingId = 3,
    LoadRoomId = 4,
    SaveEverythingId = 5,
    BackgroundDownId = 6,
    BackgroundUpId = 7,
    LoadBackgroundId = 8,
    TileSetDownId = 9,
    TileSetUpId = 10,
    LoadTileSetId = 11,
    MusicDownId = 12,
    MusicUpId = 13,
    LoadMusicId = 14,
};

// Each row is an id, then the left, top, right and bottom pixel, the last two included: the map's
// 32 to 159 is 128 pixels, or 16 sectors of 8, and the list's 32 to 81 is five rows of 10.
constexpr ControlArea MasterAreas[] = {
    {WorldMapId, 32, 32, 159, 159},         {WorldListId, 176, 32, 273, 81},
    {LoadEverythingId, 210, 106, 241, 113}, {LoadRoomId, 259, 130, 290, 137},
    {SaveEverythingId, 268, 186, 299, 193}, {BackgroundDownId, 240, 140, 247, 147},
    {BackgroundUpId, 248, 140, 255, 147},   {LoadBackgroundId, 259, 140, 290, 147},
    {TileSetDownId, 240, 150, 247, 157},    {TileSetUpId, 248, 150, 255, 157},
    {LoadTileSetId, 259, 150, 290, 157},    {MusicDownId, 240, 160, 247, 167},
    {MusicUpId, 248, 160, 255, 167},        {LoadMusicId, 259, 160, 290, 167},
};

// Bounds typing only: a longer text already in memory is not cut, it just takes no more
// characters.
constexpr int TypedTextLimit = 24;
constexpr int MapLeft = 32, MapTop = 32, SectorPixels = 8;
constexpr int ListLeft = 176, ListTop = 32, ListRight = 273, ListRowPixels = 10;
constexpr int BackspaceCode = 8;

// One row of the panel with a pair of arrows. The member pointer lets the same loops step and draw
// the background, tile set and music choices.
struct Arrows {
    int y;
    int downId, upId;
    int16_t EditorState::*chosen; // the choice the arrows step
    int count;
};

// Each y repeats the top of the row's two arrow areas in MasterAreas.
constexpr Arrows ChoiceRows[] = {
    {140, BackgroundDownId, BackgroundUpId, &EditorState::chosenBackground, PictureChoices},
    {150, TileSetDownId, TileSetUpId, &EditorState::chosenTileSet, PictureChoices},
    {160, MusicDownId, MusicUpId, &EditorState::chosenMusic, MusicChoices},
};

// The record of a sector as the map planes in memory hold it.
struct SectorRecord {
    // Initialised here because selectedRecord returns the record unread when the current world is
    // not valid.
    LevelSettings settings{};
    std::string text;
};

// Reads the planes and not data.settings or data.text, so edits made since the level was loaded or
// saved do not show in it.
SectorRecord selectedRecord(const EditorState& state) {
    SectorRecord record;
    const int world = state.currentWorld;
    if (isWorld(world))
        readSectorRecord(selectedSector(state, world).x, selectedSector(state, world).y,
                         record.settings, record.text);
    return record;
}

// Works on single bytes and marks the level as changed only if the text really differs afterwards.
void typeText(Editor& editor) {
    const std::string& key = editor.input.key;
    if (key.size() != 1) return; // no key, or an extended key
    // Plain char may be signed: without the cast, byte 0xE9 could become -23 and be refused below
    // as a control code, where it should count as 233.
    const int code = static_cast<unsigned char>(key[0]);
    std::string& text = editor.data.text;
    const std::string before = text;
    // Backspace is 8 and so below 32: one key cannot both remove and add. Esc, 27, does neither.
    if (code == BackspaceCode && !text.empty()) text.pop_back();
    if (code >= 32 && static_cast<int>(text.size()) < TypedTextLimit) text += key[0];
    // Backspace on an empty text and a 25th character leave the text as it was and must not raise
    // the unsaved flag.
    if (text != before) markChanged(editor.data);
}

// Only sectors that hold a level can be chosen.
void chooseSector(Editor& editor) {
    EditorState& state = editor.data.editorState;
    const int world = state.currentWorld;
    if (!isWorld(world)) return;
    // Needs the pointer to be on the map, which the caller has checked; x and y then run from 0 to
    // 15. Pointer x 63 gives (63 - 32) / 8 = 3.
    const int x = (editor.input.pointerX - MapLeft) / SectorPixels;
    const int y = (editor.input.pointerY - MapTop) / SectorPixels;
    if (!sectorHoldsLevel(x, y)) return;
    selectedSector(state, world).x = static_cast<int16_t>(x);
    selectedSector(state, world).y = static_cast<int16_t>(y);
}

// Loading a level or a picture replaces what is in memory. With unsaved changes the first click
// only warns and changes nothing (the picture editor's undo copies included); a second one while
// the warning shows loads, as leaving does, so no work goes by one click.
bool loadConfirmed(Editor& editor) {
    if (!editor.data.unsavedChanges) return true;
    // Both tests are needed: the text stays in the notice after its countdown has run out, and a
    // different notice may be the one showing, which is no answer to this warning.
    if (editor.notice.countdown > 0 && editor.notice.text == LoadUnsavedNotice) {
        editor.notice.countdown = 0; // answered: the next load over new changes warns again
        return true;
    }
    startNotice(editor.notice, LoadUnsavedNotice);
    return false;
}

// Runs after a full click on one control. The map, the list and the arrows also arrive here and
// fall to the default, as they act on the press or on pulses.
void releaseActions(Editor& editor, int id) {
    switch (id) {
    case LoadEverythingId:
        if (loadConfirmed(editor)) loadEverything(editor);
        break;
    case LoadRoomId:
        if (loadConfirmed(editor)) loadRoomData(editor);
        break;
    case SaveEverythingId:
        saveFromKey(editor);
        break;
    case LoadBackgroundId:
        if (loadConfirmed(editor)) loadChosenBackground(editor);
        break;
    case LoadTileSetId:
        if (loadConfirmed(editor)) loadChosenTileSet(editor);
        break;
    case LoadMusicId:
        // Needs no confirmation: only the music setting and the loaded piece change, so edits to
        // the text or the pictures are not overwritten.
        loadChosenMusic(editor);
        break;
    default:
        break;
    }
}

// Steps a choice by one and wraps at the ends: background 0 goes down to 49, music 35 goes up to
// 0. Nothing is loaded and the level is not marked until the row's load button is used.
void pulseActions(Editor& editor, int id) {
    EditorState& state = editor.data.editorState;
    for (const Arrows& row : ChoiceRows) {
        int16_t& word = state.*row.chosen;
        if (id == row.downId) word = static_cast<int16_t>(stepChoice(word, -1, row.count));
        if (id == row.upId) word = static_cast<int16_t>(stepChoice(word, 1, row.count));
    }
}

// ---- Drawing ----------------------------------------------------------------------------

constexpr int PageA = InterfacePageLayer;

// copyArea takes the last column and row as included, hence the - 1: a 32 pixel image at 192 ends
// at 223.
void drawPageImage(int fromX, int fromY, int width, int height, int x, int y) {
    kit::copyArea(PageA, fromX, fromY, fromX + width - 1, fromY + height - 1, FrameLayer, x, y);
}

// Has to run before drawWorldList and drawChoices, since its two boxes wipe the places where they
// write the current world's name and the save row.
void drawTexts(const EditorState& state, const std::string& text) {
    kit::filledBox(FrameLayer, 16, 160, 167, 192, 0);
    // The upper line is the text in the selected sector's record, the lower one the text being
    // edited, so a difference between them is visible.
    shadowText(selectedRecord(state).text, 20, 175, 225, 0);
    shadowText(text, 20, 184, 6, 4);
    kit::filledBox(FrameLayer, 177, 184, 301, 195, 0);
    shadowText("MASTER SAVE AND LOAD:", 111, 20, 22, 20);
}

// Tiles one 16 x 16 block of page A over the map, 8 by 8 times, then draws the frames one pixel
// outside what they enclose: 31 to 160 around the map's 32 to 159. The map's frame reaches row
// 160, which drawTexts clears, so it must come after that.
void drawPanels() {
    SpriteBlock backdrop{};
    kit::getBlock(PageA, 0, 152, 15, 167, backdrop.data());
    for (int y = MapTop; y < MapTop + 128; y += 16)
        for (int x = MapLeft; x < MapLeft + 128; x += 16)
            kit::fastPut(FrameLayer, x, y, backdrop.data());
    drawPanelFrame(31, 31, 160, 160);
    drawPanelFrame(175, 31, 274, 82);
    drawPanelFrame(178, 89, 271, 116);
    drawPanelFrame(167, 127, 293, 170);
    drawPanelFrame(176, 183, 302, 196);
}

void drawOverview(const LevelData& data) {
    const int world = data.editorState.currentWorld;
    if (world >= 0 && world < OverviewWorlds) {
        const WorldOverview& overview = data.worldOverviews[static_cast<size_t>(world)];
        for (int y = 0; y < OverviewSide; ++y) {
            for (int x = 0; x < OverviewSide; ++x) {
                const int image = overview[static_cast<size_t>(y)][static_cast<size_t>(x)];
                // Image 0 is an empty sector: the backdrop from drawPanels stays visible there.
                if (image == 0) continue;
                kit::fastPut(FrameLayer, MapLeft + SectorPixels * x, MapTop + SectorPixels * y,
                             data.smallIcons[static_cast<size_t>(image)].data());
            }
        }
    }
    if (world == 0) {
        for (int f = 1; f <= 4; ++f) shadowText(" " + std::to_string(f), 32 + 16 * f, 68, 23, 16);
    }
    // World 4 gets a plain field that covers the backdrop, with a 4 by 4 grid of 32 pixel cells.
    // The eight small boxes are single sectors, column (88 - 32) / 8 = 7, rows 8 to 15.
    if (world == 4) {
        kit::filledBox(FrameLayer, 32, 32, 159, 159, 21);
        for (int y = 32; y < 160; y += 32)
            for (int x = 32; x < 160; x += 32) kit::box(FrameLayer, x, y, x + 31, y + 31, 22);
        for (int g = 0; g < 8; ++g) kit::box(FrameLayer, 88, 96 + 8 * g, 95, 103 + 8 * g, 22);
    }
}

// Marks the whole level and not just the chosen sector, because the record gives the level's first
// sector and its size. Drawing on odd ticks only makes it blink, and it must follow drawOverview
// to lie over the icons.
void drawCurrentLevel(const Editor& editor) {
    if (editor.animation.animTick % 2 == 0) return;
    const LevelSettings record = selectedRecord(editor.data.editorState).settings;
    const int x = record.sectorX, y = record.sectorY;
    const int across = record.sectorsAcross, down = record.sectorsDown;
    if (across <= 0 && down <= 0) return;
    // The record's bytes come from a file: the marker stays on the map whatever they hold.
    const int left = MapLeft + SectorPixels * x, top = MapTop + SectorPixels * y;
    // Cut at the map's edge: a level at x = 14 that claims 4 sectors has left = 144 and would end
    // at 175, but stops at 159.
    const int right = std::min(left + SectorPixels * across, MapLeft + 128) - 1;
    const int bottom = std::min(top + SectorPixels * down, MapTop + 128) - 1;
    // Catches a size of 0 in one direction, where right is left - 1, and a start beyond the map: x
    // = 16 gives left 160 against right 159.
    if (left > right || top > bottom) return;
    kit::filledBox(FrameLayer, left, top, right, bottom, 225);
}

void drawWorldList(const EditorState& state) {
    kit::filledBox(FrameLayer, ListLeft, ListTop, ListRight, 81, 8);
    // The highlight is the world Load Everything would read, while the name under the map is the
    // world in memory; they may differ. Row 2 is highlighted from y 52 to 61.
    const int highlighted = state.highlightedWorld;
    if (isWorld(highlighted)) {
        const int top = ListTop + ListRowPixels * highlighted;
        kit::filledBox(FrameLayer, ListLeft, top, ListRight, top + 9, 226);
        kit::box(FrameLayer, ListLeft, top, ListRight, top + 9, 223);
    }
    // Written after the highlight, which would otherwise cover the name in its row.
    for (int i = 0; i < WorldCount; ++i)
        shadowText(WorldNames[static_cast<size_t>(i)], 188, 33 + ListRowPixels * i, 6, 4);
    const int world = state.currentWorld;
    if (isWorld(world)) shadowText(WorldNames[static_cast<size_t>(world)], 45, 165, 214, 219);
}

void drawChoices(const Editor& editor) {
    const EditorState& state = editor.data.editorState;
    shadowText("Load Everything:", 188, 95, 55, 50);
    shadowText("Load Room DATA:", 172, 130, 55, 50);
    shadowText("Save Everything:", 181, 186, 55, 50);
    shadowText("--BackG:", 172, 140, 55, 50);
    shadowText("--Tiles:", 172, 150, 55, 50);
    shadowText("--Music:", 172, 160, 55, 50);
    shadowText(zeroPadded(state.chosenBackground, 2), 216, 140, 6, 4);
    shadowText(zeroPadded(state.chosenTileSet, 2), 216, 150, 6, 4);
    const int music = state.chosenMusic;
    // A level without one of the 36 music characters shows none.
    if (music >= 0 && music < MusicChoices)
        shadowText(std::string(1, static_cast<char>(musicCharacter(music))), 216, 160, 6, 4);

    // A control is shown pressed according to the ids, so the picture follows the same state that
    // decides whether a release counts.
    const ControlIds& ids = editor.ids;
    const int hot = ids.modeHot;
    for (const Arrows& row : ChoiceRows) {
        drawArrow(editor.data, ArrowLeft, 240, row.y, shownPressed(ids, hot, row.downId));
        drawArrow(editor.data, ArrowRight, 248, row.y, shownPressed(ids, hot, row.upId));
    }
    struct Button {
        int id, x, y;
    };
    // Each x and y repeats the top left corner of the button's area in MasterAreas.
    constexpr Button LoadButtons[] = {{LoadEverythingId, 210, 106},
                                      {LoadRoomId, 259, 130},
                                      {LoadBackgroundId, 259, 140},
                                      {LoadTileSetId, 259, 150},
                                      {LoadMusicId, 259, 160}};
    for (const Button& button : LoadButtons)
        drawPageImage(shownPressed(ids, hot, button.id) ? 224 : 192, 16, 32, 8, button.x, button.y);
    // Kept out of the loop because its two images come from row 72 of page A, not row 16.
    drawPageImage(shownPressed(ids, hot, SaveEverythingId) ? 224 : 192, 72, 32, 8, 268, 186);
}

// Draws the three bars that join the panels. They overlap the frames' edges, so they have to come
// after drawPanels.
void drawConnectors() {
    struct Bar {
        int x1, y1, x2, y2;
    };
    // Three nested rectangles per bar, each a pixel shorter along it and a pixel wider across it.
    // The filled one comes last and covers the middle, leaving the two outlines as stepped, shaded
    // sides.
    constexpr Bar Bars[3][3] = {
        {{208, 84, 242, 88}, {209, 83, 241, 89}, {210, 82, 240, 90}},
        {{162, 48, 173, 64}, {161, 49, 174, 63}, {160, 50, 175, 62}},
        {{162, 129, 166, 137}, {161, 130, 167, 136}, {160, 131, 168, 135}},
    };
    for (const auto& bar : Bars) {
        kit::box(FrameLayer, bar[0].x1, bar[0].y1, bar[0].x2, bar[0].y2, 4);
        kit::box(FrameLayer, bar[1].x1, bar[1].y1, bar[1].x2, bar[1].y2, 5);
        kit::filledBox(FrameLayer, bar[2].x1, bar[2].y1, bar[2].x2, bar[2].y2, 6);
    }
}

} // namespace

// Typing comes first and does not depend on the pointer, so keys reach the text wherever it is.
void masterModeInput(Editor& editor) {
    typeText(editor);
    const InputState& input = editor.input;
    const int hot = hitTest(MasterAreas, input, editor.ids, editor.ids.modeHot);
    if (input.left == ButtonPressed && hot == WorldMapId) chooseSector(editor);
    // Taking the held button too lets the highlight follow a drag. Pointer y 64 gives (64 - 32) /
    // 10 = 3; the world itself stays unloaded.
    if ((input.left == ButtonPressed || input.left == ButtonHeld) && hot == WorldListId)
        editor.data.editorState.highlightedWorld =
            static_cast<int16_t>((input.pointerY - ListTop) / ListRowPixels);
    if (hot == 0) return;
    // A release counts only if the press began on the same control, so sliding off a button
    // cancels it.
    if (releasedOn(input, editor.ids, hot, hot)) releaseActions(editor, hot);
    // Pulses can come again while the button is held, and each one steps the arrow once more.
    if (input.clickPulse && shownPressed(editor.ids, hot, hot)) pulseActions(editor, hot);
}

// The order matters: backgrounds and frames first, then the overview, the marker and the texts
// that lie on them, with the connectors last.
void drawMasterMode(Editor& editor) {
    drawFrameBorder();
    drawTexts(editor.data.editorState, editor.data.text);
    drawPanels();
    drawOverview(editor.data);
    drawCurrentLevel(editor);
    drawWorldList(editor.data.editorState);
    drawChoices(editor);
    drawConnectors();
}

} // namespace level

/*
 * Runs the loads and the save of mode 0 on a starter folder of real level files and checks what
 * reaches the level data, the kit's layers and the disk. Each test starts with the first starter
 * level loaded, picks a sector, a world or a choice, calls the load or save directly and compares.
 * Expected pictures are read from disk into layer 13, used as scratch, and held against the layer
 * the load filled. As the mode's buttons are bypassed, no warning about unsaved changes stands in
 * the way. Failures are made by removing, damaging or write-protecting files, or by damaging the
 * records in memory.
 */
#include "level/shell/master_load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "level/data/level_files.h"
#include "level/data/map_planes.h"
#include "level/data/master_choices.h"
#include "level/palette/blend_table.h"
#include "level/shell/global_keys.h"
#include "level/shell/test_starter_editor.h"

namespace level {
namespace {

namespace fs = std::filesystem;
using test::fatalMessages;
using test::readFile;

// The files a save writes while the first starter level (world A, background and tile set
// 00) is loaded.
const std::vector<std::string> SavedFiles = {
    "MAPS/A0.MAP", "MAPS/A1.MAP", "MAPS/A2.MAP",  "MAPS/A3.MAP",
    "MAPS/A4.MAP", "BITS/00.BIT", "TILES/00.TIL", "SAVEDATA.SAV",
};

class MasterLoad : public test::StarterEditor {
  protected:
    // A fatal failure in the base SetUp only returns from that function, so it is asked for here
    // before the editor is touched. The text check pins the starting level, which the tests of
    // failed loads expect to find again.
    void SetUp() override {
        test::StarterEditor::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(editor->data.text, "Mira's first run");
    }

    // Reads the listed files into a map by name, so the sets from before and after a step can be
    // compared byte for byte with one ==.
    std::map<std::string, std::vector<uint8_t>> savedFiles() const {
        std::map<std::string, std::vector<uint8_t>> files;
        for (const std::string& name : SavedFiles) files[name] = readFile(folder / name);
        return files;
    }
    // Sets the selection of world 0 only; a test that needs another world's selection goes through
    // selectedSector itself.
    void selectSector(int x, int y) {
        selectedSector(editor->data.editorState, 0).x = static_cast<int16_t>(x);
        selectedSector(editor->data.editorState, 0).y = static_cast<int16_t>(y);
    }
};

// Saves an edited level, replaces it in memory, reads it back from disk and saves again: what the
// load loses or alters shows up as a differing byte in the second set.
TEST_F(MasterLoad, SaveReloadSaveGivesByteIdenticalFiles) {
    LevelData& data = editor->data;
    data.text = "Mira's second run";
    markChanged(data);
    saveFromKey(*editor);
    EXPECT_EQ(editor->notice.text, SavedNotice);
    EXPECT_FALSE(data.unsavedChanges);
    const auto first = savedFiles();
    // Two equally truncated sets would still match each other, so the size is pinned before the
    // sets are compared.
    for (const auto& [name, bytes] : first) EXPECT_EQ(bytes.size(), 64007u) << name;

    // A different level in memory first, so the reload has to bring everything back.
    selectSector(6, 4);
    loadRoomData(*editor);
    ASSERT_EQ(data.text, "Rooftop dash");
    // The load below takes the level at the selected sector of the world it reads, so the
    // selection goes back to the edited level first.
    selectSector(2, 4);
    data.editorState.highlightedWorld = 0;
    loadEverything(*editor);
    EXPECT_EQ(data.text, "Mira's second run");
    EXPECT_FALSE(data.unsavedChanges);
    saveFromKey(*editor);
    EXPECT_TRUE(savedFiles() == first) << "the reloaded level saved differently";
    EXPECT_TRUE(fatalMessages().empty());
}

TEST_F(MasterLoad, LoadRoomDataTakesTheSelectedLevelWithItsPicturesAndChoices) {
    LevelData& data = editor->data;
    selectSector(6, 4); // "Rooftop dash": background and tile set 02, music "2"
    // Starts from edited, marked data, so that a load which left the text or the unsaved flag
    // alone would be noticed.
    data.text = "edited";
    markChanged(data);
    loadRoomData(*editor);
    EXPECT_EQ(data.text, "Rooftop dash");
    EXPECT_EQ(data.settings.sectorX, 6);
    EXPECT_EQ(data.settings.sectorY, 4);
    EXPECT_EQ(data.editorState.chosenBackground, 2);
    EXPECT_EQ(data.editorState.chosenTileSet, 2);
    EXPECT_EQ(data.editorState.chosenMusic, 2);
    EXPECT_FALSE(data.unsavedChanges) << "the loaded level is what the files hold";

    int width = 0, height = 0;
    uint8_t unused[768];
    ASSERT_EQ(kit::loadImage(13, 0, 0, "BITS\\02.BIT", unused, &width, &height), 0);
    EXPECT_TRUE(layer(13) == layer(BackgroundLayer));
    ASSERT_EQ(kit::loadImage(13, 0, 0, "TILES\\02.TIL", unused, &width, &height), 0);
    EXPECT_TRUE(layer(13) == layer(TileSetLayer));
    // Taken after the second read, when layer 13 holds the tile set and no longer the background.
    const uint8_t* tiles = kit::mapLayer(13);
    // Base colour 128 + c is the tile set's palette rows; the working palette shows it too.
    for (int c = 0; c < PictureColours; c += 9) {
        // Three bytes per colour: for c = 9 the entry is (128 + 9) * 3 = 411. Only the first of
        // the three is compared, with the byte at column 9 of row PaletteRowsTop, and every ninth
        // colour stands for the rest.
        const size_t entry = static_cast<size_t>(TileSetFirstColour + c) * 3;
        EXPECT_EQ(data.basePalette[entry], tiles[PaletteRowsTop * 320 + c]) << c;
        EXPECT_EQ(data.workPalette[entry], data.basePalette[entry]) << c;
    }
    // The render cut the new tile set: image 1 is its top-left block.
    EXPECT_EQ(data.tileImages[0][4], tiles[0]);
    // An image's pixels start at byte 4 and run in rows of 16, the layer's in rows of 320. Pixel
    // 17 is therefore row 1, column 1, which is byte 321 of the layer; a wrong row length would
    // fail here although the first pixel matched.
    EXPECT_EQ(data.tileImages[0][4 + 17], tiles[321]);
}

TEST_F(MasterLoad, LoadRoomDataReadsTheWorldFromMemoryAndRenewsTheTable) {
    LevelData& data = editor->data;
    // The map files on disk are gone: the level still comes from the planes in memory.
    for (int plane = 0; plane < MapPlanes; ++plane)
        fs::remove(folder / ("MAPS/A" + std::to_string(plane) + ".MAP"));
    // Sector (6, 4) holds another level than the one loaded at the start, so the new text can only
    // come from a load that really ran.
    selectSector(6, 4);
    loadRoomData(*editor);
    EXPECT_EQ(data.text, "Rooftop dash");
    EXPECT_EQ(editor->notice.countdown, 0) << editor->notice.text;

    // Each load that changes the palette leaves the table of the new palette.
    const auto tableOfNow = [&] {
        // Fills a table afresh in a copy, so the expected value comes from the palette as it
        // stands now and the editor's own table stays as the load left it.
        LevelData copy = data;
        fillBlendTable(copy, [](LevelData&) {});
        return copy.blendTable;
    };
    EXPECT_TRUE(data.blendTable == tableOfNow()) << "Load Room DATA";
    // Kept to prove that the background load has something to renew: were the two tables equal, a
    // load that skipped the table would pass unnoticed.
    const auto tableBefore = data.blendTable;
    data.editorState.chosenBackground = 0;
    loadChosenBackground(*editor);
    EXPECT_TRUE(data.blendTable == tableOfNow()) << "--BackG:";
    EXPECT_TRUE(data.blendTable != tableBefore) << "the two backgrounds give the same table";
    data.editorState.chosenTileSet = 0;
    loadChosenTileSet(*editor);
    EXPECT_TRUE(data.blendTable == tableOfNow()) << "--Tiles:";
}

TEST_F(MasterLoad, LoadEverythingReadsTheHighlightedWorldFromDisk) {
    LevelData& data = editor->data;
    // Worlds count from 0, so 3 is world D, whose plane 0 is compared at the end.
    data.editorState.highlightedWorld = 3;
    loadEverything(*editor);
    EXPECT_EQ(data.editorState.currentWorld, 3);
    EXPECT_EQ(data.text, "Cinder run");
    EXPECT_EQ(data.settings.sectorsAcross, 4);
    int width = 0, height = 0;
    uint8_t unused[768];
    ASSERT_EQ(kit::loadImage(13, 0, 0, "MAPS\\D0.MAP", unused, &width, &height), 0);
    EXPECT_TRUE(layer(13) == layer(MapPlaneLayer));
}

TEST_F(MasterLoad, ALoadThatFailsIsTakenBackAndShown) {
    LevelData& data = editor->data;
    data.text = "edited";
    markChanged(data);
    // This copy covers what LevelData holds. The pixels of the pictures and of the map plane live
    // in the kit's layers, outside it, so they are copied separately.
    const LevelData before = data;
    const auto background = layer(BackgroundLayer), plane0 = layer(MapPlaneLayer);
    const auto backgroundUndo = layer(BackgroundUndoLayer);
    // The tile set is the last file readRoomFiles loads, so when it fails the level, the choices
    // and background 02 have already been replaced and all must come back.
    fs::remove(folder / "TILES/02.TIL");
    selectSector(6, 4);
    loadRoomData(*editor);
    EXPECT_EQ(editor->notice.text, "Unable to open file: TILES\\02.TIL");
    EXPECT_EQ(data.text, "edited");
    EXPECT_TRUE(data.settings == before.settings);
    EXPECT_TRUE(data.basePalette == before.basePalette);
    EXPECT_TRUE(data.workPalette == before.workPalette);
    EXPECT_TRUE(data.tileMap.cells == before.tileMap.cells);
    EXPECT_EQ(data.editorState.chosenBackground, before.editorState.chosenBackground);
    // finishRoomLoad, which would reset the flag, is not reached after a failure.
    EXPECT_TRUE(data.unsavedChanges);
    EXPECT_TRUE(layer(BackgroundLayer) == background) << "the background loaded before the failure";
    EXPECT_TRUE(layer(BackgroundUndoLayer) == backgroundUndo)
        << "undo in the picture editor would bring the other level's background";

    // The second failure lies in loadWorld, before a level of world B is looked for: the current
    // world and plane 0 of world A must be back afterwards.
    fs::remove(folder / "MAPS/B3.MAP");
    data.editorState.highlightedWorld = 1;
    loadEverything(*editor);
    EXPECT_EQ(editor->notice.text, "Unable to open file: MAPS\\B3.MAP");
    EXPECT_EQ(data.editorState.currentWorld, 0);
    EXPECT_TRUE(layer(MapPlaneLayer) == plane0);
    EXPECT_EQ(data.text, "edited");
}

TEST_F(MasterLoad, AFailedSaveLeavesEveryFileAndTheUnsavedChanges) {
    LevelData& data = editor->data;
    data.text = "edited";
    data.demoVariables[1][6] = 5;
    markChanged(data);
    // Read while the edits are only in memory, so this is the state of the disk that the failed
    // save must leave.
    const auto before = savedFiles();
    // Read-only stops root too: the kit does not replace a file without write permission.
    fs::permissions(folder / "TILES/00.TIL", fs::perms::owner_read);
    saveFromKey(*editor);
    EXPECT_EQ(editor->notice.text, "Unable to write file: TILES\\00.TIL");
    EXPECT_TRUE(data.unsavedChanges);
    EXPECT_TRUE(savedFiles() == before);
    // Five worlds of five planes each make 25 files; a further entry would be one the failed save
    // left.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "MAPS"), {}), 25)
        << "no temporary left behind";

    // With write permission back, the edits still pending in memory must go to disk on the second
    // try.
    fs::permissions(folder / "TILES/00.TIL", fs::perms::owner_read | fs::perms::owner_write);
    saveFromKey(*editor);
    EXPECT_EQ(editor->notice.text, SavedNotice);
    EXPECT_FALSE(data.unsavedChanges);
    EXPECT_TRUE(savedFiles() != before);
}

TEST_F(MasterLoad, AWorldWhoseSelectedSectorHoldsNoLevelLoadsItsFirstLevel) {
    LevelData& data = editor->data;
    EditorState& state = data.editorState;
    state.highlightedWorld = 2; // Hollow Berg: levels at (1, 1) and (8, 2)
    // No level covers (0, 0), so findLevelSector has to supply a sector.
    selectedSector(state, 2).x = 0;
    selectedSector(state, 2).y = 0;
    loadEverything(*editor);
    EXPECT_TRUE(editor->notice.text.empty()) << editor->notice.text;
    EXPECT_EQ(state.currentWorld, 2);
    EXPECT_EQ(data.text, "Hollow halls");
    // The sector found is written back to the selection, so the map marks the level that was
    // loaded and Load Room DATA would take the same one.
    EXPECT_EQ(selectedSector(state, 2).x, 1);
    EXPECT_EQ(selectedSector(state, 2).y, 1);
    // A selected sector that holds a level stays chosen, even when it is not the level's first.
    state.highlightedWorld = 2;
    // (8, 4) lies inside the level that starts at (8, 2). It must be neither replaced by (1, 1),
    // the world's first level, nor moved up to the level's own first row.
    selectedSector(state, 2).x = 8;
    selectedSector(state, 2).y = 4;
    loadEverything(*editor);
    EXPECT_EQ(data.text, "Deep shaft");
    EXPECT_EQ(selectedSector(state, 2).y, 4);
}

TEST_F(MasterLoad, AWorldWithoutALevelIsSaidPlainlyAndNothingIsLoaded) {
    // World B's plane 0 on disk without a record: no sector holds a level.
    int width = 0, height = 0;
    uint8_t unused[768];
    ASSERT_EQ(kit::loadImage(13, 0, 0, "MAPS\\B0.MAP", unused, &width, &height), 0);
    // Clears the records in the scratch layer, which is then written over world B's plane 0. Only
    // a load from disk meets the emptied world.
    kit::filledBox(13, 0, RecordAreaTop, 319, 191, 0);
    ASSERT_EQ(kit::dumpLayer(13, "MAPS\\B0.MAP"), 0);
    LevelData& data = editor->data;
    data.editorState.highlightedWorld = 1;
    loadEverything(*editor);
    EXPECT_EQ(editor->notice.text, "Briar Forest holds no level");
    // The world's planes have been read by the time no level is found, so world 0 is current again
    // only because the snapshot was restored.
    EXPECT_EQ(data.editorState.currentWorld, 0);
    EXPECT_EQ(data.text, "Mira's first run");
    EXPECT_TRUE(fatalMessages().empty());
}

TEST_F(MasterLoad, AMessageShowsEveryByteThatIsNoCharacterAsAQuestionMark) {
    // A damaged record: background "digits" 0 and 1, the tile set "0" and 233.
    LevelData& data = editor->data;
    // The damage goes through a copy into the records in memory, which loadRoomData reads;
    // data.settings itself stays intact.
    LevelSettings settings = data.settings;
    settings.backgroundDigits[0] = 0;
    settings.backgroundDigits[1] = 1;
    writeLevelRecords(settings, data.text);
    loadRoomData(*editor);
    EXPECT_EQ(editor->notice.text, "Unable to open file: BITS\\??.BIT");
    // Starting again from the intact settings repairs the background digits. Otherwise the load
    // would stop at the background, which is read first, and not get to the tile set.
    settings = data.settings;
    settings.tileSetDigits[1] = 233;
    writeLevelRecords(settings, data.text);
    loadRoomData(*editor);
    EXPECT_EQ(editor->notice.text, "Unable to open file: TILES\\0?.TIL");
    EXPECT_EQ(data.text, "Mira's first run");
}

TEST_F(MasterLoad, ChoicesGoIntoTheLevelAndMarkIt) {
    LevelData& data = editor->data;
    // The level starts with background 00, so number 1 changes its digits; loading the number it
    // already has would not mark it.
    data.editorState.chosenBackground = 1;
    loadChosenBackground(*editor);
    EXPECT_EQ(data.settings.backgroundDigits[0], '0');
    EXPECT_EQ(data.settings.backgroundDigits[1], '1');
    EXPECT_TRUE(data.unsavedChanges);
    int width = 0, height = 0;
    uint8_t unused[768];
    ASSERT_EQ(kit::loadImage(13, 0, 0, "BITS\\01.BIT", unused, &width, &height), 0);
    EXPECT_TRUE(layer(13) == layer(BackgroundLayer));

    // Cleared so that the music load has to set the flag itself.
    data.unsavedChanges = false;
    data.editorState.chosenMusic = 3; // MUSIC\3.CXE, checked although there is no sound
    loadChosenMusic(*editor);
    EXPECT_EQ(data.settings.musicName, '3');
    EXPECT_TRUE(data.unsavedChanges);

    // A level whose music is none of the 36 characters has no choice shown.
    data.settings.musicName = 'a';
    // loadRoomData takes the music from the record in the map planes, so 'a' has to be saved
    // before the load can meet it.
    saveFromKey(*editor);
    loadRoomData(*editor);
    EXPECT_EQ(data.editorState.chosenMusic, NoMusicChoice);
    EXPECT_FALSE(data.music.on);
    data.unsavedChanges = false;
    // NoMusicChoice lies outside the list, so the call returns before it turns the choice into a
    // character.
    loadChosenMusic(*editor);
    EXPECT_EQ(data.settings.musicName, 'a') << "no character is chosen yet";
    EXPECT_FALSE(data.unsavedChanges);
}

} // namespace
} // namespace level

/*
 * Builds a small game folder on disk, runs the editor's start-up, load and save code on it, and
 * compares the results with what was put there. SetUp keeps each picture in `pictures` by its DOS
 * name and writes it out as a screen dump, so a test can look up the pixel that a loaded value
 * must come from. Load tests compare LevelData with those pixels; save tests take filesOnDisk
 * before and after and compare the bytes. Fatal errors are gathered in fatalMessages instead of
 * ending the process, except in the death test, so a failing call returns false and its message
 * can be checked.
 */
#include "level/data/level_files.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "level/data/level_loading.h"
#include "level/data/level_saving.h"
#include "level/data/level_settings_codec.h"
#include "level/data/test_world.h"

namespace level {
namespace {

using test::fatalMessages;
using test::noise;
using test::pixel;
using test::Pixels;
using test::readFile;
using test::setPixel;

// A sector is 18 by 10 tiles, so this level starts at world tile (36, 30) and has 36 by 10 cells;
// cell (35, 9), used in several tests, is its last one and lies in the second sector.
constexpr int SectorX = 2, SectorY = 3; // the level of the test world: 2 x 1 sectors
const std::string LevelName = "Ashgrove Gate";

// A small world A on disk, every file in the form the editor reads, with busy content so
// that a byte out of place shows.
class TestWorld : public test::GameFolder {
  protected:
    // The order matters: the map pictures must exist before putLevelRecord patches them, and all
    // patches must be in before the loop that writes the files.
    void SetUp() override {
        test::GameFolder::SetUp();
        // Each picture gets its own noise seed, so a page read in place of another gives different
        // pixels and fails the comparisons.
        for (char page = 'A'; page <= 'D'; ++page) {
            pictures[interfacePageFile(page)] = noise(100 + page);
        }
        Pixels saveData = noise(200);
        // Overviews are 16 x 16 and 20 pixels apart: world w starts at (20 * w + 2, 102), so world
        // 3 starts at x = 62 and ends at (77, 117). 18 is the highest number kept; the 19 set
        // below must read as 0.
        for (int w = 0; w < 4; ++w) setPixel(saveData, 20 * w + 2, 102, 18 - w); // overviews
        setPixel(saveData, 3, 102, 19);                                          // no image
        pictures[std::string(SaveDataFile)] = saveData;
        for (int n = 0; n < MapPlanes; ++n) pictures[mapFile('A', n)] = noise(300 + n);
        // A level's record stands in every sector it covers, so both sectors get the same one.
        for (int sx = SectorX; sx < SectorX + 2; ++sx) putLevelRecord(sx, SectorY);
        Pixels background = noise(400);
        Pixels tileSet = noise(401);
        // Loading holds colour parts to 63 and saving writes these rows back from the palette. A
        // larger byte here would return as 63 and break the byte-for-byte save test.
        test::tamePaletteRows(background, 64);
        test::tamePaletteRows(tileSet, 64);
        pictures["BITS\\07.BIT"] = background;
        pictures["TILES\\12.TIL"] = tileSet;
        for (const auto& [name, content] : pictures) writePicture(name, content);

        state.mode = EditorMode::Tiles;
        state.currentWorld = 0;
        selectedSector(state, 0).x = SectorX;
        selectedSector(state, 0).y = SectorY;
        // Any value but 0 would do: loadLevel must reset these four, and a start value of 0 would
        // hide a missing reset.
        state.scrollX = state.scrollY = state.previewX = state.previewY = 50;
        state.chosenMusic = 12;
        test::writeFile(folder / "ZONEEDIT.INI", test::settingsBytes(state));
        test::writeFile(folder / "SMALL.FNT", test::fontBytes());
    }

    // Puts the record where the loader looks for it: a strip of 18 x 2 pixels per sector, from row
    // 160 down. Plane 0 takes record bytes 0..35, plane 1 bytes 36..71 and plane 2 the level's
    // text. For sector (2, 3), k = 20 lands on x = 36 + 2 = 38, y = 166 + 1 = 167.
    void putLevelRecord(int sx, int sy) {
        LevelSettings s;
        // These name the level's first sector whichever sector the record goes into, so the record
        // in sector (3, 3) also leads to the level at (2, 3).
        s.sectorX = SectorX, s.sectorY = SectorY, s.sectorsAcross = 2, s.sectorsDown = 1;
        s.backgroundDigits = {'0', '7'}, s.tileSetDigits = {'1', '2'}, s.musicName = 'C';
        s.backgroundScroll = {1, 3, 0, 255};
        // The palette effects lie in their ranges, as the editor keeps them; the second plane's
        // bytes all differ.
        s.backgroundRotation.first = 70, s.backgroundRotation.last = 80;
        s.tileRotation.first = 130, s.tileRotation.last = 140;
        s.secondLayer = {2, 37, 38, 39, 40, 41, 42, 43, 44, 45};
        for (int k = 0; k < TranslucentColours; ++k) {
            const auto value = [k](int word) { return static_cast<int16_t>(word + 3 * k); };
            translucentColour(s, k) = {value(46), value(47), value(48)};
        }
        translucentColour(s, 0).first = 48;
        s.unusedWords = {70, 71};
        const LevelRecord record = encodeLevelRecord(s);
        for (int k = 0; k < 36; ++k) {
            const int x = 18 * sx + k % 18, y = 160 + 2 * sy + k / 18;
            setPixel(pictures[mapFile('A', 0)], x, y, record[size_t(k)]);
            setPixel(pictures[mapFile('A', 1)], x, y, record[size_t(36 + k)]);
            // The name has 13 characters; the other 23 bytes of the strip are set to 0, or the
            // noise beneath would be read as more text.
            setPixel(pictures[mapFile('A', 2)], x, y,
                     k < static_cast<int>(LevelName.size()) ? LevelName[k] : 0);
        }
    }

    // `pictures` is keyed by the names the editor uses, with backslashes; the host path needs
    // slashes, so "MAPS\A0.MAP" becomes MAPS/A0.MAP under the test folder.
    std::filesystem::path hostFile(const std::string& dosName) const {
        std::string name = dosName;
        std::replace(name.begin(), name.end(), '\\', '/');
        return folder / name;
    }
    void writePicture(const std::string& dosName, const Pixels& content) {
        test::writeFile(hostFile(dosName), test::screenDump(content));
    }
    // Takes in every regular file below the folder, not just the known ones, so a temporary file
    // left by a save shows up as a difference. Keys are relative paths with slashes, such as
    // "MAPS/A2.MAP".
    std::map<std::string, std::vector<uint8_t>> filesOnDisk() const {
        std::map<std::string, std::vector<uint8_t>> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files[entry.path().lexically_relative(folder).string()] = readFile(entry.path());
            }
        }
        return files;
    }
    bool startUp() { return loadStartupData(*data); }

    std::map<std::string, Pixels> pictures;
    EditorState state{};
    std::unique_ptr<LevelData> data = std::make_unique<LevelData>();
};

std::array<int, 3> colour(const Palette& palette, int index) {
    return {palette[index * 3], palette[index * 3 + 1], palette[index * 3 + 2]};
}

// The colour expected from column c of a picture's palette rows. Parts are held to 63 as the
// loader does: a noise byte of 200 counts as 63, while 40 stays 40.
std::array<int, 3> rowColour(const Pixels& picture, int c) {
    return {std::min(pixel(picture, c, 197), 63), std::min(pixel(picture, c, 198), 63),
            std::min(pixel(picture, c, 199), 63)};
}

// Pixel (x, y) of a kit block buffer.
int blockPixel(const uint8_t* block, int x, int y) {
    // The block starts with four bytes of size, the width stored as pixels times 8, low byte
    // first. A block 16 wide holds 128 there, and its pixel (15, 15) is byte 4 + 15 * 16 + 15 =
    // 259.
    const int width = (block[0] | block[1] << 8) / 8;
    return block[4 + y * width + x];
}

TEST_F(TestWorld, StartUpLoadsTheCurrentLevelAndItsPictures) {
    ASSERT_TRUE(startUp());
    EXPECT_TRUE(fatalMessages().empty());
    EXPECT_EQ(data->settings.sectorX, SectorX);
    EXPECT_EQ(data->settings.sectorsAcross, 2);
    EXPECT_EQ(data->settings.musicName, 'C');
    EXPECT_EQ(data->settings.backgroundScroll.position, 255);
    EXPECT_EQ(data->settings.unusedWords[1], 71);
    EXPECT_EQ(data->text, LevelName);
    // Level cell (35, 9) lies at world tile (36 + 35, 30 + 9).
    const int tx = 71, ty = 39;
    const auto& maps = pictures;
    EXPECT_EQ(objectCell(data->objectMap, 35, 9), pixel(maps.at(mapFile('A', 0)), tx, ty));
    // A tile number of layer 1 is split over two planes, the low byte in plane 3 and the high byte
    // in plane 4. The cast makes the comparison unsigned, since noise can set the top bit.
    EXPECT_EQ(static_cast<uint16_t>(tileCell(data->tileMap, 1, 35, 9)),
              pixel(maps.at(mapFile('A', 4)), tx, ty) << 8 |
                  pixel(maps.at(mapFile('A', 3)), tx, ty));
    EXPECT_EQ(data->editorState.scrollX, 0);
    EXPECT_EQ(data->editorState.previewY, 0);
    EXPECT_EQ(data->editorState.chosenMusic, 12);
    EXPECT_EQ(data->editorState.mode, EditorMode::Tiles);

    // The demo variables from the save-data page.
    const Pixels& saveData = maps.at(std::string(SaveDataFile));
    EXPECT_EQ(data->demoVariables[0][0], pixel(saveData, 302, 0));
    EXPECT_EQ(data->demoVariables[3][17], pixel(saveData, 319, 3));
    // World overviews; a number that names no image reads as nothing.
    for (int w = 0; w < 4; ++w) EXPECT_EQ(data->worldOverviews[w][0][0], 18 - w);
    EXPECT_EQ(data->worldOverviews[0][0][1], 0);
    // This pixel is plain noise, so the expected value applies the same limit of 18 as the reader.
    EXPECT_EQ(data->worldOverviews[3][15][15],
              pixel(saveData, 77, 117) <= 18 ? pixel(saveData, 77, 117) : 0);
}

TEST_F(TestWorld, StartUpSetsTheWholePalette) {
    ASSERT_TRUE(startUp());
    const Palette& base = data->basePalette;
    struct Range {
        std::string file;
        int first, count;
    };
    // The six ranges cover colours 0..223 without a gap. Each file gives its colours from column 0
    // of its rows, wherever they go in the palette: colour 24 is column 0 of page B. The three
    // colours checked after the loop lie above the ranges and have fixed values.
    const Range ranges[] = {{"MAINPAGE\\A.PAG", 0, 24},  {"MAINPAGE\\B.PAG", 24, 24},
                            {"MAINPAGE\\C.PAG", 48, 16}, {"MAINPAGE\\D.PAG", 192, 32},
                            {"BITS\\07.BIT", 64, 64},    {"TILES\\12.TIL", 128, 64}};
    for (const Range& range : ranges) {
        for (int c = 0; c < range.count; ++c) {
            ASSERT_EQ(colour(base, range.first + c), rowColour(pictures.at(range.file), c))
                << range.file << " colour " << range.first + c;
        }
    }
    EXPECT_EQ(colour(base, 230), (std::array<int, 3>{38, 38, 57}));
    EXPECT_EQ(colour(base, 253), (std::array<int, 3>{63, 0, 0}));
    EXPECT_EQ(colour(base, 255), (std::array<int, 3>{0, 0, 63}));
    EXPECT_EQ(data->workPalette, data->basePalette);
}

TEST_F(TestWorld, InterfaceImagesAreCutFromTheirRectangles) {
    ASSERT_TRUE(startUp());
    const Pixels& a = pictures.at("MAINPAGE\\A.PAG");
    const Pixels& d = pictures.at("MAINPAGE\\D.PAG");
    const Pixels& p = pictures.at(std::string(SaveDataFile));
    // Pixel (bx, by) of the cut block must equal pixel (px, py) of the page it was cut from.
    struct Check {
        const char* what;
        const uint8_t* block;
        int bx, by;
        const Pixels& page;
        int px, py;
    };
    // Many checks use a block's last pixel, which catches a wrong width as well as a wrong origin.
    // The pointer's (15, 15) at page pixel (191, 167) puts its corner at (176, 152). Buttons 14
    // and 15 share the icon at (96, 84), laid at (1, 1) in the first and at (2, 2) in the second,
    // so (1, 1) of button 15 is still frame.
    const Check checks[] = {
        {"pointer", data->pointerSprite.data(), 15, 15, a, 191, 167},
        {"small icon 1", data->smallIcons[1].data(), 0, 0, a, 0, 120},
        {"small icon 18", data->smallIcons[18].data(), 7, 7, a, 15, 143},
        {"arrow 7", data->arrowIcons[7].data(), 7, 7, a, 255, 87},
        {"button 3", data->buttonSprites[3].data(), 31, 7, a, 175, 199},
        {"button 9", data->buttonSprites[9].data(), 0, 7, d, 160, 159},
        {"button 10", data->buttonSprites[10].data(), 15, 15, p, 287, 15},
        {"button 25", data->buttonSprites[25].data(), 15, 15, d, 159, 159},
        {"button 31", data->buttonSprites[31].data(), 0, 15, a, 240, 199},
        {"button 33", data->buttonSprites[33].data(), 15, 0, p, 239, 0},
        // Framed buttons: the frame where no icon lies, the icon inside it.
        {"button 14 frame", data->buttonSprites[14].data(), 0, 0, p, 96, 0},
        {"button 14 frame edge", data->buttonSprites[14].data(), 14, 14, p, 110, 14},
        {"button 14 icon", data->buttonSprites[14].data(), 1, 1, p, 96, 84},
        {"button 14 icon end", data->buttonSprites[14].data(), 13, 13, p, 108, 96},
        {"button 15 frame", data->buttonSprites[15].data(), 1, 1, p, 97, 17},
        {"button 15 icon", data->buttonSprites[15].data(), 2, 2, p, 96, 84},
        {"button 11 icon", data->buttonSprites[11].data(), 14, 14, p, 300, 12},
        {"button 29 icon", data->buttonSprites[29].data(), 2, 2, p, 96, 32},
        {"button 46 icon", data->buttonSprites[46].data(), 13, 13, p, 316, 170},
        {"button 47 icon", data->buttonSprites[47].data(), 2, 2, p, 304, 158},
    };
    for (const Check& check : checks) {
        EXPECT_EQ(blockPixel(check.block, check.bx, check.by),
                  pixel(check.page, check.px, check.py))
            << check.what;
    }
    EXPECT_EQ(data->buttonSprites[0][0] | data->buttonSprites[0][1] << 8, 32 * 8);
    EXPECT_EQ(data->buttonSprites[0][2], 8);
}

TEST_F(TestWorld, StartUpEndsWithTheTileSetInPlaceOnACleanScreen) {
    ASSERT_TRUE(startUp());
    // What the caller's tile-set render reads next: layer 12, its colours, a cleared screen.
    const int red128 = std::min(pixel(pictures.at("TILES\\12.TIL"), 0, 197), 63);
    EXPECT_EQ(data->basePalette[128 * 3], red128);
    EXPECT_EQ(data->workPalette, data->basePalette);
    EXPECT_EQ(kit::getByte(kit::Screen, 5, 5), 0);
    EXPECT_EQ(data->settings.musicName, 67);
}

TEST_F(TestWorld, SaveEverythingRewritesEveryFileByteForByte) {
    const auto before = filesOnDisk();
    // 4 pages, 1 save-data page, 5 maps, 2 pictures, the font and the settings file. The count
    // also keeps the loop below from passing on an empty folder.
    ASSERT_EQ(before.size(), 14u); // pages, save data, maps, pictures, font, settings
    ASSERT_TRUE(startUp());
    ASSERT_TRUE(saveEverything(*data));
    EXPECT_TRUE(fatalMessages().empty());
    const auto after = filesOnDisk();
    // Equal counts, together with every old name found again below, prove that no file was added.
    ASSERT_EQ(after.size(), before.size()) << "no file added or left behind";
    for (const auto& [name, bytes] : before) {
        ASSERT_TRUE(after.count(name)) << name;
        EXPECT_TRUE(after.at(name) == bytes) << name << " changed";
    }
}

TEST_F(TestWorld, SavedChangesComeBackOnTheNextLoad) {
    ASSERT_TRUE(startUp());
    tileCell(data->tileMap, 0, 35, 9) = 1755;
    objectCell(data->objectMap, 0, 0) = 77;
    // The record keeps one byte of the position: 5119 is 0x13FF and comes back as 0xFF, 255.
    data->settings.backgroundScroll.position = 5119;
    data->text = "Renamed";
    // Colour 64 is the first of the background and 191 the last of the tile set, so the palette
    // rows of both pictures must be written for these to return.
    setColour(data->basePalette, 64, 1, 2, 3);
    setColour(data->basePalette, 191, 60, 61, 62);
    data->demoVariables[2][5] = 300;
    // Raises the flag whose fall is checked after the save; otherwise it could have been false all
    // along.
    markChanged(*data);
    ASSERT_TRUE(saveEverything(*data));
    EXPECT_FALSE(data->unsavedChanges);
    EXPECT_EQ(data->workPalette, data->basePalette);

    // A second LevelData makes sure the values come from the files and not from what the first
    // still holds.
    auto again = std::make_unique<LevelData>();
    ASSERT_TRUE(loadStartupData(*again));
    EXPECT_EQ(tileCell(again->tileMap, 0, 35, 9), 1755);
    EXPECT_EQ(objectCell(again->objectMap, 0, 0), 77);
    EXPECT_EQ(again->settings.backgroundScroll.position, 255);
    EXPECT_EQ(again->text, "Renamed");
    EXPECT_EQ(colour(again->basePalette, 64), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(colour(again->basePalette, 191), (std::array<int, 3>{60, 61, 62}));
    EXPECT_EQ(again->demoVariables[2][5], 300 & 0xFF);
    // The second sector of the level got the same record.
    loadLevel(*again, SectorX + 1, SectorY);
    EXPECT_EQ(again->text, "Renamed");
}

TEST_F(TestWorld, EachMissingOrBadFileGivesItsMessage) {
    struct Case {
        const char* file;
        std::vector<uint8_t> content; // empty: the file is removed
        std::string message;
    };
    // A damaged picture gives the same message as a missing one, while the font's two failures
    // have different texts.
    const Case cases[] = {
        {"MAPS/A3.MAP", {}, "Unable to open file: MAPS\\A3.MAP"},
        {"BITS/07.BIT", {0x42, 0x4D, 1, 2, 3}, "Unable to open file: BITS\\07.BIT"},
        {"TILES/12.TIL", {0x07, 0, 0, 0}, "Unable to open file: TILES\\12.TIL"},
        {"MAINPAGE/C.PAG", {}, "Unable to open file: MAINPAGE\\C.PAG"},
        {"SAVEDATA.SAV", {0x0A, 9, 9}, "Unable to open file: SAVEDATA.SAV"},
        {"SMALL.FNT", {}, "Unable to open file"},
        {"SMALL.FNT", std::vector<uint8_t>(2000, 1), "General file reading error"},
        {"ZONEEDIT.INI", std::vector<uint8_t>(127, 0), "ZONEEDIT.INI is either missing or corrupt"},
    };
    for (const Case& c : cases) {
        const auto original = readFile(folder / c.file);
        if (c.content.empty()) {
            std::filesystem::remove(folder / c.file);
        } else {
            test::writeFile(folder / c.file, c.content);
        }
        // The message list is shared by all cases; comparing it with a list of one also proves
        // that loading stopped at the first failure.
        fatalMessages().clear();
        auto fresh = std::make_unique<LevelData>();
        EXPECT_FALSE(loadStartupData(*fresh)) << c.file;
        EXPECT_EQ(fatalMessages(), std::vector<std::string>{c.message}) << c.file;
        // Puts the file back, so the next case has only its own fault to report.
        test::writeFile(folder / c.file, original);
    }
}

TEST_F(TestWorld, FailedSaveIsFatalAndLeavesEveryFileAsItWas) {
    ASSERT_TRUE(startUp());
    tileCell(data->tileMap, 0, 0, 0) = 999;
    data->text = "Changed";
    markChanged(*data);
    const auto before = filesOnDisk();
    // Files cannot grow beyond 1000 bytes: the first dump fails part way.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards.
    small.rlim_cur = 1000;
    // Passing the limit sends SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error that the save can report.
    auto* previousHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = saveEverything(*data);
    // Limit and handler are restored before the checks, so that output from the test run itself is
    // not cut off at 1000 bytes.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_TRUE(data->unsavedChanges) << "a failed save leaves the changes unsaved";
    EXPECT_EQ(fatalMessages(), std::vector<std::string>{"Unable to write file: MAPS\\A0.MAP"});
    const auto after = filesOnDisk();
    EXPECT_TRUE(after == before) << "a file changed, or a temporary file was left";
}

TEST_F(TestWorld, WritingTheLevelPlanesWritesTheMapsAloneAllOrNone) {
    ASSERT_TRUE(startUp());
    tileCell(data->tileMap, 1, 3, 4) = 1755;
    data->text = "Planes";
    setColour(data->basePalette, 64, 1, 2, 3); // not written by the planes' save
    const auto before = filesOnDisk();
    ASSERT_TRUE(writeLevelPlanes(*data));
    EXPECT_FALSE(data->planesUnsaved);
    const auto after = filesOnDisk();
    for (const auto& [name, bytes] : before) {
        // The text goes to plane 2 and tile 1755, 0x06DB, to planes 3 and 4 as 0xDB and 0x06. The
        // other files must keep their bytes, the background's included, although colour 64 was
        // changed in memory.
        const bool changes =
            name == "MAPS/A2.MAP" || name == "MAPS/A3.MAP" || name == "MAPS/A4.MAP";
        EXPECT_EQ(after.at(name) != bytes, changes) << name;
    }
    auto again = std::make_unique<LevelData>();
    ASSERT_TRUE(loadStartupData(*again));
    EXPECT_EQ(tileCell(again->tileMap, 1, 3, 4), 1755);
    EXPECT_EQ(again->text, "Planes");

    // A plane that cannot be written leaves all five as they were.
    data->text = "Again";
    const auto saved = filesOnDisk();
    // A4 is the last plane, so a save that replaced the maps one at a time would already have
    // changed A2 with the new text.
    std::filesystem::permissions(folder / "MAPS/A4.MAP", std::filesystem::perms::owner_read);
    EXPECT_FALSE(writeLevelPlanes(*data));
    EXPECT_EQ(fatalMessages(), std::vector<std::string>{"Unable to write file: MAPS\\A4.MAP"});
    EXPECT_TRUE(filesOnDisk() == saved);
    // The text was set without markChanged and the save before had cleared this flag, so the
    // failing call itself must raise it.
    EXPECT_TRUE(data->planesUnsaved);
}

TEST_F(TestWorld, SaveIntoAMissingFolderNamesTheFile) {
    ASSERT_TRUE(startUp());
    data->text = "Changed";
    // Flipping the lowest bit gives a value that surely differs from the loaded one and still fits
    // its byte, so SAVEDATA.SAV has a change to write.
    data->demoVariables[0][0] = static_cast<int16_t>(data->demoVariables[0][0] ^ 1);
    const auto textPlaneBefore = readFile(folder / "MAPS/A2.MAP");
    const auto saveDataBefore = readFile(folder / "SAVEDATA.SAV");
    // Without its folder the background cannot be written, while the changed text and demo
    // variable could be; neither may reach the disk alone.
    std::filesystem::remove_all(folder / "BITS");
    EXPECT_FALSE(saveEverything(*data));
    EXPECT_EQ(fatalMessages(), std::vector<std::string>{"Unable to write file: BITS\\07.BIT"});
    EXPECT_TRUE(readFile(folder / "MAPS/A2.MAP") == textPlaneBefore) << "the files go together";
    EXPECT_TRUE(readFile(folder / "SAVEDATA.SAV") == saveDataBefore);
    EXPECT_TRUE(data->planesUnsaved);
}

using TestWorldDeathTest = TestWorld;

// EXPECT_EXIT runs the block in a child process, so neither the handler taken away there nor the
// exit touches the other tests. The dot between MAPS and A0 in the pattern stands for the
// backslash.
TEST_F(TestWorldDeathTest, TheDefaultFatalPathPrintsTheMessageAndExitsWith1) {
    std::filesystem::remove(folder / "MAPS/A0.MAP");
    EXPECT_EXIT(
        {
            ::dup2(STDERR_FILENO, STDOUT_FILENO); // the message goes to stdout; show it here
            setFatalHandler(nullptr);
            loadStartupData(*data);
        },
        ::testing::ExitedWithCode(1), "Unable to open file: MAPS.A0\\.MAP\n");
}

} // namespace
} // namespace level

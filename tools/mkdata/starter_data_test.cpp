/*
 * Checks the generated starter directory from outside, by its bytes, and from inside, by letting
 * the level and music editors' own code load, compile and save it. The suite writes the directory
 * twice, once for all tests, and most tests read the first result. Tests that write work in a
 * private copy, which is then compared file by file with the original. The fixture's enter
 * functions change the current directory and open the kit, and TearDown undoes both. Two tests
 * outside the fixture cover a target that cannot be created and the review PNGs.
 */
#include "tools/mkdata/starter_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

#include "kit/kit.h"
#include "kit/port/port.h"
#include "level/controls/drawing.h"
#include "level/controls/editor.h"
#include "level/data/level_files.h"
#include "level/data/level_loading.h"
#include "level/data/level_settings_codec.h"
#include "level/data/map_planes.h"
#include "level/data/settings_file.h"
#include "level/data/test_world.h"
#include "level/data/world.h"
#include "level/palette/blend_table.h"
#include "level/palette/test_blend_reference.h"
#include "level/shell/global_keys.h"
#include "level/shell/master_load.h"
#include "level/shell/mode_table.h"
#include "level/shell/tile_set_render.h"
#include "music/store/cas_file.h"
#include "music/store/cxe_compiler.h"
#include "music/store/cxe_file.h"
#include "tools/mkdata/art_rects.h"
#include "tools/mkdata/font_tables.h"
#include "tools/mkdata/worlds.h"

namespace mkdata {
namespace {

namespace fs = std::filesystem;
using level::test::readFile;

// The process id in the name keeps test processes that run at the same time out of each other's
// folders.
fs::path scratch(const std::string& name) {
    return fs::temp_directory_path() / ("mkdata_test_" + std::to_string(::getpid()) + "_" + name);
}

// Two runs into two folders, made once for all tests.
class StarterData : public ::testing::Test {
  protected:
    // Runs before the first test of the suite. The results of both runs are only stored here, and
    // WritesWithoutErrorAndTheSameBytesTwice checks them. Removing the folders first makes sure
    // that files left by an earlier process with the same id are not counted.
    static void SetUpTestSuite() {
        first = new fs::path(scratch("first"));
        second = new fs::path(scratch("second"));
        for (const fs::path* dir : {first, second}) {
            fs::remove_all(*dir);
            errors.push_back(writeStarterData(dir->string()));
        }
    }
    static void TearDownTestSuite() {
        fs::remove_all(*first);
        fs::remove_all(*second);
        delete first;
        delete second;
    }

    // The kit open in the starter folder, with the fatal path recorded.
    void enter(int soundSlots = 0) { enterFolder(*first, soundSlots); }
    // The same in a copy of the starter folder, for tests that write into it.
    void enterCopy(int soundSlots = 0) {
        // The running test's name goes into the folder name, so each test that writes has a copy
        // of its own.
        copy = scratch(::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(copy);
        fs::copy(*first, copy, fs::copy_options::recursive);
        enterFolder(copy, soundSlots);
    }
    // The assertion leaves only this function when it fails, not the test that called it.
    void enterFolder(const fs::path& folder, int soundSlots) {
        previous = fs::current_path();
        fs::current_path(folder);
        ASSERT_EQ(kit::init(level::EditorLayers, soundSlots, 0), 0);
        // The message list outlives a single test, so it is emptied before the handler that adds
        // to it is installed.
        level::test::fatalMessages().clear();
        level::setFatalHandler(level::test::recordFatal);
        // Set last, so that TearDown closes the kit only if it was really opened.
        entered = true;
    }
    // The headless kit with its sound slots, as the music editor runs in the scenario tests, in
    // the MUSIC folder.
    void enterMusic(bool inCopy = false) {
        // The headless option is applied before enter or enterCopy opens the kit, so that the kit
        // starts with it.
        kit::port::Options options;
        options.headless = true;
        std::string error;
        ASSERT_TRUE(kit::port::apply(options, error)) << error;
        if (inCopy)
            enterCopy(17);
        else
            enter(17);
        // Goes down from whichever folder was just entered, so the tests can name samples and
        // projects without a path.
        fs::current_path(fs::current_path() / "MUSIC");
    }
    void TearDown() override {
        if (!entered) return;
        level::setFatalHandler(nullptr);
        kit::close();
        // The test may still stand inside the copy, so the current directory moves out before the
        // copy is removed. For tests that used enter, copy is empty and the shared folder stays.
        fs::current_path(previous);
        if (!copy.empty()) fs::remove_all(copy);
    }
    // Every file of `folder` that differs from the starter folder's, or is missing from one.
    static std::vector<std::string> filesChanged(const fs::path& folder) {
        // The names of both trees are gathered in one set, so a file missing on either side is
        // noticed and each name is reported once, in sorted order. The existence checks come first
        // in the condition, so contents are read only when both files are there.
        std::vector<std::string> changed;
        std::set<fs::path> names;
        for (const fs::path* dir : {static_cast<const fs::path*>(first), &folder})
            for (const auto& entry : fs::recursive_directory_iterator(*dir))
                if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), *dir));
        for (const fs::path& name : names) {
            const fs::path a = *first / name, b = folder / name;
            if (!fs::exists(a) || !fs::exists(b) || readFile(a) != readFile(b))
                changed.push_back(name.string());
        }
        return changed;
    }

    // Shared by the whole suite. Tests may read the folder behind first but must not change it,
    // since later tests and filesChanged take it as the reference.
    static std::vector<std::string> errors;
    static fs::path* first;
    static fs::path* second;
    fs::path previous, copy;
    bool entered = false;
};

std::vector<std::string> StarterData::errors;
fs::path* StarterData::first = nullptr;
fs::path* StarterData::second = nullptr;

TEST_F(StarterData, WritesWithoutErrorAndTheSameBytesTwice) {
    ASSERT_EQ(errors, (std::vector<std::string>{"", ""}));
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(*first)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), *first);
        names.insert(relative.string());
        EXPECT_EQ(readFile(entry.path()), readFile(*second / relative)) << relative;
    }
    // The pages are A to D, the title and the save-data page. The maps are five planes for each of
    // five worlds, and the pictures are four backgrounds and three tile sets. The music is five
    // samples plus one CAS and two CXE files for each of three songs: 5 + 3 * 3 = 14. A new
    // starter file changes this total.
    EXPECT_EQ(names.size(), 56u); // 4 small files, 6 pages, 25 maps, 7 pictures, 14 music files
}

TEST_F(StarterData, SmallFilesHaveTheirSizesAndContent) {
    EXPECT_EQ(readFile(*first / "SOUND.INI"),
              (std::vector<uint8_t>{'1', '\n', '2', '2', '0', '\n', '5', '\n', '1', '\n'}));
    EXPECT_EQ(readFile(*first / "BLANK"), std::vector<uint8_t>(321, 128));
    const std::vector<uint8_t> font = readFile(*first / "SMALL.FNT");
    // 256 characters of 8 rows take 2048 bytes, 256 advances follow up to 2303, and one last byte
    // sits at 2304.
    ASSERT_EQ(font.size(), 2305u);
    EXPECT_GE(font[2304], 6);
    EXPECT_LE(font[2304], 8);
    const std::vector<uint8_t> settings = readFile(*first / "ZONEEDIT.INI");
    ASSERT_EQ(settings.size(), 128u);
    level::EditorState state{};
    ASSERT_TRUE(level::decodeEditorSettings(settings.data(), settings.size(), state));
    EXPECT_EQ(state.mode, level::EditorMode::MasterSaveLoad);
    EXPECT_EQ(state.currentWorld, 0);
    // The picture editor shows a zoomed part of each picture, inside the picture.
    for (const level::PictureSettings& picture : state.pictures) {
        // The origin plus the extent must stay within column 319 and row 191, so the shown part
        // does not run past the picture's edge or into the rows below it.
        EXPECT_GT(picture.extentX, 0);
        EXPECT_LE(picture.originX + picture.extentX, 319);
        EXPECT_LE(picture.originY + picture.extentY, 191);
    }
}

// Proportional glyphs: ink from the left edge, advance = ink width + 1.
TEST_F(StarterData, FontIsProportionalAndLegible) {
    struct Case {
        char character;
        int advance;
    };
    for (const Case c : {Case{'i', 0}, Case{'M', 0}, Case{'A', 0}}) {
        // The eight rows are merged into one byte, in which a bit is set when its column has ink
        // in at least one row. Bit 0x80 is the leftmost column, so testing it proves that the
        // glyph starts at the edge.
        uint8_t ink = 0;
        for (int row = 0; row < 8; ++row)
            ink |= SmallFontFile[static_cast<uint8_t>(c.character) * 8 + row];
        ASSERT_NE(ink, 0) << c.character;
        EXPECT_TRUE(ink & 0x80) << c.character;
        // Counts set bits from the left up to the first empty column. A merged byte of 0xE0 gives
        // width 3, so the stored advance must be 4.
        int width = 0;
        while (width < 8 && (ink & (0x80 >> width))) ++width;
        EXPECT_EQ(SmallFontFile[2048 + static_cast<uint8_t>(c.character)], width + 1)
            << c.character;
    }
    EXPECT_LT(SmallFontFile[2048 + 'i'], SmallFontFile[2048 + 'M']);
    // The blank has no ink to measure, but it must still move the text on.
    EXPECT_GT(SmallFontFile[2048 + ' '], 0);
}

TEST_F(StarterData, PicturesAreScreenDumpsWithPaletteRowsInRange) {
    struct Rows {
        std::string file;
        int count;
    };
    // The count is the number of colours whose palette bytes are checked; 0 stands for a file in
    // which none are checked.
    const Rows pictures[] = {{"MAINPAGE/A.PAG", 24}, {"MAINPAGE/B.PAG", 24}, {"MAINPAGE/C.PAG", 16},
                             {"MAINPAGE/D.PAG", 32}, {"MAINPAGE/L2.PAG", 0}, {"SAVEDATA.SAV", 0},
                             {"BITS/00.BIT", 64},    {"BITS/03.BIT", 64},    {"TILES/00.TIL", 64},
                             {"TILES/02.TIL", 64},   {"MAPS/E4.MAP", 0}};
    for (const Rows& picture : pictures) {
        const std::vector<uint8_t> bytes = readFile(*first / picture.file);
        // Seven header bytes and 320 * 200 pixels make 64007.
        ASSERT_EQ(bytes.size(), 64007u) << picture.file;
        // The last two header bytes are the length with the low byte first: 0xFA00 is 64000, the
        // number of pixels.
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 7),
                  (std::vector<uint8_t>{0xFD, 0x00, 0xA0, 0x00, 0x00, 0x00, 0xFA}));
        // Three rows at the bottom of the picture hold the palette, one column for each colour,
        // starting at column 0 whatever the number of the first colour is. VGA colour components
        // have six bits, so 63 is the highest value allowed.
        for (int row = 197; row <= 199; ++row) {
            for (int c = 0; c < picture.count; ++c)
                EXPECT_LE(bytes[7 + row * 320 + c], 63) << picture.file;
        }
    }
}

TEST_F(StarterData, EveryImageRectangleHoldsArt) {
    for (const ArtRect& rect : AllArtRects) {
        std::string file;
        // The letter is worked out from the layer number, which relies on PageA being layer 1 and
        // the other pages following in order.
        if (rect.layer >= PageA && rect.layer <= PageD)
            file = "MAINPAGE/" + std::string(1, static_cast<char>('A' + rect.layer - 1)) + ".PAG";
        if (rect.layer == SaveData) file = "SAVEDATA.SAV";
        if (rect.layer == TitlePage) file = "MAINPAGE/L2.PAG";
        if (rect.layer == TileSetPicture) file = "TILES/01.TIL";
        // A rectangle on a layer without a file above fails here by name, before an empty path is
        // read. A new layer in AllArtRects needs its own line.
        ASSERT_FALSE(file.empty()) << rect.name;
        const std::vector<uint8_t> bytes = readFile(*first / file);
        int inked = 0;
        // A pixel counts as drawn when its byte is not 0. Its place in the file is 7 + y * 320 +
        // x, the 7 being the dump's header.
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            for (int x = rect.x; x < rect.x + rect.w; ++x) inked += bytes[7 + y * 320 + x] != 0;
        }
        // Multiplying by 20 avoids a division that would round: a 32 x 32 rectangle has 1024
        // pixels and needs at least 52 drawn, since 51 * 20 is only 1020.
        EXPECT_GE(inked * 20, rect.w * rect.h) << rect.name; // at least 5 % of it drawn
    }
}

TEST_F(StarterData, StartsTheLevelEditorOnWorldZero) {
    enter();
    auto data = std::make_unique<level::LevelData>();
    ASSERT_TRUE(level::loadStartupData(*data));
    EXPECT_TRUE(level::test::fatalMessages().empty());
    EXPECT_EQ(data->settings.sectorsAcross, 2);
    EXPECT_EQ(data->text, "Mira's first run");
    // Demo 0 starts in this level, on a cell it has.
    const auto& demo = data->demoVariables[0];
    // The demo variables hold numbers as two bytes, low byte first, so bytes 16 and 1 mean 272.
    EXPECT_GT(demo[4] + 256 * demo[5], 16);
    EXPECT_LE(demo[2] + 256 * demo[3], 16 * 20);
    // The interface colours came from the pages: the fixed ones and a few of ours.
    EXPECT_EQ(data->basePalette[253 * 3], 63);
    EXPECT_NE(data->basePalette[6 * 3], 0);
    EXPECT_NE(data->basePalette[200 * 3], 0);
}

// The translucency table of the start level, as its settings give it and with every colour
// searching the widest range, against the rule worked again by the test.
TEST_F(StarterData, TranslucencyTableOfTheStartLevelFollowsTheRule) {
    enter();
    auto data = std::make_unique<level::LevelData>();
    ASSERT_TRUE(level::loadStartupData(*data));
    // The widened ranges of the second pass stay in the loaded settings, so the pass with the
    // level's own values has to come first.
    for (const bool widest : {false, true}) {
        if (widest) {
            for (int k = 0; k < level::TranslucentColours; ++k) {
                level::translucentColour(data->settings, k).first = 48;
                level::translucentColour(data->settings, k).last = 223;
            }
        }
        level::fillBlendTable(*data, [](level::LevelData&) {});
        int kept = 0;
        for (int k = 0; k < level::TranslucentColours; ++k) {
            const int opacity = level::translucentColour(data->settings, k).opacity;
            const int first = level::translucentColour(data->settings, k).first;
            const int last = level::translucentColour(data->settings, k).last;
            for (int d = 0; d < 256; ++d) {
                // The table has one row of 256 entries for each translucent colour k, and d picks
                // the entry within that row.
                const int entry = data->blendTable[size_t(k * 256 + d)];
                ASSERT_EQ(entry, level::test::referenceEntry(data->basePalette, k, d, opacity,
                                                             first, last))
                    << "widest " << widest << " k " << k << " d " << d;
                kept += entry == 0;
            }
        }
        // The starter colours mix into the ranges: hardly any entry finds nothing.
        EXPECT_LT(kept, 8 * 256 / 10);
    }
}

TEST_F(StarterData, EveryWorldLoadsAndEveryLevelNamesFilesThatExist) {
    enter();
    auto data = std::make_unique<level::LevelData>();
    // Collects the level sizes met in all worlds; the checks after the loops need both a
    // single-sector level and one of four by four.
    std::set<std::pair<int, int>> sizes;
    bool demoLevel = false;
    for (int world = 0; world < level::WorldCount; ++world) {
        ASSERT_TRUE(level::loadWorld(*data, level::worldLetter(world))) << world;
        int levels = 0;
        for (int sy = 0; sy < 16; ++sy) {
            for (int sx = 0; sx < 16; ++sx) {
                level::LevelSettings settings{};
                std::string text;
                level::readSectorRecord(sx, sy, settings, text);
                // A width of 0 marks a sector without a level.
                if (settings.sectorsAcross == 0) continue;
                // A level can cover several sectors, and a record names the sector its level
                // starts in. Skipping records that name another sector counts and checks each
                // level once, at its corner.
                if (settings.sectorX != sx || settings.sectorY != sy) continue;
                ++levels;
                sizes.insert({settings.sectorsAcross, settings.sectorsDown});
                // The demo level may start anywhere in sectors 2..9 across and 4..5 down of world
                // 0; one such level in the whole run is enough.
                demoLevel = demoLevel || (world == 0 && sx >= 2 && sx <= 9 && sy >= 4 && sy <= 5);
                EXPECT_FALSE(text.empty());
                EXPECT_TRUE(kit::fileExists(level::backgroundFile(settings)))
                    << level::backgroundFile(settings);
                EXPECT_TRUE(kit::fileExists(level::tileSetFile(settings)))
                    << level::tileSetFile(settings);
                // The music name is a single character code, so '1' leads to MUSIC\1.CXE.
                const std::string music =
                    std::string("MUSIC\\") + static_cast<char>(settings.musicName) + ".CXE";
                ASSERT_TRUE(kit::fileExists(music)) << music;
                const std::vector<uint8_t> cxe = readFile(kit::hostPath(music));
                // The signature of 8 bytes and 16 sample names of 12 bytes fill the first 200
                // bytes, so this check must pass before the names are read.
                ASSERT_GT(cxe.size(), 200u);
                // The length is given because the text is compared as raw bytes: seven letters and
                // the byte 0xFE.
                EXPECT_EQ(std::string(cxe.begin(), cxe.begin() + 8), std::string("VLMusic\xFE", 8));
                for (int i = 0; i < 16; ++i) {
                    std::string name;
                    for (int k = 0; k < 12; ++k) {
                        const uint8_t c = cxe[8 + 12 * i + k];
                        // Blanks and zero bytes are dropped, so padding disappears and an unused
                        // name comes out empty and is not looked up.
                        if (c >= 33 && c <= 125) name += static_cast<char>(c);
                    }
                    if (!name.empty()) {
                        EXPECT_TRUE(kit::fileExists("MUSIC\\" + name)) << name;
                    }
                }
                // The level has tiles to show.
                level::loadLevel(*data, sx, sy);
                // Counts the filled cells of the whole level, at 18 columns and 10 rows to a
                // sector. A single-sector level has 180 cells and must fill more than 30 of them.
                int cells = 0;
                for (int r = 0; r < 10 * settings.sectorsDown; ++r) {
                    for (int c = 0; c < 18 * settings.sectorsAcross; ++c)
                        cells += level::tileCell(data->tileMap, 0, c, r) != 0;
                }
                EXPECT_GT(cells, 30);
            }
        }
        EXPECT_GE(levels, 1) << world;
    }
    EXPECT_TRUE(sizes.count({1, 1}));
    EXPECT_TRUE(sizes.count({4, 4}));
    EXPECT_TRUE(demoLevel);
}

TEST_F(StarterData, DemoProjectsOpenAndCompileToTheirCxeFiles) {
    enterMusic();
    // A failed assertion inside enterMusic returns only from that helper, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    auto store = std::make_unique<music::TrackStore>();
    for (const char* name : {"DEMO1", "DEMO2", "DEMO3"}) {
        const music::StoreResult opened = music::OpenProject(*store, std::string(name) + ".CAS");
        ASSERT_TRUE(opened.done()) << name << " " << opened.fatalText;
        EXPECT_EQ(store->sampleNames[0], "KICK.WAV");
        // Track 0 of every demo must hold both a conditional jump and a repeat of the music, so
        // the flags gather over all its events and are checked after the loop.
        bool loop = false;
        bool repeat = false;
        for (int i = 0; i < store->tracks[0].eventCount; ++i) {
            const music::TrackEvent event = music::readEvent(*store, 0, i);
            loop = loop || event.kind == music::IfLessGoto;
            repeat = repeat || event.kind == music::RepeatMusic;
        }
        EXPECT_TRUE(loop && repeat) << name;
        std::vector<uint8_t> cxe;
        ASSERT_TRUE(music::compileCxeBytes(*store, cxe));
        // The project was read back from its CAS file, so equal bytes show that saving lost
        // nothing the compiler uses.
        EXPECT_EQ(cxe, readFile(std::string(name) + ".CXE")) << name;
    }
    for (const char* sample : {"KICK.WAV", "SNARE.WAV", "HIHAT.WAV", "BASS.WAV", "LEAD.WAV"}) {
        const std::vector<uint8_t> wav = readFile(sample);
        // 44 bytes is the header of a plain WAV file. The check also keeps the subtraction below
        // from wrapping around on a short file.
        ASSERT_GT(wav.size(), 44u);
        EXPECT_LE(wav.size() - 44, 65535u) << sample;
        EXPECT_EQ(kit::loadWav(1, sample), 0) << sample << " " << kit::errorText();
    }
    fs::current_path(*first);
}

// Opening every level of every world, looking at every mode and saving, as a designer does
// without changing anything, writes back every starter file byte for byte: the starter data is
// what the editor writes. (No pass runs, so the running words of the effects stay as stored.)
TEST_F(StarterData, EveryLevelOpenedAndSavedUnchangedKeepsEveryFile) {
    enterCopy();
    ASSERT_EQ(kit::allocBaseLayer(level::FrameLayer), 0);
    auto editor = std::make_unique<level::Editor>();
    level::LevelData& data = editor->data;
    ASSERT_TRUE(level::loadStartupData(data));
    level::renderTileSet(data);
    level::computeBlendTable(data);
    // Written while the state is still as loaded, because the loops below change the selection and
    // the mode.
    ASSERT_TRUE(level::writeSettingsFile(data.editorState));
    for (int world = 0; world < level::WorldCount; ++world) {
        for (const LevelPlan& plan : worldLevels(world)) {
            SCOPED_TRACE(std::string(plan.text));
            level::EditorState& state = data.editorState;
            // The world and the sector are chosen in the editor state before loading. The
            // comparison of the level's text below proves that the planned level came in and not
            // the one before it.
            state.highlightedWorld = static_cast<int16_t>(world);
            level::selectedSector(state, world).x = static_cast<int16_t>(plan.sectorX);
            level::selectedSector(state, world).y = static_cast<int16_t>(plan.sectorY);
            level::loadEverything(*editor);
            ASSERT_EQ(data.text, plan.text) << editor->notice.text;
            // Runs the input and the drawing of every mode once; looking at a mode must not mark
            // the level as changed.
            for (const level::ModeRow& row : level::modeRows()) {
                state.mode = row.mode;
                editor->ids = {};
                row.input(*editor);
                row.draw(*editor);
                EXPECT_FALSE(data.unsavedChanges) << "looking at " << row.title;
            }
            // Returns to the mode the starter settings hold before saving, instead of staying in
            // the last one of the table.
            state.mode = level::EditorMode::MasterSaveLoad;
            level::saveFromKey(*editor);
            ASSERT_EQ(editor->notice.text, level::SavedNotice);
        }
    }
    EXPECT_TRUE(level::test::fatalMessages().empty());
    // The comparison covers the whole folder, so a file that a save added, removed or altered by
    // mistake shows up by name.
    EXPECT_EQ(filesChanged(copy), std::vector<std::string>{});
}

// Every sector record of every starter world, levels and empty sectors alike, decodes into the
// settings and encodes back to its own bytes. The record's place is worked out here from the
// file's layout (bytes of plane 0, then of plane 1, 18 to a row of the record area).
TEST_F(StarterData, EveryRecordOfEveryWorldDecodesAndEncodesToItsOwnBytes) {
    // The dump's header, which every pixel offset has to skip.
    constexpr size_t DumpHeader = 7;
    int levels = 0;
    for (int world = 0; world < level::WorldCount; ++world) {
        std::vector<uint8_t> planes[2];
        for (int n = 0; n < 2; ++n) {
            const std::string name =
                std::string(1, level::worldLetter(world)) + std::to_string(n) + ".MAP";
            planes[n] = readFile(*first / "MAPS" / name);
            ASSERT_EQ(planes[n].size(), DumpHeader + 64000) << name;
        }
        for (int sy = 0; sy < 16; ++sy) {
            for (int sx = 0; sx < 16; ++sx) {
                level::LevelRecord record{};
                for (size_t k = 0; k < 36; ++k) {
                    // Each sector owns 18 columns and 2 rows of the area that starts at row 160.
                    // For sector 2,4 and k = 20 the row is 160 + 8 + 1 = 169 and the column 36 + 2
                    // = 38, which is pixel 54118.
                    const size_t pixel = (160 + 2 * sy + k / 18) * 320 + 18 * sx + k % 18;
                    record[k] = planes[0][DumpHeader + pixel];
                    // Both planes use the same pixel: plane 0 gives bytes 0..35 of the record and
                    // plane 1 gives bytes 36..71.
                    record[36 + k] = planes[1][DumpHeader + pixel];
                }
                const level::LevelSettings settings = level::decodeLevelRecord(record);
                // Empty sectors are compared too, so the codec must also keep the bytes of a
                // record that describes no level.
                EXPECT_EQ(level::encodeLevelRecord(settings), record)
                    << "world " << world << " sector " << sx << "," << sy;
                // Counts a level only where its record names its own sector, so larger levels
                // count once and the sum can be compared with the plans.
                if (settings.sectorsAcross != 0 && settings.sectorX == sx && settings.sectorY == sy)
                    ++levels;
            }
        }
    }
    size_t planned = 0;
    for (int world = 0; world < level::WorldCount; ++world) planned += worldLevels(world).size();
    EXPECT_EQ(size_t(levels), planned) << "each level's record found at its own corner";
}

TEST_F(StarterData, DemoProjectsOpenedAndSavedUnchangedKeepTheirBytes) {
    enterMusic(true);
    if (HasFatalFailure()) return;
    auto store = std::make_unique<music::TrackStore>();
    for (const char* name : {"DEMO1.CAS", "DEMO2.CAS", "DEMO3.CAS"}) {
        ASSERT_TRUE(music::OpenProject(*store, name).done()) << name;
        ASSERT_TRUE(music::SaveProject(*store, name).done()) << name;
    }
    // Looks at the whole folder, so a save that touched a sample or a CXE file would fail as well.
    EXPECT_EQ(filesChanged(copy), std::vector<std::string>{});
    fs::current_path(copy);
}

// Highest value of operands A..D of each kind (0: unused, must be 0), as the track store holds
// them; -1 for kinds that do not belong on the track.
struct OperandLimits {
    int a, b, c, d;
};
// The limits for every track but the master track. A kind that is not listed falls through to -1,
// which makes the test fail, so a new note event needs a case here.
OperandLimits noteTrackLimits(uint8_t kind) {
    switch (kind) {
    case music::PlayNote:
        return {15, 15, 30, 1};
    case music::ChannelVolume:
        return {15, 63, 0, 0};
    case music::StopChannel:
        return {15, 0, 0, 0};
    case music::PitchBend:
        return {15, 255, 255, 0};
    default:
        return {-1, -1, -1, -1};
    }
}
// The limits for the master track, which takes none of the note kinds above.
OperandLimits masterTrackLimits(uint8_t kind) {
    switch (kind) {
    case music::StopMusic:
    case music::StopVoices:
    case music::RepeatMusic:
    case music::IncLoopVal:
    case music::DecLoopVal:
        return {0, 0, 0, 0};
    case music::MovLoopVal:
    case music::AddLoopVal:
    case music::SubLoopVal:
    case music::MeasureBreak:
        return {255, 0, 0, 0};
    case music::SetAllVolume:
        return {63, 0, 0, 0};
    case music::GotoMeasure:
        return {255, 0, 0, 0};
    // The conditional jumps use two operands, while the plain jump uses only the first.
    case music::IfLessGoto:
    case music::IfGreaterGoto:
    case music::IfEqualGoto:
        return {255, 255, 0, 0};
    default:
        return {-1, -1, -1, -1};
    }
}

TEST_F(StarterData, EveryDemoRecordIsWithinTheRangesOfItsKind) {
    enterMusic();
    if (HasFatalFailure()) return;
    auto store = std::make_unique<music::TrackStore>();
    for (const char* name : {"DEMO1.CAS", "DEMO2.CAS", "DEMO3.CAS"}) {
        ASSERT_TRUE(music::OpenProject(*store, name).done()) << name;
        for (int track = 0; track < music::TrackCount; ++track)
            for (int i = 0; i < store->tracks[size_t(track)].eventCount; ++i) {
                const music::TrackEvent event = music::readEvent(*store, track, i);
                const OperandLimits limits = track == music::MasterTrack
                                                 ? masterTrackLimits(event.kind)
                                                 : noteTrackLimits(event.kind);
                SCOPED_TRACE(std::string(name) + " track " + std::to_string(track) + " event " +
                             std::to_string(i) + " kind " + std::to_string(event.kind));
                // Stops at a kind that is on the wrong track before its operands are compared with
                // limits of -1. Otherwise each operand has its own limit: a ChannelVolume with b =
                // 64 fails against 63.
                ASSERT_GE(limits.a, 0);
                EXPECT_LE(event.a, limits.a);
                EXPECT_LE(event.b, limits.b);
                EXPECT_LE(event.c, limits.c);
                EXPECT_LE(event.d, limits.d);
            }
    }
    fs::current_path(*first);
}

TEST(StarterDataFailure, ReportsAFolderThatCannotBeWritten) {
    // A plain file takes the place of the parent folder, so no directory can be created below it.
    const fs::path blocker = scratch("blocker");
    fs::remove_all(blocker);
    { std::ofstream(blocker) << "a file, not a folder"; }
    const fs::path before = fs::current_path();
    // This fails while the folders are being made, before the current directory changes or the kit
    // opens, and the checks below expect exactly that message and an unmoved directory.
    const std::string error = writeStarterData((blocker / "game").string());
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    EXPECT_EQ(fs::current_path(), before);
    fs::remove(blocker);
}

TEST(StarterDataReview, WritesAPngOfEveryPicture) {
    const fs::path game = scratch("review_game");
    const fs::path pngs = scratch("review_pngs");
    ASSERT_EQ(writeStarterData(game.string()), "");
    ASSERT_EQ(writeReviewPngs(game.string(), pngs.string()), "");
    // One or two names stand for each group of pictures, among them the last background and the
    // first map plane.
    for (const char* name : {"page_A.png", "page_D.png", "title_L2.png", "savedata.png",
                             "tileset_00.png", "background_03.png", "map_A0.png"}) {
        const std::vector<uint8_t> png = readFile(pngs / name);
        // A PNG starts with a signature of 8 bytes whose second and third are 'P' and 'N', so a
        // longer file with those letters holds more than the bare signature.
        ASSERT_GT(png.size(), 8u) << name;
        EXPECT_EQ(png[1], 'P');
        EXPECT_EQ(png[2], 'N');
    }
    fs::remove_all(game);
    fs::remove_all(pngs);
}

} // namespace
} // namespace mkdata

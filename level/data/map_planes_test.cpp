/*
 * Checks where level records and cells land in the world-map planes, how they are read back, and
 * what happens at the edges of the world, the map and the byte range. The fixture fills the planes
 * with noise and keeps a copy, so a test can tell which pixels a write touched. Tests either plant
 * a record with putRecord, call loadLevel and look at the level data, or call the write functions
 * and look at the layer pixels. The noise covers the record area too, so a test that loads a level
 * plants its record first.
 */
#include "level/data/map_planes.h"

#include <gtest/gtest.h>

#include <memory>

#include "level/data/level_loading.h"
#include "level/data/test_world.h"

namespace level {
namespace {

using test::noise;
using test::Pixels;

class WorldMapPlanes : public test::GameFolder {
  protected:
    void SetUp() override {
        test::GameFolder::SetUp();
        for (int n = 0; n < MapPlanes; ++n) {
            // The copy stays as it is while the tests change the layer, and so serves as the
            // "before" picture. Filling comes after the base SetUp, which therefore cannot
            // overwrite the noise.
            planes[n] = noise(10 + n);
            std::copy(planes[n].begin(), planes[n].end(), layer(n));
        }
    }
    static uint8_t* layer(int plane) { return kit::mapLayer(MapPlaneLayer + plane); }
    static int layerPixel(int plane, int x, int y) { return layer(plane)[y * 320 + x]; }
    // Writes a record into sector (sx, sy) of the layers, byte k of plane n = bytes[n][k].
    static void putRecord(int sx, int sy, const std::array<std::array<int, 36>, 3>& bytes) {
        for (int n = 0; n < 3; ++n) {
            for (int k = 0; k < 36; ++k) {
                // The layout is written out in numbers instead of taken from the code under test,
                // so a wrong offset there shows up. Byte 35 of sector (3, 7) goes to x = 54 + 17 =
                // 71, y = 160 + 14 + 1 = 175.
                layer(n)[(160 + 2 * sy + k / 18) * 320 + 18 * sx + k % 18] =
                    static_cast<uint8_t>(bytes[n][k]);
            }
        }
    }
    // Bytes not set here are 0, which also makes the text empty until a test fills bytes[2].
    static std::array<std::array<int, 36>, 3> levelRecord(int x, int y, int across, int down) {
        std::array<std::array<int, 36>, 3> bytes{};
        bytes[0][0] = x; // the level's place and size lead plane 0's record
        bytes[0][1] = y;
        bytes[0][2] = across;
        bytes[0][3] = down;
        return bytes;
    }

    std::array<Pixels, MapPlanes> planes;
    std::unique_ptr<LevelData> data = std::make_unique<LevelData>();
};

TEST_F(WorldMapPlanes, RecordBytesAreSettingsWordsAndText) {
    auto bytes = levelRecord(3, 7, 2, 1);
    bytes[0][35] = 200; // the tile rotation's direction ends plane 0's record
    bytes[1][0] = 11;   // the second layer's mode starts plane 1's
    bytes[1][35] = 99;  // the last word, of no use to the editor
    const std::string text = "Over the hills";
    // The text takes 14 of the 36 bytes; the zeros after it must not show up in the loaded text.
    for (size_t i = 0; i < text.size(); ++i) bytes[2][i] = text[i];
    putRecord(3, 7, bytes);

    loadLevel(*data, 3, 7);
    EXPECT_EQ(data->settings.sectorX, 3);
    EXPECT_EQ(data->settings.sectorY, 7);
    EXPECT_EQ(data->settings.tileRotation.left, 200);
    EXPECT_EQ(data->settings.secondLayer.mode, 11);
    EXPECT_EQ(data->settings.unusedWords[1], 99);
    EXPECT_EQ(data->text, text);
}

TEST_F(WorldMapPlanes, TextCharactersBelow32AreDropped) {
    auto bytes = levelRecord(0, 0, 1, 1);
    // 5, 0 and 31 are dropped while 32 and 255 stay. The 0 stands between letters to show that it
    // does not end the text: "C" is still read.
    const int characters[] = {'A', 5, 'B', 0, 'C', 31, 32, 255};
    std::copy(std::begin(characters), std::end(characters), bytes[2].begin());
    putRecord(0, 0, bytes);
    loadLevel(*data, 0, 0);
    EXPECT_EQ(data->text, std::string("ABC \xFF"));
}

TEST_F(WorldMapPlanes, LoadingALevelResetsScrollAndPreview) {
    putRecord(1, 1, levelRecord(1, 1, 1, 1));
    EditorState& state = data->editorState;
    // Any value but 0 would do, so that the reset can be seen.
    state.scrollX = state.scrollY = state.previewX = state.previewY = 33;
    state.gridShown = true;
    loadLevel(*data, 1, 1);
    EXPECT_EQ(data->editorState.scrollX, 0);
    EXPECT_EQ(data->editorState.scrollY, 0);
    EXPECT_EQ(data->editorState.previewX, 0);
    EXPECT_EQ(data->editorState.previewY, 0);
    EXPECT_TRUE(data->editorState.gridShown) << "an editor setting, not the level's";
}

// A value of the settings, to set and to read back.
using Field = int16_t& (*)(LevelSettings&);

TEST_F(WorldMapPlanes, LoadingALevelHoldsItsPaletteEffectWordsInTheirRanges) {
    struct Case {
        Field field;
        // `stored` is the value put into the record, `held` the one expected after loading. The
        // cases sit at or beyond the limits: 47 becomes 48 and 224 becomes 223 for a translucent
        // colour's range, while an opacity of 100 stays and 101 becomes 100.
        int stored, held;
    };
    const Case cases[] = {
        {[](LevelSettings& s) -> int16_t& { return s.backgroundRotation.first; }, 0, 64},
        {[](LevelSettings& s) -> int16_t& { return s.backgroundRotation.last; }, 200, 127},
        {[](LevelSettings& s) -> int16_t& { return s.tileRotation.first; }, 0, 128},
        {[](LevelSettings& s) -> int16_t& { return s.tileRotation.last; }, 255, 191},
        {[](LevelSettings& s) -> int16_t& { return s.backgroundFade.target[0]; }, 64, 63},
        {[](LevelSettings& s) -> int16_t& { return s.tileFade.target[2]; }, 255, 63},
        {[](LevelSettings& s) -> int16_t& { return translucentColour(s, 7).opacity; }, 101, 100},
        {[](LevelSettings& s) -> int16_t& { return translucentColour(s, 0).first; }, 47, 48},
        {[](LevelSettings& s) -> int16_t& { return translucentColour(s, 5).last; }, 224, 223},
        {[](LevelSettings& s) -> int16_t& { return translucentColour(s, 3).opacity; }, 100, 100},
        {[](LevelSettings& s) -> int16_t& { return s.backgroundFade.steps; }, 255, 255},
        {[](LevelSettings& s) -> int16_t& { return s.tileFade.steps; }, 0, 0},
        // Values without a range of their own are left as stored.
        {[](LevelSettings& s) -> int16_t& { return s.backgroundFade.step; }, 200, 200},
        {[](LevelSettings& s) -> int16_t& { return s.tileFade.phase; }, 9, 9},
        {[](LevelSettings& s) -> int16_t& { return s.unusedWords[0]; }, 255, 255},
    };
    LevelSettings stored;
    // The encoded record replaces the bytes of planes 0 and 1 that levelRecord sets, so the place
    // and size have to be given here as well.
    stored.sectorX = stored.sectorY = 2;
    stored.sectorsAcross = stored.sectorsDown = 1;
    // One record carries the values of all cases, which works only as long as no two cases use the
    // same field.
    for (const Case& c : cases) c.field(stored) = int16_t(c.stored);
    auto bytes = levelRecord(2, 2, 1, 1);
    const LevelRecord record = encodeLevelRecord(stored);
    for (size_t k = 0; k < 36; ++k) {
        // The first 36 bytes of the encoded record belong to plane 0, the next 36 to plane 1.
        bytes[0][k] = record[k];
        bytes[1][k] = record[36 + k];
    }
    putRecord(2, 2, bytes);
    loadLevel(*data, 2, 2);
    for (const Case& c : cases) EXPECT_EQ(c.field(data->settings), c.held) << "stored " << c.stored;
    EXPECT_FALSE(data->unsavedChanges) << "holding is no change of the level";
}

TEST_F(WorldMapPlanes, SettingsAbove255ComeBackAsTheirLowByte) {
    struct Case {
        Field field;
        int value;
        int readBack;
    };
    const Field scroll = [](LevelSettings& s) -> int16_t& { return s.backgroundScroll.position; };
    // Only value mod 256 survives: 5119 = 19 x 256 + 255 gives 255, 300 - 256 gives 44, and -1 has
    // the low byte 255.
    const Case cases[] = {
        {scroll, 5119, 255},
        {scroll, 256, 0},
        {[](LevelSettings& s) -> int16_t& { return s.secondLayer.driftX; }, 300, 44},
        {[](LevelSettings& s) -> int16_t& { return s.unusedWords[1]; }, -1, 255}};
    for (const Case& c : cases) {
        data->settings = {};
        c.field(data->settings) = static_cast<int16_t>(c.value);
        // The arguments alone choose the sector; the settings still name sector (0, 0). Reading
        // back with readSectorRecord instead of loadLevel tests the record without the range
        // limits applied on loading.
        writeSectorRecord(4, 4, data->settings, "");
        LevelSettings read{};
        std::string text;
        readSectorRecord(4, 4, read, text);
        EXPECT_EQ(c.field(read), c.readBack) << c.value;
    }
}

TEST_F(WorldMapPlanes, CellCodesAreSplitIntoLowAndHighBytes) {
    data->settings.sectorX = 1;
    data->settings.sectorY = 2;
    data->settings.sectorsAcross = 1;
    data->settings.sectorsDown = 1;
    // 1755 = 6 x 256 + 219, so plane 1 gets 219 and plane 2 gets 6. Both bytes of -1 are 255,
    // which checks that the sign survives the round trip.
    tileCell(data->tileMap, 0, 0, 0) = 1755;
    tileCell(data->tileMap, 1, 0, 0) = -1;
    objectCell(data->objectMap, 0, 0) = 42;
    writeLevelCells(data->settings, data->tileMap, data->objectMap);
    // Cell (0, 0) of a level at sector (1, 2) is world tile (18 x 1, 10 x 2).
    const int tx = 18, ty = 20;
    EXPECT_EQ(layerPixel(0, tx, ty), 42);
    EXPECT_EQ(layerPixel(1, tx, ty), 219);
    EXPECT_EQ(layerPixel(2, tx, ty), 6);
    EXPECT_EQ(layerPixel(3, tx, ty), 255);
    EXPECT_EQ(layerPixel(4, tx, ty), 255);

    // A fresh level, so the values can only have come from the planes.
    auto read = std::make_unique<LevelData>();
    readLevelCells(data->settings, read->tileMap, read->objectMap);
    EXPECT_EQ(tileCell(read->tileMap, 0, 0, 0), 1755);
    EXPECT_EQ(tileCell(read->tileMap, 1, 0, 0), -1);
    EXPECT_EQ(objectCell(read->objectMap, 0, 0), 42);
}

TEST_F(WorldMapPlanes, FourSectorsAtSectorX12ReachColumn287) {
    // Sector 12 starts at column 12 x 18 = 216, and four sectors take 72 columns, so the level
    // ends at column 287, the last of the tile area, and at map column 71.
    putRecord(12, 0, levelRecord(12, 0, 4, 1));
    tileCell(data->tileMap, 0, 72, 0) = 777; // border cell: not part of the level
    loadLevel(*data, 12, 0);
    for (int r : {0, 9}) {
        // Noise may give a high byte of 128 or more, which makes the cell code negative; the cast
        // brings it back to 0..65535 to match the two bytes.
        EXPECT_EQ(static_cast<uint16_t>(tileCell(data->tileMap, 0, 71, r)),
                  layerPixel(2, 287, r) << 8 | layerPixel(1, 287, r));
        EXPECT_EQ(objectCell(data->objectMap, 71, r), layerPixel(0, 287, r));
    }
    EXPECT_EQ(tileCell(data->tileMap, 0, 72, 0), 777);

    // The two bytes differ, so swapped planes would be noticed: plane 3 must hold the low byte 2
    // and plane 4 the high byte 1.
    for (int c = 0; c < 72; ++c) tileCell(data->tileMap, 1, c, 9) = 0x0102;
    writeLevelCells(data->settings, data->tileMap, data->objectMap);
    EXPECT_EQ(layerPixel(3, 216, 9), 2);
    EXPECT_EQ(layerPixel(3, 287, 9), 2);
    EXPECT_EQ(layerPixel(4, 287, 9), 1);
    // The unused columns beyond the tile area keep their bytes.
    EXPECT_EQ(layerPixel(3, 288, 9), test::pixel(planes[3], 288, 9));
    // Column 215 is the last one left of the level.
    EXPECT_EQ(layerPixel(3, 215, 9), test::pixel(planes[3], 215, 9));
}

TEST_F(WorldMapPlanes, CellsOutsideTheLevelKeepTheirValues) {
    // One sector by two covers columns 0..17 and rows 0..19, so the cells set below lie just
    // outside it.
    putRecord(0, 0, levelRecord(0, 0, 1, 2));
    tileCell(data->tileMap, 0, 18, 0) = 1234; // one column right of the level
    tileCell(data->tileMap, 1, 0, 20) = 4321; // one row below
    objectCell(data->objectMap, -1, -1) = 7;
    loadLevel(*data, 0, 0);
    EXPECT_EQ(tileCell(data->tileMap, 0, 18, 0), 1234);
    EXPECT_EQ(tileCell(data->tileMap, 1, 0, 20), 4321);
    EXPECT_EQ(objectCell(data->objectMap, -1, -1), 7);
    EXPECT_EQ(objectCell(data->objectMap, 17, 19), test::pixel(planes[0], 17, 19));
}

TEST_F(WorldMapPlanes, ADamagedRecordReachesNeitherBeyondTheWorldNorTheMap) {
    // A level claiming 200 x 200 sectors from sector (15, 15).
    putRecord(15, 15, levelRecord(15, 15, 200, 200));
    loadLevel(*data, 15, 15);
    EXPECT_EQ(static_cast<uint16_t>(tileCell(data->tileMap, 0, 17, 9)),
              layerPixel(2, 287, 159) << 8 | layerPixel(1, 287, 159));
    EXPECT_EQ(tileCell(data->tileMap, 0, 18, 0), 0) << "beyond the world's last column";

    // The only cell changed after loading. The others are written back as they were read, so their
    // pixels must still equal the noise.
    tileCell(data->tileMap, 0, 17, 9) = 0;
    data->text = "x";
    writeLevelCells(data->settings, data->tileMap, data->objectMap);
    writeLevelRecords(data->settings, data->text);
    for (int n = 0; n < MapPlanes; ++n) {
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                const bool levelCell = x == 287 && y == 159;
                // The record of sector (15, 15) takes columns 270..287 of rows 190 and 191, in
                // planes 0 to 2 only. Its 199 further sectors each way lie outside the world and
                // must leave no trace.
                const bool record = y >= 190 && y <= 191 && x >= 270 && x < 288 && n < 3;
                if (levelCell || record) continue;
                ASSERT_EQ(layerPixel(n, x, y), test::pixel(planes[n], x, y))
                    << "plane " << n << " (" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_EQ(layerPixel(1, 287, 159), 0);
    EXPECT_EQ(layerPixel(2, 270, 190), 'x');
}

TEST_F(WorldMapPlanes, RecordOfASectorOutsideTheWorldIsEmpty) {
    LevelSettings settings{};
    // Old values in both outputs show that the call clears them and does not just return. Sector
    // 16 is the first one past the world's edge.
    settings.sectorsAcross = 3;
    std::string text = "old";
    readSectorRecord(16, 0, settings, text);
    EXPECT_EQ(settings, LevelSettings{});
    EXPECT_EQ(text, "");
}

TEST_F(WorldMapPlanes, TheRecordGoesIntoEverySectorTheLevelCovers) {
    data->settings.sectorX = 5;
    data->settings.sectorY = 6;
    data->settings.sectorsAcross = 3;
    data->settings.sectorsDown = 2;
    data->settings.musicName = 'Q';
    data->text = "Deep";
    writeLevelRecords(data->settings, data->text);
    // The loops go one sector beyond the 3 x 2 level on each side. Those outer records still hold
    // noise and must not match, while each covered one must give back the same settings, with (5,
    // 6) as the level's sector, and not its own position.
    for (int sy = 5; sy <= 8; ++sy) {
        for (int sx = 4; sx <= 8; ++sx) {
            LevelSettings read{};
            std::string text;
            readSectorRecord(sx, sy, read, text);
            const bool covered = sx >= 5 && sx <= 7 && sy >= 6 && sy <= 7;
            EXPECT_EQ(read == data->settings && text == "Deep", covered) << sx << ", " << sy;
        }
    }
}

} // namespace
} // namespace level

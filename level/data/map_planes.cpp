/*
 * Moves a level between the bytes of the world-map layers and the editor's settings, text and cell
 * maps. Records are addressed through recordOffset and cells through forEachLevelCell, in both
 * directions, so reading and writing share one layout and one clipping. The cell functions take
 * the level's place and size from the settings, so a level's record has to be read before its
 * cells can be.
 */
#include "level/data/map_planes.h"

#include <algorithm>
#include <cstdint>

#include "kit/kit.h"
#include "level/data/level_data.h"
#include "level/data/level_files.h"
#include "level/data/level_settings_codec.h"
#include "level/data/world.h"

namespace level {

namespace {

constexpr int LevelColumns = MaxSectorsPerLevel * SectorTilesAcross; // 72
constexpr int LevelRows = MaxSectorsPerLevel * SectorTilesDown;      // 40

// The pointer leads into the layer itself, so a write through it changes the map plane at once.
uint8_t* plane(int n) {
    return layerBytes(MapPlaneLayer + n);
}

// Byte k = 20 of sector (3, 7) lies at x = 54 + 2 = 56, y = 160 + 14 + 1 = 175.
int recordOffset(int sectorX, int sectorY, int k) {
    const int x = SectorTilesAcross * sectorX + k % SectorTilesAcross;
    const int y = RecordAreaTop + 2 * sectorY + k / SectorTilesAcross;
    return y * kit::ScreenWidth + x;
}

// The record's bytes of plane 0, then of plane 1.
LevelRecord recordBytes(int sectorX, int sectorY) {
    LevelRecord record{};
    for (int k = 0; k < RecordBytes; ++k) {
        const int offset = recordOffset(sectorX, sectorY, k);
        record[static_cast<size_t>(k)] = plane(0)[offset];
        record[static_cast<size_t>(RecordBytes + k)] = plane(1)[offset];
    }
    return record;
}

// Calls visit(column, row, pixel offset) for each level cell that both maps hold.
template <typename Visit> void forEachLevelCell(const LevelSettings& settings, Visit visit) {
    const int originX = SectorTilesAcross * settings.sectorX;
    const int originY = SectorTilesDown * settings.sectorY;
    // The size comes from the record and may be damaged: 200 sectors would be 3600 columns, held
    // here to the map's 72.
    const int columns = std::min(SectorTilesAcross * settings.sectorsAcross, LevelColumns);
    const int rows = std::min(SectorTilesDown * settings.sectorsDown, LevelRows);
    for (int r = 0; r < rows; ++r) {
        const int ty = originY + r;
        // Skips instead of stopping, because with a negative origin later rows can still lie
        // inside the world.
        if (ty < 0 || ty >= WorldTilesDown) continue;
        for (int c = 0; c < columns; ++c) {
            const int tx = originX + c;
            if (tx < 0 || tx >= WorldTilesAcross) continue;
            visit(c, r, ty * kit::ScreenWidth + tx);
        }
    }
}

} // namespace

bool sectorHoldsLevel(int sectorX, int sectorY) {
    // isSector must come first: for sector (16, 0) recordOffset would give pixels from column 288
    // on, outside the record area.
    return isSector(sectorX, sectorY) &&
           decodeLevelRecord(recordBytes(sectorX, sectorY)).sectorsAcross != 0;
}

void readSectorRecord(int sectorX, int sectorY, LevelSettings& settings, std::string& text) {
    // Cleared before the sector is checked, so the caller's old values do not survive a sector
    // outside the world.
    settings = {};
    text.clear();
    if (!isSector(sectorX, sectorY)) return;
    settings = decodeLevelRecord(recordBytes(sectorX, sectorY));
    const uint8_t* characters = plane(2);
    for (int k = 0; k < RecordBytes; ++k) {
        const uint8_t code = characters[recordOffset(sectorX, sectorY, k)];
        // Codes below 32 (the padding zeros among them) are not part of the text.
        if (code >= 32) text += static_cast<char>(code);
    }
}

void writeSectorRecord(int sectorX, int sectorY, const LevelSettings& settings,
                       const std::string& text) {
    if (!isSector(sectorX, sectorY)) return;
    const LevelRecord record = encodeLevelRecord(settings);
    uint8_t* first = plane(0);
    uint8_t* second = plane(1);
    uint8_t* characters = plane(2);
    for (int k = 0; k < RecordBytes; ++k) {
        const int offset = recordOffset(sectorX, sectorY, k);
        first[offset] = record[static_cast<size_t>(k)];
        second[offset] = record[static_cast<size_t>(RecordBytes + k)];
        // The whole record is written, so zeros replace what is left of a longer earlier text;
        // characters past the record's length are dropped.
        characters[offset] = k < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[k]) : 0;
    }
}

// Each copy holds the same settings, including the level's first sector, so the record of any
// covered sector leads to the whole level.
void writeLevelRecords(const LevelSettings& settings, const std::string& text) {
    for (int j = 0; j < settings.sectorsDown; ++j) {
        for (int i = 0; i < settings.sectorsAcross; ++i) {
            const int sectorX = settings.sectorX + i;
            const int sectorY = settings.sectorY + j;
            if (!isSector(sectorX, sectorY)) continue;
            writeSectorRecord(sectorX, sectorY, settings, text);
        }
    }
}

void readLevelCells(const LevelSettings& settings, TileMap& tiles, ObjectMap& objects) {
    const uint8_t* p[MapPlanes] = {plane(0), plane(1), plane(2), plane(3), plane(4)};
    forEachLevelCell(settings, [&](int c, int r, int offset) {
        objectCell(objects, c, r) = p[0][offset];
        // high x 256 + low, taken as a signed 16-bit code
        tileCell(tiles, 0, c, r) = static_cast<int16_t>(p[2][offset] << 8 | p[1][offset]);
        tileCell(tiles, 1, c, r) = static_cast<int16_t>(p[4][offset] << 8 | p[3][offset]);
    });
}

void writeLevelCells(const LevelSettings& settings, const TileMap& tiles,
                     const ObjectMap& objects) {
    uint8_t* p[MapPlanes] = {plane(0), plane(1), plane(2), plane(3), plane(4)};
    forEachLevelCell(settings, [&](int c, int r, int offset) {
        p[0][offset] = objectCell(objects, c, r);
        for (int t = 0; t < TilePlanes; ++t) {
            // Made unsigned before it is split, so a negative code gives plain bytes: -1 is 65535,
            // stored as 255 and 255.
            const auto code = static_cast<uint16_t>(tileCell(tiles, t, c, r));
            p[1 + 2 * t][offset] = static_cast<uint8_t>(code & 0xFF);
            p[2 + 2 * t][offset] = static_cast<uint8_t>(code >> 8);
        }
    });
}

} // namespace level

// The level's two planes of cell codes and its object map, addressed in level coordinates.
// Both have a one-cell border: columns -1..72 and rows -1..40.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace level {

// The cell codes the editor paints and stores (their meaning is level/map's).
constexpr int CellCodeFirst = 0;
constexpr int CellCodeLast = 1755; // the last solid colour box

constexpr int MapFirstColumn = -1;
constexpr int MapLastColumn = 72;
constexpr int MapFirstRow = -1;
constexpr int MapLastRow = 40;
constexpr int MapColumns = MapLastColumn - MapFirstColumn + 1; // 74
constexpr int MapRows = MapLastRow - MapFirstRow + 1;          // 42
constexpr int MapCells = MapColumns * MapRows;
constexpr int TilePlanes = 2; // plane 0 the main layer, plane 1 the second layer

constexpr bool inLevelMap(int column, int row) {
    return column >= MapFirstColumn && column <= MapLastColumn && row >= MapFirstRow &&
           row <= MapLastRow;
}

constexpr int mapCellIndex(int column, int row) {
    return (row - MapFirstRow) * MapColumns + (column - MapFirstColumn);
}

struct TileMap {
    std::array<int16_t, TilePlanes * MapCells> cells{};
};

struct ObjectMap {
    std::array<uint8_t, MapCells> cells{};
};

inline int16_t& tileCell(TileMap& map, int plane, int column, int row) {
    assert(plane >= 0 && plane < TilePlanes && inLevelMap(column, row));
    return map.cells[plane * MapCells + mapCellIndex(column, row)];
}

inline int16_t tileCell(const TileMap& map, int plane, int column, int row) {
    assert(plane >= 0 && plane < TilePlanes && inLevelMap(column, row));
    return map.cells[plane * MapCells + mapCellIndex(column, row)];
}

inline uint8_t& objectCell(ObjectMap& map, int column, int row) {
    assert(inLevelMap(column, row));
    return map.cells[mapCellIndex(column, row)];
}

inline uint8_t objectCell(const ObjectMap& map, int column, int row) {
    assert(inLevelMap(column, row));
    return map.cells[mapCellIndex(column, row)];
}

} // namespace level

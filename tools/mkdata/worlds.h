// The levels of the five starter worlds and how they are laid into the map planes.
#pragma once

#include <span>
#include <string_view>

#include "level/data/level_data.h"

namespace mkdata {

enum class Style { Meadow, Town, Cavern, Harbor };

struct LevelPlan {
    int sectorX, sectorY, across, down;
    int background, tileSet;
    char music;
    Style style;
    std::string_view text;
};

// The levels of world 0..4, in the order the world is written.
std::span<const LevelPlan> worldLevels(int world);

// The seed of the index-th level of a world (its decoration and objects follow from it).
constexpr int levelSeed(int world, int index) {
    return world * 10 + index + 1;
}

// Fills settings, text, tile map and object map of one planned level.
void buildLevel(const LevelPlan& plan, int seed, level::LevelSettings& settings,
                level::TileMap& tiles, level::ObjectMap& objects);

// Clears the map planes (kit layers 6..10) and writes every level of the world into them, each
// as the level editor keeps it (normalised cells, palette-effect words in range). Paints the
// tile sets into kit layer 12 on the way.
void layWorld(int world);

} // namespace mkdata

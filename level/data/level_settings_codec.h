// The codec of a level's settings: the only place that knows the numbers of their words.
//
// A sector's record holds the settings as 72 words, one byte each: byte k of the record in map
// plane 0 is word k, byte k in plane 1 is word 36 + k (map_planes.h says where the bytes lie).
// The words are, in order: the level's place and size (0..3), the background's and the tile
// set's digits (4..7), the music (8), the background scroll (9..12), tiles over objects (13),
// the fades' running counters and phases, tiles first (14..17), the background fade (18..22),
// the tile fade (23..27), the background and the tile rotation (28..35), the second layer and
// its drift (36..45), the translucent colours' opacity, first and last colour (46 + 3k, k =
// 0..7) and two words the editor does not use (70, 71).
#pragma once

#include <array>
#include <cstdint>

#include "level/data/level_settings.h"

namespace level {

constexpr int LevelSettingsWords = 72;
constexpr int LevelRecordBytes = LevelSettingsWords / 2; // of each of map planes 0 and 1

using LevelSettingsWordArray = std::array<int16_t, LevelSettingsWords>;

// All 16 bits of every value, in word order.
LevelSettingsWordArray settingsWords(const LevelSettings& settings);
LevelSettings settingsFromWords(const LevelSettingsWordArray& words);

// A sector's record bytes: plane 0's 36, then plane 1's. Encoding keeps the low byte of each
// value, so decoding gives every value as 0..255.
using LevelRecord = std::array<uint8_t, 2 * LevelRecordBytes>;
LevelSettings decodeLevelRecord(const LevelRecord& record);
LevelRecord encodeLevelRecord(const LevelSettings& settings);

} // namespace level

// Names of the level editor's picture files, and loading them whole into layers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "level/data/level_settings.h"
#include "level/data/palette.h"

namespace level {

constexpr std::string_view SaveDataFile = "SAVEDATA.SAV";
constexpr std::string_view TitlePageFile = "MAINPAGE\\L2.PAG";
constexpr std::string_view FontFile = "SMALL.FNT";

std::string mapFile(char worldLetter, int plane); // "MAPS\A0.MAP"
std::string interfacePageFile(char page);         // "MAINPAGE\A.PAG"
// The two digits are the characters of settings words 4, 5 (background) or 6, 7 (tile set).
// The fixed extension after them keeps the name inside its folder whatever they hold.
std::string backgroundFile(const LevelSettings& settings); // "BITS\07.BIT"
std::string tileSetFile(const LevelSettings& settings);    // "TILES\07.TIL"

// Loads the picture at (0, 0) of the layer; a failure is the fatal error
// "Unable to open file: " + file. Returns false after a fatal error.
bool loadPicture(int layer, std::string_view file);

// The 64000 bytes of an allocated layer.
uint8_t* layerBytes(int layer);

// Palette rows of a picture: colour first + c is (pixel (c, 197), pixel (c, 198),
// pixel (c, 199)) for c = 0..count - 1.
constexpr int PaletteRowsTop = 197;
void readPaletteRows(int layer, Palette& palette, int first, int count);
void writePaletteRows(int layer, const Palette& palette, int first, int count);

} // namespace level

/*
 * Builds the names of the level's files, loads pictures into kit layers, and copies colours
 * between a palette and the pixels of a layer. In the layer a colour is one column of three rows
 * starting at PaletteRowsTop, one row per component.
 */
#include "level/data/level_files.h"

#include <cassert>

#include "kit/kit.h"
#include "level/data/fatal_error.h"

namespace level {

namespace {

std::string numberedFile(std::string_view folder, const PictureDigits& digits,
                         std::string_view extension) {
    std::string name(folder);
    // The digits are character codes, not numbers: 48 and 55 give "07".
    name += static_cast<char>(digits[0] & 0xFF);
    name += static_cast<char>(digits[1] & 0xFF);
    name += extension;
    return name;
}

} // namespace

std::string mapFile(char worldLetter, int plane) {
    // One character for the plane, so it has to be 0..9.
    return std::string("MAPS\\") + worldLetter + static_cast<char>('0' + plane) + ".MAP";
}

std::string interfacePageFile(char page) {
    return std::string("MAINPAGE\\") + page + ".PAG";
}

std::string backgroundFile(const LevelSettings& settings) {
    return numberedFile("BITS\\", settings.backgroundDigits, ".BIT");
}

std::string tileSetFile(const LevelSettings& settings) {
    return numberedFile("TILES\\", settings.tileSetDigits, ".TIL");
}

bool loadPicture(int layer, std::string_view file) {
    uint8_t unusedPalette[768];
    int width = 0;
    int height = 0;
    if (kit::loadImage(layer, 0, 0, file, unusedPalette, &width, &height) != 0) {
        // Reached with false only when the installed handler returns; the default one ends the
        // process.
        return fatalError("Unable to open file: " + std::string(file));
    }
    return true;
}

uint8_t* layerBytes(int layer) {
    uint8_t* bytes = kit::mapLayer(layer);
    // The layer has to be allocated beforehand, as the palette functions below index this pointer
    // directly.
    assert(bytes != nullptr);
    return bytes;
}

void readPaletteRows(int layer, Palette& palette, int first, int count) {
    const uint8_t* pixels = layerBytes(layer);
    for (int c = 0; c < count; ++c) {
        // Columns count from 0 whatever `first` is: with first = 128, colour 130 comes from column
        // 2.
        setColour(palette, first + c, pixels[PaletteRowsTop * kit::ScreenWidth + c],
                  pixels[(PaletteRowsTop + 1) * kit::ScreenWidth + c],
                  pixels[(PaletteRowsTop + 2) * kit::ScreenWidth + c]);
    }
}

void writePaletteRows(int layer, const Palette& palette, int first, int count) {
    uint8_t* pixels = layerBytes(layer);
    for (int c = 0; c < count; ++c) {
        for (int component = 0; component < 3; ++component) {
            // The same layout as readPaletteRows, so rows written here read back as the same
            // colours when `first` and `count` match.
            pixels[(PaletteRowsTop + component) * kit::ScreenWidth + c] =
                palette[static_cast<size_t>(first + c) * 3 + component];
        }
    }
}

} // namespace level

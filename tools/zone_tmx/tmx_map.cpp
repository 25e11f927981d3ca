/*
 * Holds the names that the export and the import of a map must share. settingsProperty turns a
 * settings word into its property name, and settingsWord finds the word again by trying those same
 * names, so the two cannot drift apart. Renaming an entry or changing the order makes maps already
 * written unreadable or misread. The rest derives the names of the two pictures from the map's
 * path.
 */
#include "tools/zone_tmx/tmx_map.h"

#include <array>
#include <filesystem>

#include "level/data/level_settings_codec.h"

namespace zone_tmx {

namespace {

// Words 0..45 by their documented names (the comments of level/data/level_settings.h), in the
// order of level/data/level_settings_codec.h.
constexpr std::array<std::string_view, 46> NamedWords = {
    "LevelSectorX",     "LevelSectorY",     "SectorsAcross",  "SectorsDown",
    "BackgroundDigit1", "BackgroundDigit2", "TileSetDigit1",  "TileSetDigit2",
    "MusicName",        "BgScrollMode",     "BgScrollSpeed",  "BgScrollLeft",
    "BgScrollPos",      "TilesOverObjects", "TileFadeStep",   "TileFadePhase",
    "BgFadeStep",       "BgFadePhase",      "BgFadeOn",       "BgFadeSteps",
    "BgFadeRed",        "BgFadeGreen",      "BgFadeBlue",     "TileFadeOn",
    "TileFadeSteps",    "TileFadeRed",      "TileFadeGreen",  "TileFadeBlue",
    "BgRotateOn",       "BgRotateFirst",    "BgRotateLast",   "BgRotateLeft",
    "TileRotateOn",     "TileRotateFirst",  "TileRotateLast", "TileRotateLeft",
    "SecondLayerMode",  "SecondLayerDepth", "WrapSectorsX",   "WrapSectorsY",
    "DriftSpeedX",      "DriftSpeedY",      "DriftLeft",      "DriftUp",
    "DriftPosX",        "DriftPosY",
};
// Then three words for each translucent colour, and two words of no use to the editor.
constexpr int FirstTranslucentWord = static_cast<int>(NamedWords.size());
// Three words a colour, in the order opacity, first, last.
constexpr int TranslucentWords = 3 * level::TranslucentColours;

// Drops the folder and the last extension: "maps/zone1.tmx" gives "zone1-cells.png". Tiled looks
// for a picture relative to the map, so the bare name finds it in the same folder.
std::string besideTmx(const std::string& tmxPath, const char* suffix) {
    return std::filesystem::path(tmxPath).stem().string() + suffix;
}

} // namespace

// The word must not be negative. Word 50 is 4 past the named ones: 4 / 3 = 1 and 4 % 3 = 1, so it
// is "TransFirst" with the number of the second translucent colour.
std::string settingsProperty(int word) {
    if (word < static_cast<int>(NamedWords.size()))
        return std::string(NamedWords[static_cast<size_t>(word)]);
    if (word < FirstTranslucentWord + TranslucentWords) {
        const int k = (word - FirstTranslucentWord) / 3;
        static constexpr const char* Parts[] = {"TransOpacity", "TransFirst", "TransLast"};
        return Parts[(word - FirstTranslucentWord) % 3] +
               std::to_string(level::FirstTranslucentColour + k);
    }
    return "Word" + std::to_string(word);
}

// The match is exact, capitals included; -1 means no setting has this name.
int settingsWord(std::string_view property) {
    for (int word = 0; word < level::LevelSettingsWords; ++word)
        if (settingsProperty(word) == property) return word;
    return -1;
}

std::string cellsImageName(const std::string& tmxPath) {
    return besideTmx(tmxPath, "-cells.png");
}

std::string backgroundImageName(const std::string& tmxPath) {
    return besideTmx(tmxPath, "-background.png");
}

} // namespace zone_tmx

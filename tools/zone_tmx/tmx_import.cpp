/*
 * Reads a Tiled map back into a level, stopping at the first thing the level cannot hold. Each
 * step returns "" when all is well, else a message for the user, which readTmx passes on
 * unchanged. The order of the steps matters: the map's size is checked against the level's, then
 * the properties fill imported.settings, from which the readers of cells and objects take their
 * size, and the tile set gives the first id needed to turn tile ids into codes. The result is
 * filled along the way, so it may be used only after "" came back.
 */
#include "tools/zone_tmx/tmx_import.h"

#include <pugixml.hpp>

#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

#include "kit/text/cp437.h"
#include "level/data/level_settings_codec.h"
#include "level/data/world.h"
#include "tools/command_line/command_line.h"
#include "tools/zone_tmx/tmx_map.h"

namespace zone_tmx {

namespace {

using level::LevelSettings;

// Words 0..3 are the level's place and size (level/data/level_settings_codec.h).
constexpr int LastPlaceAndSizeWord = 3;

// Tiled keeps the flips in the top three bits of a tile id: 0x80000005 is tile 5 flipped across,
// and masking it leaves 0x80000000.
constexpr uint32_t FlipFlags = 0xE0000000u; // horizontal, vertical, diagonal
constexpr int LevelTextLength = level::LevelTextLength;

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string cellName(int c, int r) {
    return std::to_string(c) + "," + std::to_string(r);
}

bool wholeNumber(const char* text, long first, long last, long& value) {
    return tools::parseNumber(text, first, last, value);
}

// Compares the map with the level it is meant for. A missing attribute reads as 0 or as empty
// text, so a map without a size or orientation fails here too.
std::string checkMap(pugi::xml_node map, const LevelSettings& level) {
    if (!map) return "not a Tiled map: no <map> element";
    if (std::string(map.attribute("orientation").as_string()) != "orthogonal")
        return "the map is not orthogonal";
    // An infinite map stores its tiles in chunks rather than as one list, which readCells does not
    // read. Without the attribute the map counts as finite.
    if (map.attribute("infinite").as_int() != 0) return "the map is infinite";
    if (map.attribute("tilewidth").as_int() != TileSide ||
        map.attribute("tileheight").as_int() != TileSide)
        return "the map's tiles are " + std::string(map.attribute("tilewidth").as_string()) +
               " x " + map.attribute("tileheight").as_string() + " pixels, not 16 x 16";
    const int columns = level::SectorTilesAcross * level.sectorsAcross;
    const int rows = level::SectorTilesDown * level.sectorsDown;
    if (map.attribute("width").as_int() != columns || map.attribute("height").as_int() != rows)
        return "the map is " + std::string(map.attribute("width").as_string()) + " x " +
               map.attribute("height").as_string() + " tiles; the level is " +
               std::to_string(columns) + " x " + std::to_string(rows);
    return "";
}

// Takes the properties in whatever order they come. Each must be known and each setting must be
// present, so nothing is silently filled in; if a name comes twice, the later value holds.
std::string readProperties(pugi::xml_node map, const LevelSettings& level, StoredLevel& imported) {
    const level::LevelSettingsWordArray levelWords = level::settingsWords(level);
    level::LevelSettingsWordArray words{};
    std::array<bool, level::LevelSettingsWords> given{};
    bool textGiven = false;
    for (pugi::xml_node property : map.child("properties").children("property")) {
        const std::string name = property.attribute("name").as_string();
        const std::string where = "map property " + quoted(name);
        // Tiled keeps a text of several lines as the element's text.
        const char* value = property.attribute("value") ? property.attribute("value").as_string()
                                                        : property.text().as_string();
        if (name == TextProperty) {
            std::string text;
            // Converted before it is measured, so that a letter such as é, two bytes in UTF-8,
            // counts as the one character it takes in the level.
            if (!kit::text::utf8ToCp437(value, text))
                return where + " holds a character the level's text cannot (code page 437)";
            // The unsigned type matters: as signed char, the codes from 128 up would be negative
            // and count as control characters. Line breaks are below 32, so a text of several
            // lines is refused.
            for (unsigned char c : text)
                if (c < 32) return where + " holds a control character";
            if (text.size() > static_cast<size_t>(LevelTextLength))
                return where + " is longer than " + std::to_string(LevelTextLength) + " characters";
            imported.text = text;
            textGiven = true;
            continue;
        }
        const int word = settingsWord(name);
        if (word < 0) return where + " is none of the level's settings";
        long number = 0;
        if (!wholeNumber(value, 0, 255, number))
            return where + " is " + quoted(value) + "; the level holds a number 0..255";
        const int16_t levelWord = levelWords[static_cast<size_t>(word)];
        // The cells and the map's size were laid out for this level, so place and size may be
        // present only with the values the level already has.
        if (word <= LastPlaceAndSizeWord && number != levelWord)
            return where + " is " + std::to_string(number) + ": the level's is " +
                   std::to_string(levelWord) + " (a level keeps its place and size)";
        words[static_cast<size_t>(word)] = static_cast<int16_t>(number);
        given[static_cast<size_t>(word)] = true;
    }
    // Runs after the loop, as only then is it known which words never came. The message names the
    // first one in word order.
    for (int word = 0; word < level::LevelSettingsWords; ++word)
        if (!given[static_cast<size_t>(word)])
            return "map property " + quoted(settingsProperty(word)) + " is missing";
    if (!textGiven) return "map property " + quoted(TextProperty) + " is missing";
    // Set only when all words are in; readCells and readObjects work out their columns and rows
    // from these settings.
    imported.settings = level::settingsFromWords(words);
    return "";
}

// Accepts just the one tile set that the export embeds, because the codes are read straight from
// its tile ids. On success firstGid holds its first id.
std::string checkTileset(pugi::xml_node map, int& firstGid) {
    const auto tilesets = map.children("tileset");
    int count = 0;
    for (pugi::xml_node tileset : tilesets) {
        (void)tileset;
        ++count;
    }
    // With no tile set this is an empty node, which the count below turns away before its
    // attributes are looked at.
    pugi::xml_node tileset = map.child("tileset");
    const std::string expected =
        "the map's one tile set must be " + quoted(CellTileset) + " as zone2tmx writes it";
    if (count != 1) return expected + "; it has " + std::to_string(count);
    if (tileset.attribute("source"))
        return "tile set " + quoted(tileset.attribute("source").as_string()) +
               " is kept in its own file; " + expected + ", inside the map";
    if (std::string(tileset.attribute("name").as_string()) != CellTileset ||
        tileset.attribute("tilewidth").as_int() != TileSide ||
        tileset.attribute("tileheight").as_int() != TileSide ||
        tileset.attribute("columns").as_int() != TilesetColumns)
        return "tile set " + quoted(tileset.attribute("name").as_string()) + ": " + expected;
    // Taken from the map rather than assumed to be FirstGid, so the codes come out right under
    // another first id. It must be at least 1, as id 0 stands for an empty cell; a missing
    // attribute reads as 0.
    firstGid = tileset.attribute("firstgid").as_int();
    if (firstGid < 1) return "tile set " + quoted(CellTileset) + " has no first tile id";
    return "";
}

// Reads one tile layer into the given map plane. The settings must have been read already, and
// firstGid must come from checkTileset.
std::string readCells(pugi::xml_node layer, int plane, int firstGid, StoredLevel& imported) {
    const std::string where = "layer " + quoted(layer.attribute("name").as_string());
    const int columns = level::SectorTilesAcross * imported.settings.sectorsAcross;
    const int rows = level::SectorTilesDown * imported.settings.sectorsDown;
    if (layer.attribute("width").as_int() != columns || layer.attribute("height").as_int() != rows)
        return where + " is " + layer.attribute("width").as_string() + " x " +
               layer.attribute("height").as_string() + " tiles, not the map's " +
               std::to_string(columns) + " x " + std::to_string(rows);
    pugi::xml_node data = layer.child("data");
    if (std::string(data.attribute("encoding").as_string()) != "csv" ||
        data.attribute("compression"))
        return where + ": only CSV tile data can be read (in Tiled: Map Properties, Tile Layer "
                       "Format CSV)";
    // A view into the document's own memory, so the document must outlive the loop; readTmx holds
    // it until it returns.
    const std::string_view csv = data.text().as_string();
    size_t at = 0;
    for (int n = 0; n < columns * rows; ++n) {
        // The list runs row by row: with 40 columns, number 42 is column 2 of row 1.
        const int c = n % columns, r = n / columns;
        // The last number has no comma behind it and runs to the end of the text.
        const size_t comma = std::min(csv.find(',', at), csv.size());
        std::string number(csv.substr(at, comma - at));
        // Numbers after a row's end still carry its line break. A word of blanks alone becomes
        // empty: the first erase takes everything, and in the second npos + 1 wraps round to 0.
        number.erase(0, number.find_first_not_of(" \t\r\n"));
        number.erase(number.find_last_not_of(" \t\r\n") + 1);
        at = comma + 1;
        long gid = 0;
        if (!wholeNumber(number.c_str(), 0, 0xFFFFFFFFL, gid))
            return where + " holds " + std::to_string(n) +
                   " tiles or a word that is no tile id, "
                   "not " +
                   std::to_string(columns * rows) + " tiles";
        const std::string cell = "cell " + cellName(c, r) + " of " + where;
        if (static_cast<uint32_t>(gid) & FlipFlags)
            return cell + " is flipped or turned, which the level cannot hold";
        // With first id 1, tile id 6 is code 5. Both id 0 and the tile set's first tile give code
        // 0, the empty cell.
        const long code = gid == 0 ? 0 : gid - firstGid;
        // A negative code is an id below the tile set's first.
        if (code < 0 || code >= CellCodes)
            return cell + " holds tile id " + std::to_string(gid) +
                   ", which is no cell code of tile set " + quoted(CellTileset);
        level::tileCell(imported.cells, plane, c, r) = static_cast<int16_t>(code);
    }
    // Only blanks may follow the last number. One closing comma passes, since the loop has already
    // stepped over it.
    if (csv.find_first_not_of(" \t\r\n", std::min(at, csv.size())) != std::string_view::npos)
        return where + " holds more than " + std::to_string(columns * rows) + " tiles";
    return "";
}

// Places each object's number in the cell under its top-left corner; width and height are not
// read, so resizing an object changes nothing.
std::string readObjects(pugi::xml_node group, StoredLevel& imported) {
    const int columns = level::SectorTilesAcross * imported.settings.sectorsAcross;
    const int rows = level::SectorTilesDown * imported.settings.sectorsDown;
    // The id of the object on each cell, by row * columns + column, with 0 for a free cell. It
    // lets the message name the object that came first.
    std::vector<int> placedBy(static_cast<size_t>(columns * rows), 0);
    for (pugi::xml_node object : group.children("object")) {
        const std::string name = object.attribute("name").as_string();
        const std::string where = "object " + std::string(object.attribute("id").as_string()) +
                                  (name.empty() ? "" : " (" + quoted(name) + ")");
        if (object.attribute("gid")) return where + " is a tile; the level holds object numbers";
        long number = -1;
        pugi::xml_node property =
            object.child("properties").find_child_by_attribute("property", "name", ObjectProperty);
        const bool byProperty = property;
        if (byProperty && !wholeNumber(property.attribute("value").as_string(), 1, 255, number))
            return where + ": its property " + quoted(ObjectProperty) + " is not 1..255";
        long named = -1;
        // A name that is no number is an error only without the property: an object may be called
        // "door" if its property gives the number.
        if (!name.empty() && !wholeNumber(name.c_str(), 1, 255, named) && !byProperty)
            return where + ": its name is no object number 1..255";
        // Without the property the name decides. If neither is there, the number is still -1 and
        // the next check reports it.
        if (!byProperty) number = named;
        if (number < 0) return where + " has no object number (its property or its name)";
        if (named >= 0 && named != number)
            return where + ": its name and its property " + quoted(ObjectProperty) + " differ";
        const double x = object.attribute("x").as_double(), y = object.attribute("y").as_double();
        const double c = x / TileSide, r = y / TileSide;
        // Position 32 is column 2, while 40 would be column 2.5 and is refused rather than
        // rounded.
        if (c != std::floor(c) || r != std::floor(r))
            return where + " is at " + object.attribute("x").as_string() + "," +
                   object.attribute("y").as_string() + ", not at a cell's top-left corner";
        // Has to come before the casts below: a negative column cannot become a valid index.
        if (c < 0 || r < 0 || c >= columns || r >= rows) return where + " lies outside the level";
        const size_t cell = static_cast<size_t>(r) * columns + static_cast<size_t>(c);
        if (placedBy[cell] != 0)
            return where + " lies on the cell " + cellName(int(c), int(r)) + " of object " +
                   std::to_string(placedBy[cell]);
        // An object without an id counts as 1, because 0 would leave the cell marked as free.
        placedBy[cell] = object.attribute("id").as_int(1);
        level::objectCell(imported.objects, int(c), int(r)) = static_cast<uint8_t>(number);
    }
    return "";
}

} // namespace

std::string readTmx(const std::string& xml, const LevelSettings& level, StoredLevel& imported) {
    // Starts from an empty level, so nothing from an earlier read remains in cells or objects the
    // map does not set.
    imported = {};
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed)
        return std::string("not a Tiled map: ") + parsed.description() + " at byte " +
               std::to_string(parsed.offset);
    const pugi::xml_node map = document.child("map");
    if (std::string problem = checkMap(map, level); !problem.empty()) return problem;
    if (std::string problem = readProperties(map, level, imported); !problem.empty())
        return problem;
    int firstGid = 0;
    if (std::string problem = checkTileset(map, firstGid); !problem.empty()) return problem;

    // Indexed alike with Names and Kinds below; an empty node means the layer has not been met.
    pugi::xml_node layers[4]; // second, main, objects, background
    static constexpr const char* Names[] = {SecondLayer, MainLayer, ObjectLayer, BackgroundLayer};
    static constexpr const char* Kinds[] = {"layer", "layer", "objectgroup", "imagelayer"};
    // The order of the layers is not looked at: what lies in front comes from the settings, so
    // moving a layer in Tiled does not change the level.
    for (pugi::xml_node node : map.children()) {
        const std::string kind = node.name();
        // Groups are let through to the search on purpose. They match no kind there, so a layer
        // tucked into a group is reported and not overlooked.
        if (kind != "layer" && kind != "objectgroup" && kind != "imagelayer" && kind != "group")
            continue; // properties, tile set, editor settings
        const std::string name = node.attribute("name").as_string();
        int found = -1;
        // Name and kind must both fit: an object layer called "main" is refused.
        for (int i = 0; i < 4; ++i)
            if (name == Names[i] && kind == Kinds[i]) found = i;
        if (found < 0)
            return "layer " + quoted(name) + " (" + kind +
                   ") is none of the level's: the tile "
                   "layers second and main, the object layer objects, the image layer background";
        if (layers[found]) return "two layers are named " + quoted(name);
        layers[found] = node;
    }
    // Stops short of the background, which is the last entry and may be missing, as its picture is
    // not read.
    for (int i = 0; i < 3; ++i)
        if (!layers[i]) return "the layer " + quoted(Names[i]) + " is missing";
    // The indexes cross over: layers[1] is main and goes to plane 0, layers[0] is second and goes
    // to plane 1.
    if (std::string problem = readCells(layers[1], 0, firstGid, imported); !problem.empty())
        return problem;
    if (std::string problem = readCells(layers[0], 1, firstGid, imported); !problem.empty())
        return problem;
    return readObjects(layers[2], imported);
}

} // namespace zone_tmx

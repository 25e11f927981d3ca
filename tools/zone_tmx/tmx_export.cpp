/*
 * Builds the text of a Tiled map from a stored level as a pugixml tree, which is saved to a string
 * at the very end. tmxText writes the map's attributes, the settings as properties, the tile set
 * and the background, then the tile and object layers. The add functions append to the node they
 * are given, so the order of the calls is the order in the map and, for layers, the order of
 * drawing. Layer ids stay fixed whatever that order is. firstCodeWithoutTile stands apart: it
 * tells a caller beforehand whether each cell of the level has a tile.
 */
#include "tools/zone_tmx/tmx_export.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "kit/kit.h"
#include "kit/text/cp437.h"
#include "kit/text/graphics_screen_render.h"
#include "level/data/level_settings_codec.h"
#include "level/data/world.h"
#include "level/preview/sector_view.h"
#include "tools/zone_tmx/cell_tiles.h"
#include "tools/zone_tmx/tmx_map.h"

namespace zone_tmx {

namespace {

using level::LevelSettings;

// The settings give the size in sectors, while the map, its layers and the loops over cells count
// in tiles. The map and both tile layers must agree on the size, since the import compares each
// with the level's.
int levelColumns(const LevelSettings& s) {
    return level::SectorTilesAcross * s.sectorsAcross;
}
int levelRows(const LevelSettings& s) {
    return level::SectorTilesDown * s.sectorsDown;
}

// The palette is a flat run of three components a colour, red first: colour 2 begins at entry 6.
std::string colourText(const level::Palette& palette, int index) {
    using kit::text::dacTo8Bit;
    // Exactly "#", six hex digits and the closing zero.
    char text[8];
    const size_t at = static_cast<size_t>(index) * 3;
    std::snprintf(text, sizeof text, "#%02x%02x%02x", dacTo8Bit(palette[at]),
                  dacTo8Bit(palette[at + 1]), dacTo8Bit(palette[at + 2]));
    return text;
}

// The import goes by name and value only. The type is for Tiled, which takes a property without
// one as a string.
void addProperty(pugi::xml_node properties, const std::string& name, int value) {
    pugi::xml_node property = properties.append_child("property");
    property.append_attribute("name") = name.c_str();
    property.append_attribute("type") = "int";
    property.append_attribute("value") = value;
}

void addTileset(pugi::xml_node map, const MapFiles& files) {
    pugi::xml_node tileset = map.append_child("tileset");
    tileset.append_attribute("firstgid") = FirstGid;
    tileset.append_attribute("name") = CellTileset;
    tileset.append_attribute("tilewidth") = TileSide;
    tileset.append_attribute("tileheight") = TileSide;
    tileset.append_attribute("tilecount") = TilesetTiles;
    tileset.append_attribute("columns") = TilesetColumns;
    pugi::xml_node image = tileset.append_child("image");
    image.append_attribute("source") = files.cellsImage.c_str();
    image.append_attribute("width") = TilesetColumns * TileSide;
    image.append_attribute("height") = TilesetRows * TileSide;
    // Code 0 is the empty cell and is written as no tile at all, so it needs no animation.
    for (int code = 1; code < CellCodes; ++code) {
        const std::vector<AnimationFrame> frames = cellAnimation(code);
        // A tile element is needed only to carry an animation; the other codes are known to Tiled
        // from the tile count and the image alone.
        if (frames.empty()) continue;
        pugi::xml_node tile = tileset.append_child("tile");
        // Ids inside a tile set count from 0, so the code itself is the id here and in the frames.
        // Only the cells of a layer add FirstGid.
        tile.append_attribute("id") = code;
        pugi::xml_node animation = tile.append_child("animation");
        for (const AnimationFrame& frame : frames) {
            pugi::xml_node f = animation.append_child("frame");
            f.append_attribute("tileid") = frame.tile;
            f.append_attribute("duration") = frame.duration;
        }
    }
}

// A layer's parallax factor: how far it moves for each pixel the view moves.
void addParallax(pugi::xml_node layer, double x, double y) {
    // Tiled takes a missing factor as 1, so a layer that moves with the map needs neither
    // attribute.
    if (x == 1 && y == 1) return;
    layer.append_attribute("parallaxx") = x;
    layer.append_attribute("parallaxy") = y;
}

void addBackground(pugi::xml_node map, const LevelSettings& s, const MapFiles& files) {
    pugi::xml_node layer = map.append_child("imagelayer");
    layer.append_attribute("id") = 1;
    layer.append_attribute("name") = BackgroundLayer;
    // The field shows the picture from (16, 16), where the frame border ends.
    layer.append_attribute("offsetx") = -16;
    layer.append_attribute("offsety") = -16;
    // Still and automatic scrolling stand with the view; depth scrolling moves one pixel for
    // every BgScrollSpeed pixels across and every 32 down. The automatic drift itself has no
    // Tiled form.
    const int speed = s.backgroundScroll.speed;
    // Speed 0 has to take the other branch, as it cannot be divided by. Speed 4 gives 0.25 across
    // and 0.03125 down; factor 0 pins the picture to the view.
    if (s.backgroundScroll.mode == 2 && speed != 0)
        addParallax(layer, 1.0 / speed, 1.0 / 32);
    else
        addParallax(layer, 0, 0);
    pugi::xml_node image = layer.append_child("image");
    image.append_attribute("source") = files.backgroundImage.c_str();
    image.append_attribute("width") = kit::ScreenWidth;
    image.append_attribute("height") = kit::ScreenHeight;
}

void addTileLayer(pugi::xml_node map, int id, const char* name, int plane, const LevelSettings& s,
                  const level::TileMap& cells) {
    pugi::xml_node layer = map.append_child("layer");
    layer.append_attribute("id") = id;
    layer.append_attribute("name") = name;
    layer.append_attribute("width") = levelColumns(s);
    layer.append_attribute("height") = levelRows(s);
    if (plane == 1) {
        // As the preview shows the second layer: not at all, behind at its depth, with the
        // main layer, or in front at its depth (its drift and repeat have no Tiled form).
        const int mode = s.secondLayer.mode;
        // A layer that is not shown is still written with all its cells: its codes survive the
        // trip through Tiled, and the import requires the layer to be there.
        if (mode == level::NoSecondLayer || mode > level::FrontSecondLayer)
            layer.append_attribute("visible") = 0;
        if (mode == level::BackSecondLayer) {
            const double f = level::backLayerDepth(s.secondLayer.depth) / 16.0;
            addParallax(layer, f, f);
        }
        if (mode == level::FrontSecondLayer) {
            // The low byte of the depth counts in sixteenths: 8 gives 0.5, 16 gives 1 and so no
            // attributes, 24 gives 1.5, faster than the main layer.
            const double f = (s.secondLayer.depth & 255) / 16.0;
            addParallax(layer, f, f);
        }
    }
    pugi::xml_node data = layer.append_child("data");
    data.append_attribute("encoding") = "csv";
    std::string csv = "\n";
    for (int r = 0; r < levelRows(s); ++r) {
        for (int c = 0; c < levelColumns(s); ++c) {
            const int code = level::tileCell(cells, plane, c, r);
            // Tile id 0 means an empty cell in Tiled, so code 0 must not be shifted; any other
            // code is moved up by the tile set's first id.
            csv += std::to_string(code == 0 ? 0 : FirstGid + code);
            // Commas part the numbers across line ends too; only the very last cell goes without.
            // For 2 x 2 cells the rows read "1,2," and "3,4".
            if (c + 1 < levelColumns(s) || r + 1 < levelRows(s)) csv += ',';
        }
        csv += '\n';
    }
    data.text() = csv.c_str();
}

// Writes one object for each cell that holds a number, row by row, and returns the next free
// object id: three objects take ids 1 to 3 and the result is 4.
int addObjects(pugi::xml_node map, const LevelSettings& s, const level::ObjectMap& objects) {
    pugi::xml_node group = map.append_child("objectgroup");
    group.append_attribute("id") = 4;
    group.append_attribute("name") = ObjectLayer;
    int id = 1;
    for (int r = 0; r < levelRows(s); ++r) {
        for (int c = 0; c < levelColumns(s); ++c) {
            const int number = level::objectCell(objects, c, r);
            if (number == 0) continue;
            pugi::xml_node object = group.append_child("object");
            object.append_attribute("id") = id++;
            // The number is written both as the name, which Tiled can show on the map, and as the
            // property. The import refuses an object whose two numbers differ, so an edit has to
            // change both or remove one.
            object.append_attribute("name") = std::to_string(number).c_str();
            object.append_attribute("x") = c * TileSide;
            object.append_attribute("y") = r * TileSide;
            object.append_attribute("width") = TileSide;
            object.append_attribute("height") = TileSide;
            addProperty(object.append_child("properties"), ObjectProperty, number);
        }
    }
    return id;
}

} // namespace

// Searches the main layer first, then the second, each row by row. tmxText does not look at the
// range of a code, so this has to return "" before its text is of use.
std::string firstCodeWithoutTile(const LevelSettings& settings, const level::TileMap& cells) {
    for (int plane : {0, 1}) {
        for (int r = 0; r < levelRows(settings); ++r) {
            for (int c = 0; c < levelColumns(settings); ++c) {
                const int code = level::tileCell(cells, plane, c, r);
                if (code >= 0 && code < CellCodes) continue;
                return "cell " + std::to_string(c) + "," + std::to_string(r) + " of the " +
                       (plane == 0 ? MainLayer : SecondLayer) + " layer holds code " +
                       std::to_string(code) + ", which is no cell code (0..1755)";
            }
        }
    }
    return "";
}

std::string tmxText(const StoredLevel& level, const level::Palette& colours,
                    const MapFiles& files) {
    const LevelSettings& s = level.settings;
    const level::TileMap& cells = level.cells;
    pugi::xml_document document;
    // The declaration is added by hand because the one pugixml writes by default names no encoding
    // for UTF-8.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node map = document.append_child("map");
    map.append_attribute("version") = "1.8";
    map.append_attribute("tiledversion") = "1.8.2";
    map.append_attribute("orientation") = "orthogonal";
    map.append_attribute("renderorder") = "right-down";
    map.append_attribute("width") = levelColumns(s);
    map.append_attribute("height") = levelRows(s);
    map.append_attribute("tilewidth") = TileSide;
    map.append_attribute("tileheight") = TileSide;
    map.append_attribute("infinite") = 0;
    // Where no layer draws, the preview shows colour 0.
    map.append_attribute("backgroundcolor") = colourText(colours, 0).c_str();
    map.append_attribute("nextlayerid") = 5;
    // The attribute is made here to stand with the others, but its value is known only once
    // addObjects has numbered the objects. The handle stays valid while the tree grows.
    pugi::xml_attribute nextObject = map.append_attribute("nextobjectid");

    pugi::xml_node properties = map.append_child("properties");
    const level::LevelSettingsWordArray words = level::settingsWords(s);
    // Only the low byte is written, as the import takes 0..255: a word of -1 goes out as 255.
    for (int word = 0; word < level::LevelSettingsWords; ++word)
        addProperty(properties, settingsProperty(word), words[static_cast<size_t>(word)] & 255);
    pugi::xml_node text = properties.append_child("property");
    text.append_attribute("name") = TextProperty;
    text.append_attribute("value") = kit::text::cp437ToUtf8(level.text).c_str();

    addTileset(map, files);
    addBackground(map, s, files);
    const int mode = s.secondLayer.mode;
    const bool overObjects = s.tilesOverObjects == 1;
    // Tiled draws the layers in file order, the first at the bottom. With the second layer in
    // front and tiles over objects, that is background, objects, main, second. A second layer that
    // is not shown goes below, where its place does not matter.
    if (mode != level::FrontSecondLayer) addTileLayer(map, 2, SecondLayer, 1, s, cells);
    if (!overObjects) addTileLayer(map, 3, MainLayer, 0, s, cells);
    nextObject = addObjects(map, s, level.objects);
    if (overObjects) addTileLayer(map, 3, MainLayer, 0, s, cells);
    if (mode == level::FrontSecondLayer) addTileLayer(map, 2, SecondLayer, 1, s, cells);

    std::ostringstream out;
    document.save(out, " ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace zone_tmx

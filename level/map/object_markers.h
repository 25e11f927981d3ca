// What the marker of an object number (0..255) is made of at one moment: boxes, lines, blocks
// from the interface pages and the tile-set picture, small tile images and labels. A pure rule
// of the number and the main-loop counters; object_view.h draws the pieces.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "level/controls/animation.h"
#include "level/data/level_data.h"

namespace level {

// Where the object view is drawn: the edit field of the objects mode shows every marker with
// its motion and names; the sector preview leaves out the shapes 1..47, the liquids' surface
// and names, the platforms' names and the sprite placeholders 224..229.
enum class ObjectViewUse : uint8_t { EditField, Preview };

enum class PieceKind : uint8_t {
    FilledBox, // (x, y)-(x2, y2) in `colour`; skipped where the cell is not at x > 0, y > 0
    Line,      // (x, y)-(x2, y2) in `colour`, clipped
    Outline,   // the rectangle's four edges, clipped
    Block,     // `source` of kit layer `layer` put transparently at (x, y), clipped
    SmallTile, // SmallTileImages[image] put transparently at (x, y), clipped
    Text,      // `text` at (x, y) in `colour`, over its shadow at (x + 1, y + 1) if shadow >= 0
};

// What a piece's (x, y) (and (x2, y2)) count from: the marker's cell, or the view's top-left
// corner (the names that run across the field) for x alone or for both.
enum class PieceOrigin : uint8_t { Cell, ViewX, View };

struct SourceRect {
    int x1, y1, x2, y2; // inclusive
    bool operator==(const SourceRect&) const = default;
};

struct PieceText {
    std::array<char, 20> characters;
    uint8_t length;
    std::string_view view() const { return {characters.data(), length}; }
    bool operator==(const PieceText&) const = default;
};

// Plain values without defaults, so that a marker's list costs nothing until it is filled;
// the rule writes each piece whole.
struct MarkerPiece {
    PieceKind kind;
    PieceOrigin origin;
    int x, y;
    int x2, y2;
    int colour;
    int shadow; // -1: none
    int layer;
    SourceRect source;
    int image;
    PieceText text;
    bool operator==(const MarkerPiece&) const = default;
};

// The most pieces one marker needs (the wide sprite ring: 24 images and two labels).
constexpr int MaxMarkerPieces = 32;

struct MarkerPieces {
    std::array<MarkerPiece, MaxMarkerPieces> pieces; // the first `count` are filled
    int count = 0;
    const MarkerPiece* begin() const { return pieces.data(); }
    const MarkerPiece* end() const { return pieces.data() + count; }
};

using AngleTable = std::array<int32_t, AngleEntries>;

// Fills `out` with the marker of `number` at the counters' moment, in drawing order. `live` is
// set in the map (field or preview) and enables the motion previews; the panel's sample is
// not live.
void objectMarker(int number, const AnimationCounters& clock, bool live, ObjectViewUse use,
                  const AngleTable& cosTable, const AngleTable& sinTable, MarkerPieces& out);

// How a circling object (98..113, k = number - 98) moves: bits of k choose the speed (bit 2:
// 6 degrees a pass, else 3), the direction (bit 0: the angle runs backwards), the phase
// (bit 1: 180 degrees) and the radius (bit 3: 50 pixels, else 25).
struct CirclingMotion {
    int speed = 3;
    bool reversed = false;
    int phase = 0;
    int radius = 25;
    bool operator==(const CirclingMotion&) const = default;
};
CirclingMotion circlingMotion(int k);

// A swinging object (166..181, k = number - 166): radius Ra, speed DS and the XS value shown.
struct SwingingMotion {
    int radius = 24;
    int speed = 4;
    int xs = 1;
    bool operator==(const SwingingMotion&) const = default;
};
SwingingMotion swingingMotion(int k);

// A ring of sprites (200..207): how many sprites stand how far from the cell, and which
// counter turns them.
struct SpriteRing {
    int step = 30;        // degrees between sprites
    int radius = 35;      // pixels
    int period = 30;      // the turn repeats after this many degrees
    bool turnsUp = false; // driven by Cycle60Up (else Cycle60Down)
    bool halved = false;  // the counter is halved: a slower turn
    bool operator==(const SpriteRing&) const = default;
};
SpriteRing spriteRing(int number);

} // namespace level

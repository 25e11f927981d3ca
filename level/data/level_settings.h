// A level's settings, as named fields. They are stored in the records of the map planes
// (level_settings_codec.h is their codec, the only place that knows the words' numbers). On
// disk only the low byte of each value is kept, so a value reads back as 0..255; the fields
// keep 16 bits because the running positions grow past 255 while the editor is open. Flags are
// kept as the numbers they were read as: a level that holds 2 in one saves 2 again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace level {

// How the background scrolls: its `mode`. A file's other values keep it still.
enum BackgroundScrollMode : int16_t {
    NoScroll = 0,   // "NO SCROLL"
    AutoScroll = 1, // "AUTO SCROLL": it drifts by its speed every pass
    DepthScroll = 2 // "DEPTH SCROLL": it moves with the view, slower by its speed
};

// Background scrolling.
struct BackgroundScroll {
    int16_t mode = 0;     // BgScrollMode
    int16_t speed = 0;    // BgScrollSpeed: 1/16 pixel a pass (auto) or the depth divisor
    int16_t left = 0;     // BgScrollLeft: 0 right, 1 left
    int16_t position = 0; // BgScrollPos: the running position in 1/16 pixel, 0..5119
    bool operator==(const BackgroundScroll&) const = default;
};

// One palette fade: the background's or the tiles'.
struct Fade {
    int16_t on = 0;                  // BgFadeOn / TileFadeOn
    int16_t step = 0;                // BgFadeStep / TileFadeStep: the running counter
    int16_t phase = 0;               // BgFadePhase / TileFadePhase: 0 toward, 1 back
    int16_t steps = 0;               // BgFadeSteps / TileFadeSteps: passes toward the target
    std::array<int16_t, 3> target{}; // BgFadeRed, BgFadeGreen, BgFadeBlue (0..63), or Tile...
    bool operator==(const Fade&) const = default;
};

// One palette rotation: the background's or the tiles'.
struct Rotation {
    int16_t on = 0;    // BgRotateOn / TileRotateOn
    int16_t first = 0; // BgRotateFirst / TileRotateFirst: "ColA:"
    int16_t last = 0;  // BgRotateLast / TileRotateLast: "ColB:"
    int16_t left = 0;  // BgRotateLeft / TileRotateLeft: "R:L", 0 R, 1 L
    bool operator==(const Rotation&) const = default;
};

// How the second tile layer is shown: its `mode`. A file's other values show it nowhere.
enum SecondLayerMode : int16_t {
    NoSecondLayer = 0,     // "MODE 0: NONE"
    BackSecondLayer = 1,   // "MODE 1: BackG": behind the main layer, moving by its depth
    NormalSecondLayer = 2, // "MODE 2: Normal": behind, moving with the main layer
    FrontSecondLayer = 3   // "MODE 3: ForeG": a repeated pattern in front, which may drift
};

// The second tile layer: its mode, depth, repeat size and drift.
struct SecondLayerSettings {
    int16_t mode = 0;         // SecondLayerMode
    int16_t depth = 0;        // SecondLayerDepth: 0..16 behind, 16..255 in front
    int16_t wrapSectorsX = 0; // WrapSectorsX "WX=": the front pattern's sectors, 1..4
    int16_t wrapSectorsY = 0; // WrapSectorsY "WY="
    int16_t driftSpeedX = 0;  // DriftSpeedX "IncX:", 0..255
    int16_t driftSpeedY = 0;  // DriftSpeedY "IncY:"
    int16_t driftLeft = 0;    // DriftLeft "L:R"
    int16_t driftUp = 0;      // DriftUp "U:D"
    int16_t driftX = 0;       // DriftPosX: the running offset in 1/16 pixel
    int16_t driftY = 0;       // DriftPosY
    bool operator==(const SecondLayerSettings&) const = default;
};

// Translucent colours 129 + k, k = 0..7.
constexpr int TranslucentColours = 8;
constexpr int FirstTranslucentColour = 129;

struct TranslucentColour {
    int16_t opacity = 0; // TransOpacity: percent
    int16_t first = 0;   // TransFirst "FCol A": the range searched for the mix
    int16_t last = 0;    // TransLast "FCol B"
    bool operator==(const TranslucentColour&) const = default;
};

// Values of the record the editor has no use for: written back as they were read.
constexpr int UnusedLevelWords = 2;

// A picture's number as the character codes of its two decimal digits.
using PictureDigits = std::array<int16_t, 2>;

struct LevelSettings {
    // Placement on the world map.
    int16_t sectorX = 0;       // LevelSectorX: the top-left sector, 0..15
    int16_t sectorY = 0;       // LevelSectorY
    int16_t sectorsAcross = 0; // SectorsAcross: 1..4; 0 in a sector record: no level there
    int16_t sectorsDown = 0;   // SectorsDown
    // Pictures and music as character codes.
    PictureDigits backgroundDigits{}; // the background's number, "00".."49"
    PictureDigits tileSetDigits{};    // the tile set's number
    int16_t musicName = 0;            // MusicName: one of "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    BackgroundScroll backgroundScroll;
    int16_t tilesOverObjects = 0; // TilesOverObjects "Draw over objects:"
    Fade backgroundFade;
    Fade tileFade;
    Rotation backgroundRotation;
    Rotation tileRotation;
    SecondLayerSettings secondLayer;
    std::array<TranslucentColour, TranslucentColours> translucent{};
    std::array<int16_t, UnusedLevelWords> unusedWords{};

    bool operator==(const LevelSettings&) const = default;
};

inline TranslucentColour& translucentColour(LevelSettings& settings, int k) {
    return settings.translucent[static_cast<size_t>(k)];
}
inline const TranslucentColour& translucentColour(const LevelSettings& settings, int k) {
    return settings.translucent[static_cast<size_t>(k)];
}

} // namespace level

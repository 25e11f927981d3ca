// The 72 settings words of a level, with the names of the words whose meaning is fixed.
#pragma once

#include <array>
#include <cstdint>

namespace level {

constexpr int LevelSettingsWords = 72;
// On disk only the low byte of each word is kept, so a word reads back as 0..255.
using LevelSettings = std::array<int16_t, LevelSettingsWords>;

// Placement on the world map.
constexpr int LevelSectorX = 0;
constexpr int LevelSectorY = 1;
constexpr int SectorsAcross = 2; // 1..4; 0 in a sector record means the sector holds no level
constexpr int SectorsDown = 3;
// Pictures and music, each as character codes: two decimal digits "00".."49".
constexpr int BackgroundDigit1 = 4;
constexpr int BackgroundDigit2 = 5;
constexpr int TileSetDigit1 = 6;
constexpr int TileSetDigit2 = 7;
constexpr int MusicName = 8; // one of "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
// Background scrolling.
constexpr int BgScrollMode = 9;
constexpr int BgScrollSpeed = 10;
constexpr int BgScrollLeft = 11;
constexpr int BgScrollPos = 12; // running position in 1/16 pixel, 0..5119
constexpr int TilesOverObjects = 13;
// Palette effects.
constexpr int TileFadeStep = 14;
constexpr int TileFadePhase = 15;
constexpr int BgFadeStep = 16;
constexpr int BgFadePhase = 17;
constexpr int BgFadeOn = 18;
constexpr int BgFadeSteps = 19;
constexpr int BgFadeRed = 20;
constexpr int BgFadeGreen = 21;
constexpr int BgFadeBlue = 22;
constexpr int TileFadeOn = 23;
constexpr int TileFadeSteps = 24;
constexpr int TileFadeRed = 25;
constexpr int TileFadeGreen = 26;
constexpr int TileFadeBlue = 27;
constexpr int BgRotateOn = 28;
constexpr int BgRotateFirst = 29;
constexpr int BgRotateLast = 30;
constexpr int BgRotateLeft = 31;
constexpr int TileRotateOn = 32;
constexpr int TileRotateFirst = 33;
constexpr int TileRotateLast = 34;
constexpr int TileRotateLeft = 35;
// Second tile layer: mode, depth, repeat size, drift.
constexpr int SecondLayerMode = 36;
constexpr int SecondLayerDepth = 37;
constexpr int WrapSectorsX = 38;
constexpr int WrapSectorsY = 39;
constexpr int DriftSpeedX = 40;
constexpr int DriftSpeedY = 41;
constexpr int DriftLeft = 42;
constexpr int DriftUp = 43;
constexpr int DriftPosX = 44;
constexpr int DriftPosY = 45;
// Translucent colours 129 + k, k = 0..7: three words each.
constexpr int TranslucentColours = 8;
constexpr int FirstTranslucentColour = 129;
constexpr int transOpacity(int k) {
    return 46 + 3 * k;
} // percent
constexpr int transFirst(int k) {
    return 47 + 3 * k;
} // range searched for the mix
constexpr int transLast(int k) {
    return 48 + 3 * k;
}
// Words 70 and 71 are stored and loaded but mean nothing to the editor.

} // namespace level

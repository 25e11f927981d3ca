// Palettes of 256 colours, components 0..63, and the editor's fixed interface colours.
#pragma once

#include <array>
#include <cstdint>

namespace level {

constexpr int PaletteColours = 256;
using Palette = std::array<uint8_t, PaletteColours * 3>; // R, G, B per colour

// Colour ranges that each picture brings.
constexpr int BackgroundFirstColour = 64; // 64..127
constexpr int TileSetFirstColour = 128;   // 128..191
constexpr int PictureColours = 64;

// Sets one colour, each component clamped to 0..63.
void setColour(Palette& palette, int index, int red, int green, int blue);
// Every component of every colour to 0.
void blackOut(Palette& palette);
// The title screen's ramp: colour i is (i div 6, i div 6, i div 4).
void setTitleRampColour(Palette& palette, int index);
// Colours 224..252 from the title ramp, 253 red, 254 green, 255 blue.
void setFixedInterfaceColours(Palette& palette);
// The palette at fade level 0 (as it is) .. 63 (black): each component c becomes
// c - level x c / 63, rounded to the nearest integer (the division by 63 never gives a half).
Palette fadedPalette(const Palette& palette, int level);

} // namespace level

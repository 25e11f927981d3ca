// The interface colours of the starter pages: 0..63 and 192..223 as the pages bring them,
// then the editor's fixed colours 224..255.
#pragma once

#include "level/data/palette.h"

namespace mkdata {

// Colour names the painters use (indices into the interface palette).
namespace ink {
constexpr int Black = 0, Panel = 1, Grey = 2, GreenLine = 3, Face = 4, FaceLight = 5, Text = 6,
              Stripe = 7, Stripe2 = 8, Orange = 9, Cyan = 10, Red = 11, Green = 12, Yellow = 13,
              White = 14, Violet = 18, Blue = 19, DeepRed = 20, DarkGreen = 21, Cream = 22,
              Highlight = 23;
// Page B: the heroine. 28, 32, 35 and 38 are her suit, which the editor recolours.
constexpr int Outline = 24, HairDark = 25, Hair = 26, HairLight = 27, Suit1 = 28, SkinShade = 29,
              Skin = 30, SkinLight = 31, Suit2 = 32, BootDark = 33, Boot = 34, Suit3 = 35,
              Metal = 36, MetalLight = 37, Suit4 = 38, Eye = 39, Bright = 40, Lips = 41, Gold = 42,
              GoldDark = 43, Jade = 44, JadeMid = 45, JadeLight = 46, Slate = 47;
// Page C: the second text ramp and more.
constexpr int Shadow = 48, Night = 49, LabelShadow = 50, Navy = 51, Steel = 52, SteelLight = 53,
              Readout = 54, Label = 55, Amber = 56, Dusk = 57, Mint = 58, Lilac = 59, Tip = 60,
              Rose = 61, Ice = 62, Pure = 63;
// Page D: tools and objects. 193..199 a grey ramp.
constexpr int Grey1 = 193, Wood = 200, WoodLight = 201, Sea = 202, Sky = 203, SkyLight = 204,
              Brick = 205, BrickLight = 206, Leaf = 207, LeafLight = 208, Brass = 209,
              BrassLight = 210, Plum = 211, Pink = 212, Tangerine = 213, Lamp = 214, Umber = 215,
              Ash = 216, Rust = 217, Teal = 218, Dim = 219, TealLight = 220, Silver = 221,
              Snow = 222, Signal = 223;
} // namespace ink

level::Palette interfacePalette();

} // namespace mkdata

// The tile sets: solid ground and its edges, decorations, the animation strips laid out for the
// animated codes, translucent tiles in colours 129..136, and the pictures of objects 49..54.
#include <cmath>

#include "kit/kit.h"
#include "level/data/level_files.h"
#include "tools/mkdata/art_rects.h"
#include "tools/mkdata/paint.h"
#include "tools/mkdata/pictures.h"

namespace mkdata {

namespace {

constexpr double Pi = 3.14159265358979;

// Ramps of eight shades (darkest first) at these offsets from colour 128.
constexpr int Stone = 9, Earth = 17, Green = 25, Blue = 33, Red = 41, Yellow = 49, Purple = 57;
// Every ramp offset is added to this base. Black, eight tints, six ramps of eight and a Purple of
// seven fill colours 128..191 exactly. setEffects in worlds.cpp names the Red (169..176) and
// Yellow (177..184) ramps by number for palette rotation, so moving either one means changing it
// there too.
constexpr int TileBlack = 128;
// The translucent colours.
constexpr int WaterTint = 129, GlassTint = 130, FireTint = 131, MistTint = 132, FogTint = 133,
              ShadeTint = 134, GoldTint = 135, VioletTint = 136;

// The three materials are ramp offsets, not colour numbers; shade() turns them into colours. The
// tints are read only while setRamp builds the palette, so a theme used just for painting, as in
// paintVariants, can leave them at zero.
struct Theme {
    int ground, top, accent;
    // Tint of the whole palette (added to each component, scaled).
    int red, green, blue;
};
// Indexed by the tile set number, which must lie in 0..TileSetCount - 1. Set 0 has no tint and
// shows the ramps with the plain values from setTilePalette.
constexpr Theme Themes[TileSetCount] = {{Earth, Green, Stone, 0, 0, 0},
                                        {Stone, Purple, Red, -4, -6, 2},
                                        {Blue, Stone, Yellow, -2, 0, 4}};

// Clamps the shade to the ramp, so a caller may brighten a shade without running into the next
// ramp. Purple ends one shade early: shade(Purple, 7) gives 128 + 57 + 6 = 191, while shade(Red,
// 7) gives 176. A negative shade gives the darkest one.
int shade(int ramp, int s) {
    const int last = ramp == Purple ? 6 : 7;
    return TileBlack + ramp + (s < 0 ? 0 : (s > last ? last : s));
}

// Blends in a straight line from the first to the second colour. The count must be at least 2,
// because the blend divides by count - 1.
void setRamp(level::Palette& palette, int ramp, int count, int r0, int g0, int b0, int r1, int g1,
             int b1, const Theme& theme) {
    for (int s = 0; s < count; ++s) {
        const auto mix = [&](int a, int b, int tint) {
            // Multiplying before dividing keeps the integer steps even and hits both ends: Stone's
            // red from 8 to 56 gives 8 + 48 * 3 / 7 = 28 at s = 3 and 56 at s = 7. The tint comes
            // last, so it shifts the whole ramp equally.
            return a + (b - a) * s / (count - 1) + tint;
        };
        level::setColour(palette, TileBlack + ramp + s, mix(r0, r1, theme.red),
                         mix(g0, g1, theme.green), mix(b0, b1, theme.blue));
    }
}

// Black and the translucent colours are set without the theme's tint and so are the same in each
// set; only the ramps differ.
void setTilePalette(level::Palette& palette, const Theme& theme) {
    level::setColour(palette, TileBlack, 2, 2, 4);
    // Rows follow the order of the constants WaterTint to VioletTint, since row k becomes colour
    // 129 + k. Change both lists together.
    const int tints[8][3] = {{10, 30, 60}, {40, 60, 63}, {63, 20, 0},  {20, 63, 30},
                             {63, 63, 63}, {0, 0, 0},    {63, 55, 10}, {40, 10, 63}};
    for (int k = 0; k < 8; ++k)
        level::setColour(palette, WaterTint + k, tints[k][0], tints[k][1], tints[k][2]);
    setRamp(palette, Stone, 8, 8, 8, 10, 56, 56, 58, theme);
    setRamp(palette, Earth, 8, 12, 6, 2, 52, 38, 22, theme);
    setRamp(palette, Green, 8, 4, 14, 4, 36, 60, 24, theme);
    setRamp(palette, Blue, 8, 4, 8, 20, 36, 52, 63, theme);
    setRamp(palette, Red, 8, 20, 2, 0, 63, 44, 16, theme);
    setRamp(palette, Yellow, 8, 24, 16, 0, 63, 63, 36, theme);
    // Seven shades, matching the limit in shade(); an eighth would land on colour 192.
    setRamp(palette, Purple, 7, 14, 4, 20, 58, 36, 60, theme);
}

// Gives the top left pixel of an image, counted from 1. Images up to 96 sit sixteen to a row,
// which leaves the strip right of x = 256 free for the object pictures; from 97 on there are
// twenty to a row. Image 33 is at (0, 32), image 97 at (0, 96) and image 117 at (0, 112).
Point cellOf(int image) {
    if (image <= 96) return {16 * ((image - 1) % 16), 16 * ((image - 1) / 16)};
    return {16 * ((image - 97) % 20), 16 * (6 + (image - 97) / 20)};
}

// The noise state runs on from tile to tile, so the grain of a texture depends on everything
// textured before it with the same painter.
struct Painter {
    int layer;
    Noise noise;
    // Speckles a rectangle with random shades from low to high, both included, hence the + 1 in
    // the noise range.
    void texture(int x, int y, int w, int h, int ramp, int low, int high) {
        for (int r = 0; r < h; ++r) {
            for (int c = 0; c < w; ++c)
                kit::setByte(layer, x + c, y + r, shade(ramp, low + noise.next(high - low + 1)));
        }
    }
};

// Solid ground, edges, blocks and the fixtures of row 0 and 1 in the theme's materials.
void paintStaticTile(Painter& p, int image, const Theme& t) {
    // Paints only into the image's own cell position, which is why paintVariants has to copy its
    // results away. A number without a case paints nothing, and pixels a case doesn't touch keep
    // their old value, so the cell should be cleared beforehand.
    const auto [x, y] = cellOf(image);
    const int layer = p.layer;
    switch (image) {
    case tile::Ground:
        p.texture(x, y, 16, 16, t.ground, 2, 4);
        break;
    case tile::GroundTop:
        p.texture(x, y, 16, 16, t.ground, 2, 4);
        // The top band goes over the finished ground; the loose darker pixels in row 4 then break
        // up its straight lower edge.
        p.texture(x, y, 16, 4, t.top, 4, 6);
        for (int c = 0; c < 16; c += 3) kit::setByte(layer, x + c, y + 4, shade(t.top, 3));
        break;
    case tile::CornerLeft:
    case tile::CornerRight: {
        p.texture(x, y, 16, 16, t.ground, 2, 4);
        p.texture(x, y, 16, 4, t.top, 4, 6);
        const int side = image == tile::CornerLeft ? x : x + 13;
        p.texture(side, y, 3, 16, t.top, 3, 5);
        break;
    }
    case tile::EdgeLeft:
    case tile::EdgeRight:
        p.texture(x, y, 16, 16, t.ground, 2, 4);
        fill(layer, image == tile::EdgeLeft ? x : x + 14, y, 2, 16, shade(t.ground, 1));
        break;
    case tile::Bottom:
        p.texture(x, y, 16, 16, t.ground, 2, 4);
        fill(layer, x, y + 14, 16, 2, shade(t.ground, 0));
        break;
    case tile::Brick:
        fill(layer, x, y, 16, 16, shade(t.accent, 1));
        for (int r = 0; r < 4; ++r) {
            // Each course is three rows of brick and one row of the darker fill showing as mortar.
            // Odd courses start at -4, so their first brick is cut to columns 0..2 and the last to
            // 12..15; with the tile repeated sideways the two pieces join into one brick of seven.
            const int offset = r % 2 ? 4 : 0;
            for (int c = -offset; c < 16; c += 8) {
                const int left = c < 0 ? 0 : c;
                const int right = c + 7 > 16 ? 16 : c + 7;
                fill(layer, x + left, y + 4 * r, right - left, 3,
                     shade(t.accent, 4 + (r + c / 8) % 2));
            }
        }
        break;
    case tile::Block:
    case tile::Cracked:
        bevel(layer, x, y, 16, 16, shade(t.accent, 4), shade(t.accent, 6), shade(t.accent, 1));
        // A cracked block is the plain block with two joined dark lines on top, so both tiles keep
        // the same outline.
        if (image == tile::Cracked) {
            kit::line(layer, x + 3, y + 2, x + 7, y + 8, shade(t.accent, 0));
            kit::line(layer, x + 7, y + 8, x + 12, y + 13, shade(t.accent, 0));
        }
        break;
    case tile::Plate:
        bevel(layer, x, y, 16, 16, shade(Blue, 3), shade(Blue, 6), shade(Blue, 0));
        for (const auto& [bx, by] : {Point{2, 2}, Point{13, 2}, Point{2, 13}, Point{13, 13}}) {
            kit::setByte(layer, x + bx, y + by, shade(Stone, 7));
        }
        break;
    case tile::Crate:
        bevel(layer, x, y, 16, 16, shade(Earth, 5), shade(Earth, 7), shade(Earth, 1));
        kit::line(layer, x + 1, y + 1, x + 14, y + 14, shade(Earth, 2));
        kit::line(layer, x + 14, y + 1, x + 1, y + 14, shade(Earth, 2));
        break;
    case tile::Ladder:
        fill(layer, x + 2, y, 2, 16, shade(Earth, 5));
        fill(layer, x + 12, y, 2, 16, shade(Earth, 5));
        for (int r = 2; r < 16; r += 5) fill(layer, x + 4, y + r, 8, 2, shade(Earth, 6));
        break;
    case tile::Ledge:
        p.texture(x, y, 16, 6, t.accent, 3, 5);
        fill(layer, x, y, 16, 1, shade(t.accent, 7));
        fill(layer, x + 1, y + 6, 14, 1, shade(t.accent, 1));
        break;
    case tile::SlopeUp:
    case tile::SlopeDown:
        for (int c = 0; c < 16; ++c) {
            // The surface climbs one pixel per column: going up, column 0 has a single pixel at
            // the bottom and column 15 is full height. SlopeDown is the mirror image.
            const int top = image == tile::SlopeUp ? 15 - c : c;
            p.texture(x + c, y + top, 1, 16 - top, t.ground, 2, 4);
            kit::setByte(layer, x + c, y + top, shade(t.top, 6));
        }
        break;
    case tile::Tuft:
        // Blades stand at columns 2, 5, 8 and 11. Odd ones lean right and even ones left, and c %
        // 4 varies the tips: rows 11, 10, 9 and 12.
        for (int c = 2; c < 14; c += 3)
            kit::line(layer, x + c, y + 15, x + c + (c % 2 ? 1 : -1), y + 9 + c % 4,
                      shade(t.top, 5));
        break;
    case tile::Flower:
        fill(layer, x + 7, y + 8, 1, 8, shade(Green, 4));
        disc(layer, x + 7, y + 6, 2, shade(Red, 6));
        kit::setByte(layer, x + 7, y + 6, shade(Yellow, 7));
        break;
    case tile::Pebble:
        disc(layer, x + 8, y + 12, 3, shade(Stone, 4));
        break;
    case tile::Bush:
        disc(layer, x + 5, y + 11, 4, shade(Green, 3));
        disc(layer, x + 11, y + 11, 4, shade(Green, 4));
        disc(layer, x + 8, y + 8, 4, shade(Green, 5));
        break;
    case tile::Fence:
        for (int c = 1; c < 16; c += 5) fill(layer, x + c, y + 4, 3, 12, shade(Earth, 6));
        // The rails are painted after the posts and reach both cell edges, so fence tiles side by
        // side run on without a gap.
        fill(layer, x, y + 7, 16, 2, shade(Earth, 5));
        fill(layer, x, y + 12, 16, 2, shade(Earth, 5));
        break;
    case tile::Sign:
        fill(layer, x + 7, y + 8, 2, 8, shade(Earth, 4));
        bevel(layer, x + 2, y + 2, 12, 7, shade(Earth, 6), shade(Earth, 7), shade(Earth, 2));
        fill(layer, x + 4, y + 5, 8, 1, shade(Earth, 1));
        break;
    case tile::Window:
        fill(layer, x, y, 16, 16, shade(t.accent, 2));
        // The pane is colour 182, inside the Yellow ramp that town levels rotate, so it changes
        // there while the frame, painted over it in the accent ramp, does not.
        fill(layer, x + 2, y + 2, 12, 12, shade(Yellow, 5));
        fill(layer, x + 7, y + 2, 2, 12, shade(t.accent, 2));
        fill(layer, x + 2, y + 7, 12, 2, shade(t.accent, 2));
        break;
    case tile::PipeAcross:
        fill(layer, x, y + 4, 16, 8, shade(Stone, 4));
        fill(layer, x, y + 5, 16, 2, shade(Stone, 7));
        fill(layer, x, y + 10, 16, 2, shade(Stone, 2));
        break;
    case tile::PipeDown:
        fill(layer, x + 4, y, 8, 16, shade(Stone, 4));
        fill(layer, x + 5, y, 2, 16, shade(Stone, 7));
        fill(layer, x + 10, y, 2, 16, shade(Stone, 2));
        break;
    case tile::PipeBend:
        // Uses the same columns and rows 4..11 as the straight pipes, so it joins a PipeAcross on
        // its right to a PipeDown below it.
        fill(layer, x + 4, y + 4, 12, 8, shade(Stone, 4));
        fill(layer, x + 4, y + 4, 8, 12, shade(Stone, 4));
        fill(layer, x + 5, y + 5, 11, 2, shade(Stone, 7));
        fill(layer, x + 5, y + 5, 2, 11, shade(Stone, 7));
        break;
    case tile::Chain:
        for (int r = 0; r < 16; r += 4) outline(layer, x + 6, y + r, 4, 5, shade(Stone, 6));
        break;
    case tile::Spikes:
        for (int c = 0; c < 16; c += 4) {
            for (int r = 0; r < 8; ++r)
                fill(layer, x + c + r / 4, y + 8 + r, 4 - 2 * (r / 4) - (r % 4 == 0 ? 0 : 0), 1,
                     shade(Stone, 6 - r / 3));
            kit::setByte(layer, x + c + 1, y + 8, shade(Stone, 7));
        }
        break;
    case tile::ColumnTop:
        fill(layer, x + 1, y + 10, 14, 6, shade(t.accent, 5));
        fill(layer, x, y + 6, 16, 4, shade(t.accent, 6));
        // The highlight stays in columns 3 and 4 in the top, the shaft and the base, so stacked
        // column tiles read as one pillar.
        fill(layer, x + 3, y + 10, 2, 6, shade(t.accent, 7));
        break;
    case tile::Column:
        fill(layer, x + 1, y, 14, 16, shade(t.accent, 5));
        fill(layer, x + 3, y, 2, 16, shade(t.accent, 7));
        fill(layer, x + 12, y, 2, 16, shade(t.accent, 2));
        break;
    case tile::ColumnBase:
        fill(layer, x + 1, y, 14, 10, shade(t.accent, 5));
        fill(layer, x + 3, y, 2, 10, shade(t.accent, 7));
        fill(layer, x, y + 10, 16, 6, shade(t.accent, 4));
        break;
    case tile::Lamp:
        fill(layer, x + 7, y + 5, 2, 11, shade(Stone, 3));
        disc(layer, x + 8, y + 3, 3, shade(Yellow, 7));
        break;
    }
}

// Row 2: a gem turning through sixteen frames.
void paintGemSpin(int layer, int frame) {
    const auto [x, y] = cellOf(33 + frame);
    // One frame turns the gem by 22.5 degrees, so sixteen frames make a full turn. The cosine
    // gives the visible width, and its sign tells front from back.
    const double turn = std::cos(frame * Pi / 8);
    // Half the width: 6 when the gem faces the viewer (frames 0 and 8), 1 when it is edge on
    // (frames 4 and 12). The + 1 keeps it from vanishing there.
    const int half = static_cast<int>(std::lround(5 * std::fabs(turn))) + 1;
    for (int r = 0; r < 12; ++r) {
        // Widens over four rows and tapers over eight. With half = 6 the rows start 1, 3, 4, 6,
        // stay at 6 for row 4 and shrink to 0 in the last.
        const int w = r < 4 ? half * (r + 1) / 4 : half * (12 - r) / 8;
        // Red is the front and Purple the back, as in frames 5 to 11; the upper facet is shade 6
        // and the lower one 4.
        fill(layer, x + 8 - w, y + 2 + r, 2 * w, 1,
             shade(turn > 0 ? Red : Purple, 3 + (r < 4 ? 3 : 1)));
    }
    if (frame % 4 == 0) kit::setByte(layer, x + 8, y + 4, shade(Yellow, 7));
}

// Row 3: water waves (8 frames) and a torch flame (8 frames).
void paintWaterAndTorch(int layer, int frame) {
    const auto [wx, wy] = cellOf(49 + frame);
    for (int c = 0; c < 16; ++c) {
        // The wave has a period of 16 columns, so neighbouring tiles meet without a step. Each
        // frame shifts it by 2 pixels, and after eight frames it has moved one whole period, so
        // the strip loops smoothly.
        const int top = 4 + static_cast<int>(std::lround(2 * std::sin((c + 2 * frame) * Pi / 8)));
        fill(layer, wx + c, wy + top, 1, 16 - top, shade(Blue, 3));
        kit::setByte(layer, wx + c, wy + top, shade(Blue, 7));
    }
    const auto [tx, ty] = cellOf(57 + frame);
    fill(layer, tx + 7, ty + 9, 2, 7, shade(Earth, 4));
    // The sway over the eight frames is 0, 1, 2, 1, 0, -1, -2, -1 pixels; lround rounds the 1.5
    // away from zero.
    const int lean = static_cast<int>(std::lround(1.5 * std::sin(frame * Pi / 4)));
    for (int r = 0; r < 8; ++r) {
        // The half widths from the top down are 1, 1, 2, 2, 3, 3, 2, 1. Only the upper four rows
        // take the lean, so the flame stays seated on its stick, which starts in the row below.
        const int w = r < 5 ? r / 2 + 1 : 3 - (r - 5);
        fill(layer, tx + 8 - w + (r < 4 ? lean : 0), ty + 1 + r, 2 * w, 1,
             shade(r < 3 ? Yellow : Red, 7 - r / 3));
    }
}

// Row 4: lava, a beacon, a conveyor belt and a fan, four frames each.
void paintFourFrames(int layer, int frame) {
    // Seeded by the frame alone, apart from the painter's noise, so the lava grain differs between
    // frames but is the same in each tile set.
    Noise noise{static_cast<unsigned>(100 + frame)};
    const auto [lx, ly] = cellOf(65 + frame);
    // The term % 4 / 2 gives diagonal bands two pixels wide, and the noise adds up to one shade,
    // so the lava uses Red 3 to 5, colours 172..174. These lie in the range that cavern levels
    // rotate.
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 16; ++c)
            kit::setByte(layer, lx + c, ly + r,
                         shade(Red, 3 + (r + c + frame * 2) % 4 / 2 + noise.next(2)));
    }
    // A bubble that rises and swells: radius 0 at (4, 12) in frame 0, radius 3 at (10, 3) in frame
    // 3.
    disc(layer, lx + 4 + 2 * frame, ly + 12 - 3 * frame, frame, shade(Yellow, 6));
    const auto [bx, by] = cellOf(69 + frame);
    fill(layer, bx + 5, by + 8, 6, 8, shade(Stone, 3));
    // Lit red in frame 0 only; the other three frames are greys of shade 3, 4 and 5.
    disc(layer, bx + 8, by + 5, 4, shade(frame == 0 ? Red : Stone, frame == 0 ? 7 : 2 + frame));
    const auto [cx, cy] = cellOf(73 + frame);
    fill(layer, cx, cy + 4, 16, 8, shade(Stone, 2));
    // The stripes repeat every 8 pixels and move 2 per frame, so the fourth frame leads back into
    // the first.
    for (int c = frame * 2; c < 16; c += 8) fill(layer, cx + c, cy + 5, 3, 6, shade(Yellow, 5));
    fill(layer, cx, cy + 4, 16, 1, shade(Stone, 6));
    const auto [fx, fy] = cellOf(77 + frame);
    ring(layer, fx + 8, fy + 8, 7, shade(Stone, 5));
    for (int k = 0; k < 3; ++k) {
        // The blades are 120 degrees apart and turn 30 per frame, so four frames bring each blade
        // to the place of the next.
        const double a = (k * 120 + frame * 30) * Pi / 180;
        kit::line(layer, fx + 8, fy + 8, fx + 8 + static_cast<int>(std::lround(6 * std::cos(a))),
                  fy + 8 + static_cast<int>(std::lround(6 * std::sin(a))), shade(Stone, 7));
    }
}

// Row 5: translucent glass, water, mist and shadow; a twinkle, a blinker, a shimmer pair; the
// dark far tiles for the second layer.
void paintRowFive(int layer) {
    // The order must match the four consecutive images that start at tile::Glass. The glass frame,
    // the streak and the water's top line are added over the tint afterwards.
    const int tints[4] = {GlassTint, WaterTint, MistTint, ShadeTint};
    for (int k = 0; k < 4; ++k) {
        const auto [x, y] = cellOf(tile::Glass + k);
        fill(layer, x, y, 16, 16, tints[k]);
        if (k == 0) {
            outline(layer, x, y, 16, 16, shade(Stone, 6));
            kit::line(layer, x + 3, y + 10, x + 9, y + 4, FogTint);
        }
        if (k == 1) fill(layer, x, y, 16, 1, shade(Blue, 7));
    }
    for (int f = 0; f < 2; ++f) {
        const auto [x, y] = cellOf(85 + f);
        const int arm = f ? 5 : 3;
        fill(layer, x + 8 - arm, y + 8, 2 * arm + 1, 1, shade(Yellow, 7));
        fill(layer, x + 8, y + 8 - arm, 1, 2 * arm + 1, shade(Yellow, 7));
        const auto [bx, by] = cellOf(87 + f);
        disc(layer, bx + 8, by + 8, 4, f ? shade(Red, 7) : shade(Red, 2));
        const auto [sx, sy] = cellOf(89 + f);
        // The pixels zigzag between rows 8 and 9, and the second frame swaps the two rows.
        for (int c = 0; c < 16; ++c) kit::setByte(layer, sx + c, sy + 8 + ((c + f) % 2), GoldTint);
    }
    const auto [fx, fy] = cellOf(tile::FarFill);
    fill(layer, fx, fy, 16, 16, shade(Purple, 1));
    const auto [tx, ty] = cellOf(tile::FarTop);
    for (int c = 0; c < 16; ++c) {
        // A full sine period over 16 columns lets FarTop tiles join at the sides; its body has the
        // same colour as FarFill, so no seam shows below it.
        const int top = 6 + static_cast<int>(std::lround(3 * std::sin(c * Pi / 8)));
        fill(layer, tx + c, ty + top, 1, 16 - top, shade(Purple, 1));
    }
    // The large discs sit at column 14 of the left half and column 2 of the right one, four pixels
    // apart once the tiles stand side by side as laySecondLayer places them.
    for (int k = 0; k < 2; ++k) {
        const auto [cx, cy] = cellOf(tile::CloudLeft + k);
        disc(layer, cx + (k ? 2 : 14), cy + 9, 6, shade(Stone, 7));
        disc(layer, cx + (k ? 8 : 8), cy + 11, 4, shade(Stone, 6));
    }
    const auto [sx, sy] = cellOf(tile::Stars);
    for (const auto& [px, py] : {Point{3, 4}, Point{11, 2}, Point{7, 11}, Point{14, 13}}) {
        kit::setByte(layer, sx + px, sy + py, shade(Yellow, 7));
    }
    const auto [mx, my] = cellOf(tile::Moon);
    disc(layer, mx + 8, my + 8, 6, shade(Yellow, 6));
    // Painting colour 0 over the moon's upper right cuts it to a crescent, so this disc must come
    // second.
    disc(layer, mx + 11, my + 6, 5, 0);
}

// Rows 6..9: the fixtures of rows 0 and 1 again in the other materials, for variety.
void paintVariants(Painter& p, const Theme& theme) {
    // The first variant swaps the theme's ground and accent; the other three use fixed ramps and
    // differ between sets only through the palette.
    const Theme variants[4] = {{theme.accent, theme.top, theme.ground, 0, 0, 0},
                               {Stone, Blue, Earth, 0, 0, 0},
                               {Red, Yellow, Stone, 0, 0, 0},
                               {Purple, Green, Blue, 0, 0, 0}};
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 20; ++k) {
            // The twenty columns take images 1..16 and then 17..20, so images 21..32 have no
            // variant.
            const int source = 1 + k % 16 + (k >= 16 ? 16 : 0);
            const Point at = cellOf(97 + 20 * row + k);
            const Point from = cellOf(source);
            // Each variant is painted in the source image's own cell. Without this clear, tiles
            // with open areas would keep pixels of the previous material.
            fill(p.layer, from.x, from.y, 16, 16, 0);
            paintStaticTile(p, source, variants[row]);
            copyRect(p.layer, from.x, from.y, 16, 16, ScratchLayer, at.x, at.y);
        }
    }
}

// Rows 10 and 11: five shimmering surfaces of four frames; the row below holds the images of
// the odd ticks, a little brighter.
void paintSurfaces(int layer) {
    const int ramps[5] = {Blue, Red, Purple, Yellow, Green};
    for (int code = 0; code < 5; ++code) {
        for (int frame = 0; frame < 4; ++frame) {
            for (int odd = 0; odd < 2; ++odd) {
                // The even images are 177..196 and the odd ones 197..216, exactly one row apart.
                // Code 2, frame 3, odd gives 177 + 20 + 8 + 3 = 208.
                const auto [x, y] = cellOf(177 + 20 * odd + 4 * code + frame);
                for (int c = 0; c < 16; ++c) {
                    const int top =
                        5 + static_cast<int>(std::lround(2 * std::sin((c + 4 * frame) * Pi / 8)));
                    fill(layer, x + c, y + top, 1, 16 - top, shade(ramps[code], 3 + odd));
                    // The odd image is one shade brighter throughout, except the Purple crest,
                    // where shade 7 is clamped to 6.
                    kit::setByte(layer, x + c, y + top, shade(ramps[code], 6 + odd));
                }
                if (code == 1) { // heat haze over the lava
                    // Row 2 lies just above the highest crest, which reaches row 3. The dots
                    // change columns between even and odd images, so they flicker.
                    for (int c = odd; c < 16; c += 2) kit::setByte(layer, x + c, y + 2, FireTint);
                }
                // Painted after the wave, so the stripes and the blank rows between them replace
                // any crest that reaches rows 3 and 4.
                if (code == 2) {
                    for (int r = 0; r < 5; ++r)
                        fill(layer, x, y + r, 16, 1, r % 2 ? VioletTint : 0);
                }
            }
        }
    }
}

// Objects 49..54: coin, heart, key, star, potion and bomb, four frames each (x 256..319).
void paintTileObjects(int layer) {
    // Each object has a row of its own, with its four frames side by side.
    for (int n = 0; n < 6; ++n) {
        for (int f = 0; f < 4; ++f) {
            const int x = TileObjects.x + 16 * f;
            const int y = TileObjects.y + 16 * n;
            switch (n) {
            case 0: {
                // The ellipse width runs 6, 5, 1, 5 over the frames, so the coin seems to spin;
                // the + 1 keeps the edge-on frame visible.
                const int w =
                    static_cast<int>(std::lround(5 * std::fabs(std::cos(f * Pi / 4)))) + 1;
                kit::ellipse(layer, x + 8, y + 8, w, 6, shade(Yellow, 7));
                fill(layer, x + 8 - w / 2, y + 4, w, 9, shade(Yellow, 5));
                break;
            }
            case 1:
                disc(layer, x + 5, y + 6, 3 + f % 2, shade(Red, 6));
                disc(layer, x + 11, y + 6, 3 + f % 2, shade(Red, 6));
                // The rows narrow from 13 pixels to 1 and end in the point at column 8, below the
                // two pulsing lobes.
                for (int r = 0; r < 7; ++r)
                    fill(layer, x + 2 + r, y + 8 + r, 13 - 2 * r, 1, shade(Red, 6));
                break;
            case 2:
                disc(layer, x + 5, y + 8, 3, shade(Yellow, 6));
                fill(layer, x + 8, y + 7, 7, 2, shade(Yellow, 6));
                fill(layer, x + 12, y + 9, 1, 3, shade(Yellow, 6));
                if (f == 2) kit::setByte(layer, x + 4, y + 6, shade(Stone, 7));
                break;
            case 3: {
                const int arm = 3 + f % 2 * 2;
                fill(layer, x + 8 - arm, y + 8, 2 * arm + 1, 1, shade(Yellow, 7));
                fill(layer, x + 8, y + 8 - arm, 1, 2 * arm + 1, shade(Yellow, 7));
                disc(layer, x + 8, y + 8, 2, shade(Yellow, 6));
                break;
            }
            case 4:
                disc(layer, x + 8, y + 10, 5, shade(Green, 5));
                fill(layer, x + 7, y + 1, 3, 4, shade(Stone, 6));
                // A bubble drifts from (6, 9) to (9, 6) over the four frames.
                disc(layer, x + 6 + f, y + 9 - f, 1, shade(Green, 7));
                break;
            default:
                disc(layer, x + 7, y + 10, 5, shade(Stone, 1));
                kit::line(layer, x + 10, y + 5, x + 13, y + 2, shade(Earth, 6));
                // The spark at the end of the fuse flips between red in row 2 and yellow in row 1.
                kit::setByte(layer, x + 13, y + 2 - f % 2, shade(f % 2 ? Yellow : Red, 7));
                break;
            }
        }
    }
}

} // namespace

// Fills colours 128..191 of the palette and paints the whole sheet on the layer, using the scratch
// layer on the way, so whatever either layer held is lost. The number picks the theme and also the
// noise seed.
void paintTileSet(int layer, int number, level::Palette& palette) {
    const Theme& theme = Themes[number];
    setTilePalette(palette, theme);
    kit::clearLayer(layer);
    kit::clearLayer(ScratchLayer);
    // This one painter serves both passes over images 1..32 and the variants between them, so
    // adding, dropping or moving a textured tile changes the grain of everything textured later.
    Painter painter{layer, Noise{static_cast<unsigned>(7 + number)}};
    for (int image = 1; image <= 32; ++image) paintStaticTile(painter, image, theme);
    for (int frame = 0; frame < 16; ++frame) paintGemSpin(layer, frame);
    for (int frame = 0; frame < 8; ++frame) paintWaterAndTorch(layer, frame);
    for (int frame = 0; frame < 4; ++frame) paintFourFrames(layer, frame);
    paintRowFive(layer);
    // The variants are painted over row 0 and 1 and collected on the scratch layer, then row
    // 0 and 1 are painted again in the set's own materials.
    paintVariants(painter, theme);
    // Takes just rows 6..9 (y 96..159), where paintVariants collected its tiles, and must come
    // before the scratch layer is cleared.
    copyRect(ScratchLayer, 0, 96, 320, 64, layer, 0, 96);
    kit::clearLayer(ScratchLayer);
    // The last variant's materials are still in these cells; clearing them keeps its pixels from
    // showing through the open parts of the final tiles.
    fill(layer, 0, 0, 256, 32, 0);
    for (int image = 1; image <= 32; ++image) paintStaticTile(painter, image, theme);
    paintSurfaces(layer);
    paintTileObjects(layer);
    // Comes after the painting, since clearing the layer would wipe the palette rows again.
    level::writePaletteRows(layer, palette, level::TileSetFirstColour, level::PictureColours);
}

} // namespace mkdata

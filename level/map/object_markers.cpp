/*
 * Turns an object number and the animation counters into a list of drawing pieces; nothing is put
 * on a layer here. objectMarker empties the list, wraps it in a Builder and sends the number to
 * shapeMarker or pictureMarker, and the latter hands the more involved number ranges to functions
 * of their own. The motion functions at the end decode a number's bits into speeds, radii and
 * directions. No state is kept between calls, so the same number, counters, tables and flags give
 * the same pieces.
 */
#include "level/map/object_markers.h"

#include <algorithm>
#include <string>

namespace level {

namespace {

constexpr int PageA = InterfacePageLayer; // kit layers 1..4: interface pages A..D
constexpr int PageC = InterfacePageLayer + 2;
constexpr int PageD = InterfacePageLayer + 3;

constexpr int LabelColour = 23;
constexpr int LabelShadow = 0;
constexpr int NameColour = 6;
constexpr int NameShadow = 4;

// R x cos a (or sin a) computed in 32 bits and truncated as the tables are 1024 times too large.
int timesTable(const AngleTable& table, int radius, int angle) {
    // The product is formed before the division so the fraction is not lost: radius 25 with a
    // table entry of 512 gives 12800 / 1024 = 12. The angle must not be negative, as its remainder
    // would then be a negative index; callers pass sums that start from 0 or more.
    return radius * table[static_cast<size_t>(angle % AngleEntries)] / 1024;
}

// Appends pieces to the caller's list, which must outlive the builder. The methods set just the
// fields their kind needs and leave the others at the defaults given by add. Rectangle corners are
// inclusive.
class Builder {
  public:
    explicit Builder(MarkerPieces& out) : out_(out) {}

    void box(int x1, int y1, int x2, int y2, int colour) {
        MarkerPiece& p = add(PieceKind::FilledBox);
        p.x = x1, p.y = y1, p.x2 = x2, p.y2 = y2, p.colour = colour;
    }
    void line(int x1, int y1, int x2, int y2, int colour, PieceOrigin origin = PieceOrigin::Cell) {
        MarkerPiece& p = add(PieceKind::Line);
        p.x = x1, p.y = y1, p.x2 = x2, p.y2 = y2, p.colour = colour, p.origin = origin;
    }
    void outline(int x1, int y1, int x2, int y2, int colour) {
        MarkerPiece& p = add(PieceKind::Outline);
        p.x = x1, p.y = y1, p.x2 = x2, p.y2 = y2, p.colour = colour;
    }
    // Puts the rectangle (x1, y1)-(x2, y2) of `layer` at (dx, dy).
    void block(int layer, int x1, int y1, int x2, int y2, int dx = 0, int dy = 0) {
        MarkerPiece& p = add(PieceKind::Block);
        p.layer = layer, p.source = {x1, y1, x2, y2}, p.x = dx, p.y = dy;
    }
    // A 16 x 16 (or w x h) block from (x1, y1).
    void tile(int layer, int x1, int y1, int dx = 0, int dy = 0, int w = 16, int h = 16) {
        block(layer, x1, y1, x1 + w - 1, y1 + h - 1, dx, dy);
    }
    void smallTile(int image, int x, int y) {
        MarkerPiece& p = add(PieceKind::SmallTile);
        p.image = image, p.x = x, p.y = y;
    }
    void text(std::string_view text, int x, int y, int colour, int shadow = -1,
              PieceOrigin origin = PieceOrigin::Cell) {
        MarkerPiece& p = add(PieceKind::Text);
        // Text longer than the piece's character array is cut off. The characters are copied into
        // the piece, so callers may pass a temporary such as the result of std::to_string.
        const size_t length = std::min(text.size(), p.text.characters.size());
        std::copy_n(text.begin(), length, p.text.characters.begin());
        p.text.length = static_cast<uint8_t>(length);
        p.x = x, p.y = y, p.colour = colour, p.shadow = shadow, p.origin = origin;
    }
    // The labels of the picture markers: colour 23 over a black shadow one pixel down-right.
    void label(std::string_view text, int x, int y) {
        this->text(text, x, y, LabelColour, LabelShadow);
    }

  private:
    MarkerPiece& add(PieceKind kind) {
        // The largest marker uses 26 pieces; the array leaves room.
        MarkerPiece& p = out_.pieces[static_cast<size_t>(out_.count++)];
        // objectMarker resets the count but not the array, so a slot may still hold a piece of an
        // earlier marker; without this its old fields would show through.
        p = MarkerPiece{};
        p.kind = kind;
        p.origin = PieceOrigin::Cell;
        p.shadow = -1;
        return p;
    }
    MarkerPieces& out_;
};

struct Moment {
    int t;      // AnimTick 0..63
    int a;      // AngleTick 0..359
    int f4, f8; // frames of 4 and of 8 ticks
    int o;      // 0 or 16: two frames of 4 ticks
    bool oddTick;
};

Moment momentOf(const AnimationCounters& clock) {
    // At tick 13, f4 is 3, f8 is 1 and o is 16. The tick cycle of 64 is a multiple of 16 and 32,
    // the lengths of these frame loops, so they restart without a jump.
    const int t = clock.animTick;
    return {t, clock.angleTick, (t / 4) % 4, (t / 8) % 4, 16 * ((t % 8) / 4), t % 2 == 1};
}

// Slopes drawn as lines from the left edge to the right one, several pixels thick downward.
struct ThickLine {
    int number;
    int leftY, rightY;
    int thickness;
};
constexpr ThickLine ThickLines[] = {
    {17, 0, 7, 3}, {18, 8, 15, 3}, {19, 7, 0, 3}, {20, 15, 8, 3}, {37, 15, 0, 4}, {38, 0, 15, 4},
};
constexpr int ThickLineColour = 4;

// Shapes that are one filled box.
struct ShapeBox {
    int number;
    int x1, y1, x2, y2;
    int colour;
};
// Numbers listed here or in ThickLines return before the switch in shapeMarker, so a number should
// stand in one place.
constexpr ShapeBox ShapeBoxes[] = {
    {1, 0, 0, 15, 15, 1},    {4, 0, 0, 15, 2, 4},     {6, 5, 0, 10, 15, 20}, {21, 0, 0, 15, 7, 1},
    {22, 0, 8, 15, 15, 1},   {23, 0, 0, 7, 15, 1},    {24, 8, 0, 15, 15, 1}, {25, 4, 4, 11, 11, 1},
    {26, 12, 0, 15, 15, 55}, {27, 0, 12, 15, 15, 56}, {28, 0, 0, 3, 15, 57}, {29, 0, 0, 15, 3, 58},
};

// Numbers 1..47: plain shapes of the collision layer.
void shapeMarker(Builder& b, int number) {
    for (const ThickLine& t : ThickLines) {
        if (t.number != number) continue;
        // Shape 17 becomes lines from (0, 0) to (15, 7), (0, 1) to (15, 8) and (0, 2) to (15, 9).
        // Shapes that end at y 15 reach below the cell: shape 20 starts at y 15 to 17 on the left.
        for (int k = 0; k < t.thickness; ++k)
            b.line(0, t.leftY + k, 15, t.rightY + k, ThickLineColour);
        return;
    }
    for (const ShapeBox& box : ShapeBoxes) {
        if (box.number != number) continue;
        b.box(box.x1, box.y1, box.x2, box.y2, box.colour);
        return;
    }
    switch (number) {
    case 2:
    case 3:
        // The box leaves out the top row, which the line then fills in the colour equal to the
        // number: 2 or 3.
        b.box(0, 1, 15, 15, 1);
        b.line(0, 0, 15, 0, number);
        return;
    case 5:
        // The box of shape 1 with the box of shape 6 over it; the order matters, as the full box
        // would cover the narrow one.
        b.box(0, 0, 15, 15, 1);
        b.box(5, 0, 10, 15, 20);
        return;
    case 7:
        b.box(0, 0, 15, 15, 1);
        b.line(12, 0, 15, 0, 9);
        return;
    case 8:
        b.box(0, 0, 15, 15, 1);
        b.line(0, 0, 2, 0, 9);
        return;
    case 9:
        // Sixteen diagonals, growing from the single pixel (0, 0) to the line from (15, 0) to (0,
        // 15), fill the upper left triangle. The next three cases do the same for the upper right,
        // lower left and lower right corners.
        for (int v = 0; v <= 15; ++v) b.line(v, 0, 0, v, 1);
        return;
    case 10:
        for (int v = 0; v <= 15; ++v) b.line(15 - v, 0, 15, v, 1);
        return;
    case 11:
        for (int v = 0; v <= 15; ++v) b.line(0, 15 - v, v, 15, 1);
        return;
    case 12:
        for (int v = 0; v <= 15; ++v) b.line(v, 15, 15, v, 1);
        return;
    case 13:
    case 15:
        // Eight steps two pixels wide make a gentle slope: for shape 13, g 3 fills columns 6 and 7
        // from y 3 to 8, and the box below fills the rest. Shape 13 falls to the right and shape
        // 15 rises.
        for (int g = 0; g <= 7; ++g) b.box(2 * g, number == 13 ? g : 7 - g, 2 * g + 1, 8, 1);
        b.box(0, 9, 15, 15, 1);
        return;
    case 14:
        // The tops run from y 8 to 15, carrying on where shape 13 ends at y 7, so 13 with 14 to
        // its right forms one slope two cells long. Shape 16 followed by 15 does the same upwards.
        for (int g = 0; g <= 7; ++g) b.box(2 * g, g + 8, 2 * g + 1, 15, 1);
        return;
    case 16:
        for (int g = 0; g <= 7; ++g) b.box(2 * g, 15 - g, 2 * g + 1, 15, 1);
        return;
    default:
        break;
    }
    // The colour tells these boxes apart: 30..36 take colours 21..27, and 39..44 below take 14..19
    // in a larger box. Numbers 45..47 match nothing and add no piece.
    if (number >= 30 && number <= 36) b.box(4, 4, 11, 11, number - 9);
    if (number >= 39 && number <= 44) b.box(1, 1, 14, 14, number - 25);
}

void circlingMarker(Builder& b, int number, const Moment& m, bool live, const AngleTable& cosT,
                    const AngleTable& sinT) {
    // Numbers 98..113 become 0..15, whose four bits circlingMotion decodes; the label counts from
    // 1.
    const int k = number - 98;
    b.tile(PageD, 144, 80);
    b.tile(PageD, 80 + 16 * (m.t / 8), 64);
    b.label(std::to_string(k + 1), 0, 0);
    // The tiles and label at the cell stay, while the circling copy is added on odd ticks and only
    // when live.
    if (!live || !m.oddTick) return;
    const CirclingMotion motion = circlingMotion(k);
    // Reversing counts the angle tick down from 359, which keeps the angle from going negative.
    // With speed 6 and phase 0, ticks 0 and 1 give 2154 and 2148, so 354 and 348 after the modulo.
    // As the speed is a whole number, the path closes when the angle tick wraps.
    const int angle = motion.speed * (motion.reversed ? 359 - m.a : m.a);
    const int b360 = (angle + motion.phase) % AngleEntries;
    const int x = timesTable(cosT, motion.radius, b360), y = timesTable(sinT, motion.radius, b360);
    b.tile(PageD, 144, 80 + 16 * ((m.t / 2) % 2), x, y);
    b.tile(PageD, 80 + 16 * (m.t / 8), 64, x, y);
}

constexpr std::string_view LiquidLabels[] = {"HOT", "COLD", "REG", "BURN"};
constexpr std::string_view LiquidNames[] = {"HOT LIQUID", "FREEZING WATER", "REGULAR WATER",
                                            "BURNING LIQUID"};

void liquidMarker(Builder& b, int number, const Moment& m, bool live, bool editField) {
    // 151..154 index both LiquidLabels and LiquidNames, so the two tables must keep the same
    // order.
    const size_t n = static_cast<size_t>(number - 151);
    b.text(LiquidLabels[n], 0, 0, NameColour, NameShadow);
    if (!live || !editField) return;
    // The surface runs down through the cell across the whole field (screen x 16..303).
    b.line(0, m.t % 16, 287, m.t % 16, NameColour, PieceOrigin::ViewX);
    // The second line runs 8 rows from the first, half a cell, so the surface lines stay evenly
    // spaced as they wrap: at tick 10 they are at rows 10 and 2.
    b.line(0, (m.t + 8) % 16, 287, (m.t + 8) % 16, NameColour, PieceOrigin::ViewX);
    // The name slides one pixel to the right a tick, from x 106 to 169 in the field, and then
    // starts again.
    b.text(LiquidNames[n], 106 + m.t, 4, NameColour, NameShadow, PieceOrigin::ViewX);
}

constexpr std::string_view PlatformLabels[] = {"SS", "OV", "SW"};
constexpr std::string_view PlatformNames[] = {"SEE-SAW PLATFORM", "OVAL PLATFORM",
                                              "SWING PLATFORM"};

void platformMarker(Builder& b, int number, const Moment& m, bool live, bool editField) {
    // 155..157 become 0..2, which picks the label and name and moves the name down 10 pixels a
    // kind, so names of different kinds do not share a row.
    const int n = number - 155;
    b.text(PlatformLabels[n], 0, 0, NameColour);
    // Screen (T + 32, 32 + 10n): the field starts at (16, 16).
    if (live && editField && m.t >= 32)
        b.text(PlatformNames[n], m.t + 16, 16 + 10 * n, NameColour, -1, PieceOrigin::View);
}

void orbitMarker(Builder& b, int number, const Moment& m, const AngleTable& cosT,
                 const AngleTable& sinT) {
    b.tile(PageC, 192, 80);
    // Odd numbers turn twice as fast as even ones, and 162 and 163 turn the other way by counting
    // the angle tick down.
    const int speed = number % 2 == 1 ? 4 : 2;
    const int base = number >= 162 ? 359 - m.a : m.a;
    const int ballX = 288 + 8 * ((m.t / 4) % 2);
    // Three balls stand 120 degrees apart. A table peak of 1024 / 80 gives 12, and the corner of
    // an 8 x 8 ball rests at 4, so the balls circle the cell's centre (8, 8) at a radius of 12.
    for (int p = 0; p < 360; p += 120) {
        const size_t at = static_cast<size_t>((speed * base + p) % AngleEntries);
        b.tile(PageC, ballX, 72, 4 + cosT[at] / 80, 4 + sinT[at] / 80, 8, 8);
    }
}

void coilMarker(Builder& b, const Moment& m) {
    const bool late = m.t >= 48;
    // Ticks 0..15 and 32..47 show one whole 16 x 32 picture. The other two quarters build the same
    // area from parts 16, 8 and 8 pixels high and add an 8-pixel strip, on the right in ticks
    // 16..31 and on the left in 48..63.
    if (m.t < 16 || (m.t >= 32 && m.t < 48)) {
        b.tile(PageC, 176, 96, 8, 0, 16, 32);
        return;
    }
    b.tile(PageC, late ? 48 : 0, 176, 8, 0);
    b.tile(PageC, 16, 192, 8, 16, 16, 8);
    b.tile(PageC, 176, 192, 8, 24, 16, 8);
    if (late)
        b.tile(PageC, 176, 32, 0, 0, 8, 32);
    else
        b.tile(PageC, 184, 32, 24, 0, 8, 32);
}

void swingingMarker(Builder& b, int number, const Moment& m, bool live, const AngleTable& sinT) {
    const SwingingMotion motion = swingingMotion(number - 166);
    const int angle = (motion.speed * m.a) % AngleEntries;
    const int pictureX = 240 + 32 * (m.t >= 32 ? 1 : 0);
    // The moving copy is added before the resting picture and the texts, so it comes ahead of them
    // in the list. Its x stays 0, so the sine moves it straight up and down.
    if (live && m.oddTick)
        b.tile(SaveDataLayer, pictureX, 80, 0, timesTable(sinT, motion.radius, angle), 32, 32);
    b.tile(SaveDataLayer, pictureX, 80, 0, 0, 32, 32);
    b.text("Ra=" + std::to_string(motion.radius), 3, 3, LabelColour);
    b.text("DS=" + std::to_string(motion.speed), 3, 13, LabelColour);
    b.text("XS=" + std::to_string(motion.xs), 3, 23, LabelColour);
}

constexpr std::string_view RingLabels[] = {"SLf", "SRf", "BLf", "BRf", "SLs", "SRs", "BLs", "BRs"};

void ringMarker(Builder& b, int number, const AnimationCounters& clock, bool live,
                const AngleTable& cosT, const AngleTable& sinT) {
    // 200 is a multiple of 8, so the low three bits of the number equal the label index. The first
    // letter follows bit 1, the second bit 0 and the third bit 2, the same bits spriteRing reads.
    b.label(RingLabels[number - 200], 0, 0);
    b.label(" " + std::to_string(number), 0, 8);
    if (!live) return;
    const SpriteRing ring = spriteRing(number);
    int r = ring.turnsUp ? clock.cycle60Up : clock.cycle60Down;
    // Halving has to come before the modulo. In the large ring, with period 15, the other order
    // would hold r to 0..7 and the ring would jump back after half a step.
    if (ring.halved) r /= 2;
    r %= ring.period;
    for (int step = 0; step < 360; step += ring.step) {
        const int a = step + r;
        // The image depends on the angle alone, from 4 at angle 0 to 20 at 359 before the modulo.
        // When r wraps in the large ring, a picture therefore takes over both the place and the
        // image its neighbour was about to reach.
        b.smallTile(((a + 109) / 23) % SmallTileImageCount, timesTable(cosT, ring.radius, a) - 4,
                    timesTable(sinT, ring.radius, a) - 4);
    }
}

void pictureMarker(Builder& b, int number, const AnimationCounters& clock, bool live,
                   bool editField, const AngleTable& cosT, const AngleTable& sinT) {
    const Moment m = momentOf(clock);
    const int t = m.t;
    if (number >= 49 && number <= 54) {
        // Four frames of 8 ticks fill the first half of the cycle; in the second half no piece is
        // added, so the marker blinks.
        if (t < 32) b.tile(TileSetLayer, 256 + 16 * (t / 8), 16 * (number - 49));
    } else if (number >= 55 && number <= 57) {
        // The number picks one of three strips, 8 pixels wide and 32 high, and a strip shared by
        // the three goes beside it. The next three ranges follow the same plan with other sides
        // and directions.
        const int n = number - 55;
        b.block(PageA, 144 + 8 * n, 88, 151 + 8 * n, 119);
        b.block(PageA, 256, 120, 263, 151, 8, 0);
    } else if (number >= 58 && number <= 60) {
        const int n = number - 58;
        b.block(PageA, 176, 88 + 8 * n, 207, 95 + 8 * n);
        b.block(PageA, 288, 120, 319, 127, 0, 8);
    } else if (number >= 61 && number <= 63) {
        const int n = number - 61;
        b.block(PageA, 208 + 8 * n, 88, 215 + 8 * n, 119, 8, 0);
        b.block(PageA, 280, 120, 287, 151);
    } else if (number >= 64 && number <= 66) {
        const int n = number - 64;
        b.block(PageA, 240, 88 + 8 * n, 271, 95 + 8 * n, 0, 8);
        b.block(PageA, 288, 144, 319, 151);
    } else if (number == 67) {
        // Numbers 67..70 show the shared strip of the four ranges above on its own, at the same
        // offset as there.
        b.block(PageA, 256, 120, 263, 151, 8, 0);
    } else if (number == 68) {
        b.block(PageA, 288, 120, 319, 127, 0, 8);
    } else if (number == 69) {
        b.block(PageA, 280, 120, 287, 151);
    } else if (number == 70) {
        b.block(PageA, 288, 144, 319, 151);
    } else if (number == 71) {
        b.tile(PageD, 0, 112 + 16 * (t % 4));
    } else if (number == 72) {
        b.tile(PageD, 16, 96 + 16 * (t % 4), 0, 0, 32, 16);
    } else if (number == 73 || number == 74) {
        b.tile(PageD, 80 + 16 * m.f8, number == 73 ? 80 : 96);
    } else if (number >= 75 && number <= 78) {
        // Two frames of 12 angle ticks. The angle cycle of 360 is a multiple of 24, so the loop
        // does not jump when the tick wraps.
        b.tile(PageD, 16 * ((m.a % 24) / 12), 16 * (number - 75));
    } else if (number >= 79 && number <= 82) {
        b.tile(PageD, 32 + 16 * ((m.a % 24) / 12), 16 * (number - 79));
    } else if (number == 83 || number == 84) {
        b.tile(PageD, 64 + 16 * (t / 8), 16 * (number - 83));
    } else if (number >= 85 && number <= 88) {
        const int x1 = 64 + 16 * ((m.a % 24) / 6);
        // The copy moves two pixels a tick and returns to the cell after 8 ticks; number 87 has n
        // 2, so it slides to the right and up.
        const int s = (2 * t) % 16;
        const int n = number - 85; // bit 1: to the right; bit 0: down
        b.tile(PageD, x1, 32);
        b.tile(PageD, x1, 32, (n & 2) != 0 ? s : -s, (n & 1) != 0 ? s : -s);
    } else if (number == 89) {
        b.tile(PageD, 64 + 16 * (t >= 16 ? 1 : 0), 48);
    } else if (number == 90) {
        // The frames run 0, 1, 2, 3 in the first half and 3, 2, 1, 0 in the second, so the
        // animation swings back and forth.
        const int f = t >= 32 ? 3 - m.f8 : m.f8;
        b.tile(PageD, 128 + 16 * f, 48);
    } else if (number == 91) {
        // The height rises from 0 to 15 over 16 ticks and falls back over the next 16. It also
        // picks the frame, h / 4, while the row of pictures changes at tick 32.
        const int h = (t / 16) % 2 == 1 ? 15 - t % 16 : t % 16;
        b.tile(PageD, 192 + 16 * (h / 4), 16 + 16 * (t >= 32 ? 1 : 0), 0, -h);
        b.tile(PageD, 208, 64);
    } else if (number == 92) {
        b.tile(PageD, 192 + 16 * ((m.a % 24) / 6), 0);
    } else if (number == 93 || number == 94) {
        b.tile(PageD, 192 + 16 * m.f4, 48);
        b.label(number == 93 ? "L" : "H", 3, 3);
        // A live marker gets a second copy on odd ticks, raised by the bounce counter that belongs
        // to its letter; the copy in the cell stays in place.
        if (live && m.oddTick)
            b.tile(PageD, 192 + 16 * m.f4, 48, 0,
                   -(number == 93 ? clock.bounceOffsetA : clock.bounceOffsetB));
    } else if (number == 95 || number == 96) {
        b.tile(PageD, 16 * m.f4, 80 - 16 * (number - 95));
    } else if (number == 97) {
        b.tile(PageD, 64, 64 + 16 * (t >= 32 ? 1 : 0), 0, t % 16);
    } else if (number >= 98 && number <= 113) {
        circlingMarker(b, number, m, live, cosT, sinT);
    } else if (number >= 114 && number <= 116) {
        // Sixteen frames of 4 ticks lie in a 4 x 4 square: f4 gives the column and t / 16 the row.
        // Number 115 at tick 37 takes the tile at (272, 96).
        b.tile(PageD, 256 + 16 * m.f4, 64 * (number - 114) + 16 * (t / 16));
    } else if (number >= 117 && number <= 124) {
        b.tile(PageA, 128, 88 + m.o);
        b.label(std::to_string(number - 116), 3, 3);
    } else if (number >= 125 && number <= 128) {
        // Doubling o gives a step of 0 or 32 pixels, because the rows of this range alternate with
        // those of 129..132: 104 and 136 here, 88 and 120 there.
        b.tile(PageA, 64 + 16 * (number - 125), 104 + 2 * m.o);
    } else if (number >= 129 && number <= 132) {
        b.tile(PageA, 64 + 16 * (number - 129), 88 + 2 * m.o);
    } else if (number >= 133 && number <= 136) {
        // Four times o is 0 or 64, which steps past the four 16-pixel pictures of this range to
        // their second frames.
        b.tile(PageA, 128 + 16 * (number - 133) + 4 * m.o, 120);
    } else if (number >= 137 && number <= 140) {
        b.tile(PageA, 128 + 16 * (number - 137) + 4 * m.o, 136);
    } else if (number >= 141 && number <= 144) {
        b.tile(PageC, 192 + 32 * (number - 141), 32 * (t >= 32 ? 1 : 0), 0, 0, 32, 32);
    } else if (number >= 146 && number <= 150) {
        b.tile(PageC, 192 + 16 * (number - 146), 64);
    } else if (number >= 151 && number <= 154) {
        liquidMarker(b, number, m, live, editField);
    } else if (number >= 155 && number <= 157) {
        platformMarker(b, number, m, live, editField);
    } else if (number >= 160 && number <= 163) {
        orbitMarker(b, number, m, cosT, sinT);
    } else if (number == 164) {
        coilMarker(b, m);
    } else if (number == 165) {
        b.tile(PageC, 64 + 16 * (t / 16), 176);
    } else if (number >= 166 && number <= 181) {
        swingingMarker(b, number, m, live, sinT);
    } else if (number >= 200 && number <= 207) {
        ringMarker(b, number, clock, live, cosT, sinT);
    } else if (number >= 224 && number <= 229) {
        // Outside the edit field these numbers give an empty list.
        if (!editField) return;
        b.outline(0, 0, 31, 31, 6);
        b.label("ID=" + std::to_string(number - 223), 6, 6);
    } else if (number >= 230 && number <= 255) {
        b.tile(PageA, 128 + m.o, 176);
        // 230 - 165 is 65, the character A, and 255 gives 90, Z, so the 26 numbers cover the
        // alphabet.
        b.label(std::string(1, static_cast<char>(number - 165)), 3, 3);
    }
    // Every other number (48, 145, 158, 159, 182..199, 208..223) has no marker.
}

} // namespace

// Each bit of k sets one property on its own, so 0..15 cover all sixteen combinations. For k 5,
// speed is 6, the turn is reversed, the phase is 0 and the radius is 25.
CirclingMotion circlingMotion(int k) {
    return {(k & 4) != 0 ? 6 : 3, (k & 1) != 0, (k & 2) != 0 ? 180 : 0, (k & 8) != 0 ? 50 : 25};
}

SwingingMotion swingingMotion(int k) {
    // The low two bits pick the radius, bit 2 the speed and k / 8 the last value: k 7 gives 64, 6
    // and 1, and k 15 gives 64, 6 and 2.
    constexpr int Radii[] = {24, 40, 56, 64};
    return {Radii[k % 4], (k & 4) != 0 ? 6 : 4, k / 8 + 1};
}

SpriteRing spriteRing(int number) {
    SpriteRing ring;
    // Without bit 1 the ring keeps the defaults of SpriteRing. With it, a step of 15 puts 24
    // pictures on the circle, which with the two labels makes 26 pieces. The period equals the
    // step, which lets the turning ring repeat without a jump.
    if ((number & 2) != 0) ring.step = 15, ring.radius = 67, ring.period = 15;
    ring.turnsUp = number % 2 == 1;
    ring.halved = (number & 4) != 0;
    return ring;
}

void objectMarker(int number, const AnimationCounters& clock, bool live, ObjectViewUse use,
                  const AngleTable& cosTable, const AngleTable& sinTable, MarkerPieces& out) {
    // Clearing comes first, so a number without a marker, such as 0, 48 or 256, leaves an empty
    // list instead of the previous marker.
    out.count = 0;
    Builder b(out);
    const bool editField = use == ObjectViewUse::EditField;
    if (number >= 1 && number <= 47) {
        // The plain shapes belong to the edit field; for any other use the list stays empty.
        if (editField) shapeMarker(b, number);
    } else if (number >= 49 && number <= 255) {
        pictureMarker(b, number, clock, live, editField, cosTable, sinTable);
    }
}

} // namespace level

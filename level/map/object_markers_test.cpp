/*
 * Checks the rule that turns an object number and the main-loop counters into drawing pieces,
 * without drawing anything. A test builds a clock with at(), sets further counters on it where
 * needed, and passes it through marker() to objectMarker. The resulting list is then narrowed by
 * kind with piecesOf, textsOf or putsOf and compared with literal positions, source rectangles and
 * labels. Drawing order survives the narrowing, so the indexes in the expectations also pin which
 * piece is painted over which. The shared state is two constant angle tables, filled before the
 * tests run; expected positions are computed from the same tables that the rule receives.
 */
#include "level/map/object_markers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace level {
namespace {

// Builds a fixed-point table with one entry per degree, scaled by 1024 and rounded to the nearest
// integer: the cosine of 60 degrees is stored as 512, the sine as 887. Users multiply by a radius
// first and divide by 1024 last.
AngleTable table(double (*f)(double)) {
    AngleTable t{};
    for (int d = 0; d < AngleEntries; ++d)
        t[size_t(d)] = int32_t(std::nearbyint(f(d * std::numbers::pi / 180) * 1024));
    return t;
}
// std::cos is overloaded; the parameter type of table() selects the version that takes and returns
// double.
const AngleTable Cos = table(std::cos);
const AngleTable Sin = table(std::sin);

// Counters not named here keep their own defaults. Tests of rings and jumps set cycle60Up,
// cycle60Down or the bounce offsets on the returned copy.
AnimationCounters at(int tick, int angle = 0) {
    AnimationCounters c;
    c.animTick = tick;
    c.angleTick = angle;
    return c;
}

// MarkerPiece has no member defaults, so the braces zero the entries past `count`; without them,
// copying the list would read indeterminate values. The defaults ask for the fullest form: live
// and in the edit field.
MarkerPieces marker(int number, const AnimationCounters& clock, bool live = true,
                    ObjectViewUse use = ObjectViewUse::EditField) {
    MarkerPieces pieces{}; // whole, as the test copies it
    objectMarker(number, clock, live, use, Cos, Sin, pieces);
    return pieces;
}

// Returns copies, so the argument may be a temporary list. An index into the result counts pieces
// of this kind and not positions in the whole marker.
std::vector<MarkerPiece> piecesOf(const MarkerPieces& m, PieceKind kind) {
    std::vector<MarkerPiece> out;
    for (const MarkerPiece& p : m)
        if (p.kind == kind) out.push_back(p);
    return out;
}

// Copies the characters into strings because a view would point into the temporary vector, which
// is gone once the loop ends.
std::vector<std::string> textsOf(const MarkerPieces& m) {
    std::vector<std::string> out;
    for (const MarkerPiece& p : piecesOf(m, PieceKind::Text)) out.emplace_back(p.text.view());
    return out;
}

TEST(ObjectMarkers, LabelsOfLettersEnergyAndCirclingNumbers) {
    struct Case {
        int number;
        std::string label;
        int x, y; // where colour 23 goes; the black shadow is one pixel down-right
    };
    const Case cases[] = {
        {230, "A", 3, 3}, {255, "Z", 3, 3}, {117, "1", 3, 3},
        {124, "8", 3, 3}, {98, "1", 0, 0},  {113, "16", 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<MarkerPiece> texts = piecesOf(marker(c.number, at(0)), PieceKind::Text);
        // Must stop the test here, since the checks below index the first text.
        ASSERT_EQ(texts.size(), 1u) << c.number;
        EXPECT_EQ(texts[0].text.view(), c.label) << c.number;
        EXPECT_EQ(texts[0].x, c.x) << c.number;
        EXPECT_EQ(texts[0].y, c.y) << c.number;
        EXPECT_EQ(texts[0].colour, 23) << c.number;
        EXPECT_EQ(texts[0].shadow, 0) << c.number;
    }
}

// Worked by bits: k = 9 (1001) is reversed with the large radius, k = 3 (0011) is reversed with a
// half-turn phase, k = 12 (1100) is fast with the large radius, and k = 0 leaves the defaults.
TEST(ObjectMarkers, CirclingParametersComeFromTheBitsOfK) {
    // speed, reversed angle, phase, radius
    EXPECT_EQ(circlingMotion(107 - 98), (CirclingMotion{3, true, 0, 50}));
    EXPECT_EQ(circlingMotion(101 - 98), (CirclingMotion{3, true, 180, 25}));
    EXPECT_EQ(circlingMotion(110 - 98), (CirclingMotion{6, false, 0, 50}));
    EXPECT_EQ(circlingMotion(0), (CirclingMotion{3, false, 0, 25}));
}

// A reversed object replaces the angle A by 359 - A before multiplying by its speed. For 107 at A
// = 10 that is 3 x 349 = 1047, or 327 degrees; 101 adds its phase and reaches 147.
TEST(ObjectMarkers, CirclingCopyStandsOnItsCircleOnOddTicksOnly) {
    struct Case {
        int number;
        int angleTick;
        int b; // the copy's angle
        int radius;
    };
    const Case cases[] = {
        {107, 10, (3 * (359 - 10)) % 360, 50},
        {101, 10, (3 * (359 - 10) + 180) % 360, 25},
        {110, 10, (6 * 10) % 360, 50},
        {110, 100, (6 * 100) % 360, 50},
    };
    for (const Case& c : cases) {
        const std::vector<MarkerPiece> blocks =
            piecesOf(marker(c.number, at(7, c.angleTick)), PieceKind::Block);
        ASSERT_EQ(blocks.size(), 4u) << c.number;
        // The product comes before the division, which truncates toward zero. For 110 at A = 10
        // the angle is 60, so x = 50 x 512 / 1024 = 25 and y = 50 x 887 / 1024 = 43.
        const int x = c.radius * Cos[size_t(c.b)] / 1024, y = c.radius * Sin[size_t(c.b)] / 1024;
        // The first two blocks are present without the copy as well; the copy's two blocks follow
        // them and share one offset.
        for (size_t k = 2; k < 4; ++k) {
            EXPECT_EQ(blocks[k].x, x) << c.number << " at A " << c.angleTick;
            EXPECT_EQ(blocks[k].y, y) << c.number << " at A " << c.angleTick;
        }
        // The moving body changes its frame every two ticks: tick 7 shows row 80 + 16.
        EXPECT_EQ(blocks[2].source, (SourceRect{144, 96, 159, 111}));
        // The copy needs both conditions: tick 4 is even though live, and tick 5 is odd but not
        // live. Either way two blocks remain.
        EXPECT_EQ(piecesOf(marker(c.number, at(4, c.angleTick)), PieceKind::Block).size(), 2u);
        EXPECT_EQ(piecesOf(marker(c.number, at(5, c.angleTick), false), PieceKind::Block).size(),
                  2u);
    }
}

// Covers k = 0, 15 and 5, so radius, speed and XS are each seen with more than one value.
TEST(ObjectMarkers, SwingingReadOuts) {
    EXPECT_EQ(textsOf(marker(166, at(0))), (std::vector<std::string>{"Ra=24", "DS=4", "XS=1"}));
    EXPECT_EQ(textsOf(marker(181, at(0))), (std::vector<std::string>{"Ra=64", "DS=6", "XS=2"}));
    EXPECT_EQ(textsOf(marker(171, at(0))), (std::vector<std::string>{"Ra=40", "DS=6", "XS=1"}));
    // On an odd tick the swung copy comes first, Ra x sin(DS x A) below the cell.
    const std::vector<MarkerPiece> blocks = piecesOf(marker(181, at(33, 20)), PieceKind::Block);
    ASSERT_EQ(blocks.size(), 2u);
    // Speed 6 at angle 20 gives 120 degrees, so the copy hangs 64 x 887 / 1024 = 55 pixels below
    // the cell. The resting picture comes second and is therefore painted over it.
    EXPECT_EQ(blocks[0].y, 64 * Sin[120] / 1024);
    EXPECT_EQ(blocks[0].source, (SourceRect{272, 80, 303, 111}));
    EXPECT_EQ(blocks[0].layer, SaveDataLayer);
    EXPECT_EQ(blocks[1].y, 0);
}

// The two counters get values that tell them apart: for each ring listed, taking the wrong counter
// would give another turn. Ring 200, for instance, turns 45 % 30 = 15, but would turn 20 from
// Cycle60Up.
TEST(ObjectMarkers, SpriteRingsCountRadiusAndCounter) {
    AnimationCounters clock = at(0);
    clock.cycle60Up = 20;
    clock.cycle60Down = 45;
    struct Case {
        int number;
        std::string label;
        size_t sprites;
        int radius;
        int turn; // r after the counter is chosen, halved and reduced
    };
    // Halving comes before the reduction: 45 / 2 = 22 stays 22 within 30 degrees. The turn repeats
    // after one step, because the ring then covers the same positions again.
    const Case cases[] = {
        {203, "BRf", 24, 67, 20 % 15},       // Cycle60Up
        {204, "SLs", 12, 35, (45 / 2) % 30}, // half of Cycle60Down
        {200, "SLf", 12, 35, 45 % 30},
        {207, "BRs", 24, 67, (20 / 2) % 15},
    };
    for (const Case& c : cases) {
        const MarkerPieces m = marker(c.number, clock);
        EXPECT_EQ(textsOf(m), (std::vector<std::string>{c.label, " " + std::to_string(c.number)}));
        const std::vector<MarkerPiece> sprites = piecesOf(m, PieceKind::SmallTile);
        ASSERT_EQ(sprites.size(), c.sprites) << c.number;
        const int step = 360 / int(c.sprites);
        // Samples every fifth sprite. The largest angle reached is 10 x 30 + 22 = 322, so the
        // table index needs no wrapping here.
        for (size_t s = 0; s < sprites.size(); s += 5) {
            const int a = int(s) * step + c.turn;
            EXPECT_EQ(sprites[s].x, c.radius * Cos[size_t(a)] / 1024 - 4) << c.number;
            EXPECT_EQ(sprites[s].y, c.radius * Sin[size_t(a)] / 1024 - 4) << c.number;
            // The image follows the sprite's angle, so it changes as the ring turns. Sprite 20 of
            // ring 203 stands at 305 degrees: 414 / 23 = 18, which wraps to image 2.
            EXPECT_EQ(sprites[s].image, ((a + 109) / 23) % 16) << c.number;
        }
        EXPECT_TRUE(piecesOf(marker(c.number, clock, false), PieceKind::SmallTile).empty());
    }
}

// Two counts and the last piece describe each shape. Corners may leave the 16-pixel cell, as the
// line of 37 that starts at y = 18 does.
TEST(ObjectMarkers, ShapesAreTheirBoxesAndLines) {
    struct Case {
        int number;
        size_t boxes, lines;
        MarkerPiece last; // kind, corners and colour of the last piece
    };
    // The last piece is compared with all its fields, so the unused ones must match too: zero
    // everywhere, the Cell origin, and -1 for no shadow.
    const auto box = [](int x1, int y1, int x2, int y2, int colour) {
        MarkerPiece p{};
        p.kind = PieceKind::FilledBox;
        p.x = x1, p.y = y1, p.x2 = x2, p.y2 = y2, p.colour = colour, p.shadow = -1;
        return p;
    };
    const auto line = [&](int x1, int y1, int x2, int y2, int colour) {
        MarkerPiece p = box(x1, y1, x2, y2, colour);
        p.kind = PieceKind::Line;
        return p;
    };
    const Case cases[] = {
        {3, 1, 1, line(0, 0, 15, 0, 3)},      {5, 2, 0, box(5, 0, 10, 15, 20)},
        {12, 0, 16, line(15, 15, 15, 15, 1)}, {13, 9, 0, box(0, 9, 15, 15, 1)},
        {16, 8, 0, box(14, 8, 15, 15, 1)},    {17, 0, 3, line(0, 2, 15, 9, 4)},
        {20, 0, 3, line(0, 17, 15, 10, 4)},   {24, 1, 0, box(8, 0, 15, 15, 1)},
        {26, 1, 0, box(12, 0, 15, 15, 55)},   {36, 1, 0, box(4, 4, 11, 11, 27)},
        {37, 0, 4, line(0, 18, 15, 3, 4)},    {38, 0, 4, line(0, 3, 15, 18, 4)},
        {44, 1, 0, box(1, 1, 14, 14, 19)},    {1, 1, 0, box(0, 0, 15, 15, 1)},
        {4, 1, 0, box(0, 0, 15, 2, 4)},       {22, 1, 0, box(0, 8, 15, 15, 1)},
        {29, 1, 0, box(0, 0, 15, 3, 58)},
    };
    for (const Case& c : cases) {
        const MarkerPieces m = marker(c.number, at(0));
        EXPECT_EQ(piecesOf(m, PieceKind::FilledBox).size(), c.boxes) << c.number;
        EXPECT_EQ(piecesOf(m, PieceKind::Line).size(), c.lines) << c.number;
        // An empty marker would make the index below count - 1 = -1, so the test has to stop
        // first.
        ASSERT_GT(m.count, 0) << c.number;
        EXPECT_EQ(m.pieces[size_t(m.count - 1)], c.last) << c.number;
    }
}

// Tick 40 lies in the second half of the cycle. For each number the field is checked as well, so
// an empty preview can't pass merely because the number has no marker at all.
TEST(ObjectMarkers, ThePreviewHidesShapesLiquidMotionAndPlaceholders) {
    const AnimationCounters clock = at(40);
    for (int number = 1; number <= 44; ++number) {
        EXPECT_GT(marker(number, clock).count, 0) << number;
        EXPECT_EQ(marker(number, clock, true, ObjectViewUse::Preview).count, 0) << number;
    }
    for (int number = 151; number <= 154; ++number) {
        const MarkerPieces field = marker(number, clock);
        EXPECT_EQ(piecesOf(field, PieceKind::Line).size(), 2u);
        EXPECT_EQ(textsOf(field).size(), 2u);
        const MarkerPieces preview = marker(number, clock, true, ObjectViewUse::Preview);
        const std::string shortLabels[] = {"HOT", "COLD", "REG", "BURN"};
        EXPECT_EQ(textsOf(preview), (std::vector<std::string>{shortLabels[number - 151]}));
        // The total count shows that the short label stands alone, with no surface line or other
        // kind of piece left over.
        EXPECT_EQ(preview.count, 1);
    }
    for (int number = 224; number <= 229; ++number) {
        EXPECT_EQ(textsOf(marker(number, clock)),
                  (std::vector<std::string>{"ID=" + std::to_string(number - 223)}));
        EXPECT_EQ(marker(number, clock, true, ObjectViewUse::Preview).count, 0);
    }
}

// Positions are given on the screen while pieces count from the view, hence the 16 pixels between
// them: the platform name at tick 40 has x = 56 and y = 26, which is screen (72, 42).
TEST(ObjectMarkers, MovingNamesRunFromTheView) {
    // Liquid name at screen (122 + T, y + 4): 106 + T from a field that starts at x 16.
    const MarkerPieces liquid = marker(152, at(10));
    const MarkerPiece& name = liquid.pieces[3];
    EXPECT_EQ(name.text.view(), "FREEZING WATER");
    // Only x counts from the view here; y = 4 still counts from the cell, so the name runs across
    // the field at the height of its own liquid.
    EXPECT_EQ(name.origin, PieceOrigin::ViewX);
    EXPECT_EQ(name.x, 106 + 10);
    EXPECT_EQ(name.y, 4);
    EXPECT_EQ(liquid.pieces[1].y, 10);
    EXPECT_EQ(liquid.pieces[2].y, 2); // (T + 8) mod 16
    // Platform names only in the second half of the tick cycle, at screen (T + 32, 42).
    EXPECT_EQ(textsOf(marker(156, at(31))), (std::vector<std::string>{"OV"}));
    const MarkerPieces platform = marker(156, at(40));
    ASSERT_EQ(platform.count, 2);
    EXPECT_EQ(platform.pieces[1].text.view(), "OVAL PLATFORM");
    EXPECT_EQ(platform.pieces[1].origin, PieceOrigin::View);
    EXPECT_EQ(platform.pieces[1].x + 16, 40 + 32);
    EXPECT_EQ(platform.pieces[1].y + 16, 42);
}

// The unequal offsets show which counter drives which number: 93 follows bounceOffsetA, 94 follows
// bounceOffsetB. The offset is subtracted, since y grows downward and the copy rises.
TEST(ObjectMarkers, JumpingCopyOnOddTicksAtTheBounceOffset) {
    AnimationCounters clock = at(7);
    clock.bounceOffsetA = 30;
    clock.bounceOffsetB = 90;
    const std::vector<MarkerPiece> low = piecesOf(marker(93, clock), PieceKind::Block);
    ASSERT_EQ(low.size(), 2u);
    EXPECT_EQ(low[1].y, -30);
    const std::vector<MarkerPiece> high = piecesOf(marker(94, clock), PieceKind::Block);
    ASSERT_EQ(high.size(), 2u);
    EXPECT_EQ(high[1].y, -90);
    EXPECT_EQ(textsOf(marker(94, clock)), (std::vector<std::string>{"H"}));
    EXPECT_EQ(piecesOf(marker(93, at(8)), PieceKind::Block).size(), 1u);
}

// A block reduced to where it is taken from and where it goes. The layer is not part of the
// comparison.
struct Put {
    SourceRect from;
    int x, y;
    bool operator==(const Put&) const = default;
};

std::vector<Put> putsOf(const MarkerPieces& m) {
    std::vector<Put> out;
    for (const MarkerPiece& p : piecesOf(m, PieceKind::Block)) out.push_back({p.source, p.x, p.y});
    return out;
}

// The 64 ticks split into quarters of 16: closed, right, closed, left. Whole lists are compared,
// so an extra block or a changed order fails as well.
TEST(ObjectMarkers, CoilChangesItsPutsByQuarterOfTheTicks) {
    const std::vector<Put> closed = {{{176, 96, 191, 127}, 8, 0}};
    // The body fills x 8..23, with pieces 16, 8 and 8 rows high stacked to 32. The 8-pixel strip
    // then fits beside it, at x 24 on the right or x 0 on the left.
    const std::vector<Put> right = {{{0, 176, 15, 191}, 8, 0},
                                    {{16, 192, 31, 199}, 8, 16},
                                    {{176, 192, 191, 199}, 8, 24},
                                    {{184, 32, 191, 63}, 24, 0}};
    // The last quarter replaces the first picture and puts the side strip on the left.
    const std::vector<Put> left = {{{48, 176, 63, 191}, 8, 0},
                                   {{16, 192, 31, 199}, 8, 16},
                                   {{176, 192, 191, 199}, 8, 24},
                                   {{176, 32, 183, 63}, 0, 0}};
    // Takes the first and last tick of each quarter, so a boundary that is off by one shows up.
    const std::pair<int, const std::vector<Put>*> cases[] = {
        {0, &closed},  {15, &closed}, {16, &right}, {31, &right},
        {32, &closed}, {47, &closed}, {48, &left},  {63, &left}};
    for (const auto& [tick, puts] : cases) EXPECT_EQ(putsOf(marker(164, at(tick))), *puts) << tick;
}

// Dividing a table entry by 80 gives radius 1024 / 80 = 12.8, and the added 4 centres an 8-pixel
// ball in the 16-pixel cell. 162 at A = 10 starts from 2 x 349 = 698, or 338 degrees; its next
// ball is at 458, or 98.
TEST(ObjectMarkers, OrbitingBallsStandAThirdOfACircleApart) {
    // 161 turns at 4 degrees a pass with AngleTick, 162 at 2 with 359 - AngleTick; radius 12.8.
    const std::vector<Put> odd = putsOf(marker(161, at(4, 10)));
    ASSERT_EQ(odd.size(), 4u);
    EXPECT_EQ(odd[0], (Put{{192, 80, 207, 95}, 0, 0}));
    EXPECT_EQ(odd[1], (Put{{296, 72, 303, 79}, 4 + Cos[40] / 80, 4 + Sin[40] / 80}));
    EXPECT_EQ(odd[2], (Put{{296, 72, 303, 79}, 4 + Cos[160] / 80, 4 + Sin[160] / 80}));
    EXPECT_EQ(odd[3], (Put{{296, 72, 303, 79}, 4 + Cos[280] / 80, 4 + Sin[280] / 80}));
    const std::vector<Put> back = putsOf(marker(162, at(0, 10)));
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[1], (Put{{288, 72, 295, 79}, 4 + Cos[338] / 80, 4 + Sin[338] / 80}));
    EXPECT_EQ(back[2], (Put{{288, 72, 295, 79}, 4 + Cos[98] / 80, 4 + Sin[98] / 80}));
}

// The first block stays in the cell while the second slides up to 15 pixels along both axes. From
// 85 to 88 the directions are up-left, down-left, up-right and down-right. At tick 13 the distance
// is 26 mod 16 = 10.
TEST(ObjectMarkers, DiagonalPairsMoveApartTowardTheirCorner) {
    const int s = 10; // (2T) mod 16 at tick 13
    const int toward[][2] = {{-s, -s}, {-s, s}, {s, -s}, {s, s}};
    for (int n = 0; n < 4; ++n) {
        const std::vector<Put> puts = putsOf(marker(85 + n, at(13, 30)));
        ASSERT_EQ(puts.size(), 2u);
        EXPECT_EQ(puts[0], (Put{{80, 32, 95, 47}, 0, 0})) << 85 + n; // (A mod 24) div 6 = 1
        EXPECT_EQ(puts[1], (Put{{80, 32, 95, 47}, toward[n][0], toward[n][1]})) << 85 + n;
    }
}

// Tick 40 is used because platform names are absent in the first half of the cycle. The order
// matters too: the short label comes before the long name or the ring's number, which carries a
// leading space.
TEST(ObjectMarkers, EveryLabelAndNameOfTheLiquidsPlatformsRingsAndPlaceholders) {
    using Texts = std::vector<std::string>;
    const std::pair<int, Texts> cases[] = {
        {151, {"HOT", "HOT LIQUID"}},
        {152, {"COLD", "FREEZING WATER"}},
        {153, {"REG", "REGULAR WATER"}},
        {154, {"BURN", "BURNING LIQUID"}},
        {155, {"SS", "SEE-SAW PLATFORM"}},
        {156, {"OV", "OVAL PLATFORM"}},
        {157, {"SW", "SWING PLATFORM"}},
        {200, {"SLf", " 200"}},
        {201, {"SRf", " 201"}},
        {202, {"BLf", " 202"}},
        {203, {"BRf", " 203"}},
        {204, {"SLs", " 204"}},
        {205, {"SRs", " 205"}},
        {206, {"BLs", " 206"}},
        {207, {"BRs", " 207"}},
        {224, {"ID=1"}},
        {229, {"ID=6"}},
    };
    for (const auto& [number, texts] : cases) EXPECT_EQ(textsOf(marker(number, at(40))), texts);
    // The platforms' names show only while T >= 32.
    EXPECT_EQ(textsOf(marker(155, at(31))), Texts{"SS"});
}

// Tick 0 is even and in the first half, tick 33 odd and in the second, so neither a resting
// picture nor a moving copy or late name may appear for these numbers.
TEST(ObjectMarkers, NumbersWithoutAMarkerGiveNothing) {
    std::vector<int> none = {0, 45, 46, 47, 48, 145, 158, 159};
    for (int n = 182; n <= 199; ++n) none.push_back(n);
    for (int n = 208; n <= 223; ++n) none.push_back(n);
    for (int number : none)
        for (int tick : {0, 33}) EXPECT_EQ(marker(number, at(tick, 17)).count, 0) << number;
}

TEST(ObjectMarkers, EveryPictureComesFromInsideItsPage) {
    // All numbers at every tick: each block lies within its 320 x 200 layer, is at most
    // 32 x 32 and comes from a layer the markers may read.
    for (int number = 0; number <= 255; ++number) {
        for (int tick = 0; tick < 64; ++tick) {
            // The factor 37 shares no divisor with 360, so the 64 ticks meet 64 different angles
            // spread around the circle.
            const MarkerPieces m = marker(number, at(tick, (tick * 37) % 360));
            // Has to come before the loops, which would run past the array if the count exceeded
            // it.
            ASSERT_LE(m.count, MaxMarkerPieces);
            for (const MarkerPiece& p : piecesOf(m, PieceKind::Block)) {
                const SourceRect& r = p.source;
                EXPECT_TRUE(r.x1 >= 0 && r.y1 >= 0 && r.x2 <= 319 && r.y2 <= 199)
                    << number << " at tick " << tick;
                EXPECT_LE((r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1), 32 * 32) << number;
                EXPECT_TRUE(p.layer == 1 || p.layer == 3 || p.layer == 4 || p.layer == 5 ||
                            p.layer == TileSetLayer)
                    << number;
            }
            for (const MarkerPiece& p : piecesOf(m, PieceKind::SmallTile))
                EXPECT_TRUE(p.image >= 0 && p.image < SmallTileImageCount) << number;
        }
    }
}

// Only the first block's source is compared, so labels and later copies play no part. For 92 the
// frame follows the angle and not the tick: (18 mod 24) / 6 = 3.
TEST(ObjectMarkers, FramesFollowTheTicks) {
    struct Case {
        int number, tick, angle;
        SourceRect first;
    };
    const Case cases[] = {
        {49, 8, 0, {272, 0, 287, 15}},            // tile-set frames while T < 32
        {71, 6, 0, {0, 144, 15, 159}},            // T mod 4
        {83, 63, 0, {176, 0, 191, 15}},           // eight frames
        {90, 40, 0, {128 + 16 * 2, 48, 175, 63}}, // reversed in the second half: 3 - f8
        {117, 4, 0, {128, 104, 143, 119}},        // o = 16
        {125, 4, 0, {64, 136, 79, 151}},          // 104 + 2o
        {133, 5, 0, {192, 120, 207, 135}},        // 128 + 4o
        {141, 32, 0, {192, 32, 223, 63}},         // 32 x 32, second frame
        {230, 4, 0, {144, 176, 159, 191}},        // letter plate, second frame
        {92, 0, 18, {240, 0, 255, 15}},           // (A mod 24) div 6
    };
    for (const Case& c : cases) {
        const std::vector<MarkerPiece> blocks =
            piecesOf(marker(c.number, at(c.tick, c.angle)), PieceKind::Block);
        ASSERT_FALSE(blocks.empty()) << c.number;
        EXPECT_EQ(blocks[0].source, c.first) << c.number;
    }
    // From tick 32 on the whole marker is empty, not just moved to another frame, so the list
    // holds no pieces.
    EXPECT_TRUE(marker(49, at(32)).count == 0);
}

} // namespace
} // namespace level

// Interface page D: undo and three tool buttons, check and radio boxes, the heroine's large
// figure, and the animated creatures and machines of objects 71..116.
#include <cmath>

#include "kit/kit.h"
#include "tools/mkdata/icons.h"
#include "tools/mkdata/interface_palette.h"
#include "tools/mkdata/pages.h"
#include "tools/mkdata/paint.h"

namespace mkdata {

namespace {

using namespace ink;

constexpr double Pi = 3.14159265358979;

// A round spinning saw blade: four teeth turned by the frame.
void sawBlade(int layer, int x, int y, int frame) {
    disc(layer, x + 8, y + 8, 6, Grey1 + 4);
    for (int k = 0; k < 4; ++k) {
        // The teeth stand 90 degrees apart and each frame adds 22.5, so four frames cover exactly
        // one gap and frame 3 runs on into frame 0 without a jump.
        const double a = (k * 90 + frame * 22.5) * Pi / 180;
        const int tx = x + 8 + static_cast<int>(std::lround(7 * std::cos(a)));
        const int ty = y + 8 + static_cast<int>(std::lround(7 * std::sin(a)));
        disc(layer, tx, ty, 1, Silver);
    }
    disc(layer, x + 8, y + 8, 2, Grey1 + 1);
}

// Both wheels carry one bright pixel that circles the hub, an eighth of a turn per frame. Rounding
// puts it at offset (2, 0) in frame 0 and (1, 1) in frame 1. It is the only thing that differs
// between the frames.
void cart(int layer, int x, int y, int frame) {
    fill(layer, x + 2, y + 3, 28, 8, Brick);
    fill(layer, x + 2, y + 3, 28, 2, BrickLight);
    for (int w = 0; w < 2; ++w) {
        const int cx = x + 8 + 16 * w;
        disc(layer, cx, y + 12, 3, Grey1 + 2);
        const double a = frame * Pi / 4;
        kit::setByte(layer, cx + static_cast<int>(std::lround(2 * std::cos(a))),
                     y + 12 + static_cast<int>(std::lround(2 * std::sin(a))), Snow);
    }
}

// A bat (kind 0) or a drone (kind 1), wings in four positions.
void flyer(int layer, int x, int y, int kind, int frame) {
    // Frame 3 reuses the level position, which makes the cycle up, level, down, level instead of
    // jumping from down to up.
    const int wing = frame == 3 ? 1 : frame; // 0 up, 1 level, 2 down
    const int body = kind ? Grey1 + 4 : Plum;
    disc(layer, x + 8, y + 8, 3, body);
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 1; k <= 6; ++k) {
            // The product is formed before the division, and the division truncates towards zero.
            // With the wings up, k = 1 therefore stays at y + 8 and k = 6 reaches y + 5; with the
            // wings down the tip lies at y + 11.
            const int wy = y + 8 + (wing - 1) * k / 2;
            kit::setByte(layer, x + 8 + side * (2 + k), wy, kind ? SkyLight : Pink);
            kit::setByte(layer, x + 8 + side * (2 + k), wy + 1, kind ? Sky : Plum);
        }
    }
    kit::setByte(layer, x + 7, y + 7, kind ? Signal : Brick);
    kit::setByte(layer, x + 9, y + 7, kind ? Signal : Brick);
}

// Four walkers with two steps each, facing right (75..78) and left (79..82).
void walker(int layer, int x, int y, int kind, int step, bool left) {
    // One row per kind, base colour and highlight, so kind must be 0 to 3.
    const int colours[4][2] = {
        {Leaf, LeafLight}, {Plum, Pink}, {Brick, BrickLight}, {Wood, WoodLight}};
    disc(layer, x + 8, y + 9, 5, colours[kind][0]);
    disc(layer, x + 7, y + 7, 2, colours[kind][1]);
    fill(layer, x + 3, y + 9, 11, 5, colours[kind][0]);
    // The eye is the only part that shows the direction; body, highlight and legs are the same for
    // both.
    const int eye = left ? x + 4 : x + 11;
    kit::setByte(layer, eye, y + 8, Pure);
    kit::setByte(layer, eye, y + 9, Black);
    for (int leg = 0; leg < 3; ++leg) {
        // Neighbouring legs lean opposite ways and the other step swaps them: the feet are at x +
        // 3, 9 and 11 in step 0 and at x + 5, 7 and 13 in step 1.
        const int lx = x + 4 + 4 * leg + ((leg + step) % 2 ? 1 : -1);
        fill(layer, lx, y + 14, 1, 2, Outline);
    }
}

// Bird (83) and fish (84), eight frames.
void birdOrFish(int layer, int x, int y, int kind, int frame) {
    // Eight steps of 45 degrees make one full sine period, so frame 7 leads back into frame 0.
    const double phase = std::sin(frame * Pi / 4);
    if (kind == 0) {
        fill(layer, x + 5, y + 7, 7, 3, Sky);
        kit::setByte(layer, x + 12, y + 7, Lamp);
        // Rounds to 0, 3, 4, 3, 0, -3, -4, -3 over the frames. It is subtracted from y, so a
        // positive value lifts the wing tips while the roots stay at y + 7.
        const int wing = static_cast<int>(std::lround(phase * 4));
        kit::line(layer, x + 8, y + 7, x + 4, y + 7 - wing, SkyLight);
        kit::line(layer, x + 9, y + 7, x + 5, y + 7 - wing, SkyLight);
    } else {
        // Rounds to 0, 1, 2, 1, 0, -1, -2, -1. Both tail tips get the same shift, which keeps them
        // four rows apart while the tail swings.
        const int tail = static_cast<int>(std::lround(phase * 2));
        kit::ellipse(layer, x + 8, y + 8, 5, 3, Tangerine);
        fill(layer, x + 4, y + 7, 9, 3, Tangerine);
        kit::line(layer, x + 3, y + 8, x + 1, y + 6 + tail, Lamp);
        kit::line(layer, x + 3, y + 8, x + 1, y + 10 + tail, Lamp);
        kit::setByte(layer, x + 11, y + 7, Black);
    }
}

// The rays are a quarter turn apart and move an eighth per frame, so two pictures alternate: the
// small disc with upright rays in frames 0 and 2, the larger one with diagonal rays in frames 1
// and 3.
void spark(int layer, int x, int y, int frame) {
    const int radius = 2 + frame % 2;
    disc(layer, x + 8, y + 8, radius + 1, Tangerine);
    disc(layer, x + 8, y + 8, radius - 1, Lamp);
    const double a = frame * Pi / 4;
    for (int k = 0; k < 4; ++k) {
        const double b = a + k * Pi / 2;
        kit::setByte(layer, x + 8 + static_cast<int>(std::lround(6 * std::cos(b))),
                     y + 8 + static_cast<int>(std::lround(6 * std::sin(b))), Lamp);
    }
}

// The shapes set only their own pixels and never erase a cell first, so the layer has to be
// cleared before this runs. The saw blade and the cart stack their frames downwards; flyers and
// sparks lay them out to the right.
void drawObjects(int layer) {
    for (int f = 0; f < 4; ++f) {
        sawBlade(layer, Spinner.x, Spinner.y + 16 * f, f);
        cart(layer, Cart.x, Cart.y + 16 * f, f);
        flyer(layer, Flyers.x + 16 * f, Flyers.y, 0, f);
        flyer(layer, Flyers.x + 16 * f, Flyers.y + 16, 1, f);
        spark(layer, Sparks.x + 16 * f, Sparks.y, f);
    }
    // Each kind has one row of four cells: two steps facing right, then the same two facing left.
    for (int n = 0; n < 4; ++n) {
        for (int step = 0; step < 2; ++step) {
            walker(layer, Walkers.x + 16 * step, Walkers.y + 16 * n, n, step, false);
            walker(layer, Walkers.x + 32 + 16 * step, Walkers.y + 16 * n, n, step, true);
        }
    }
    for (int f = 0; f < 8; ++f) {
        birdOrFish(layer, Birds.x + 16 * f, Birds.y, 0, f);
        birdOrFish(layer, Birds.x + 16 * f, Birds.y + 16, 1, f);
    }
    // 89: a switch light, off and on.
    for (int f = 0; f < 2; ++f) {
        fill(layer, Blinker.x + 16 * f + 5, Blinker.y + 9, 6, 6, Grey1 + 2);
        disc(layer, Blinker.x + 16 * f + 8, Blinker.y + 6, 3, f ? Signal : Rust);
    }
    // 90: an orb growing and shrinking.
    for (int f = 0; f < 4; ++f) {
        // The outer radius runs 3, 4, 5, 6; the inner one runs 1, 1, 2, 2, as f / 2 drops the
        // remainder.
        disc(layer, Pulser.x + 16 * f + 8, Pulser.y + 8, 3 + f, Teal);
        disc(layer, Pulser.x + 16 * f + 8, Pulser.y + 8, 1 + f / 2, TealLight);
    }
    // 91: a coil, four compressions in two colours, on its base.
    for (int row = 0; row < 2; ++row) {
        for (int f = 0; f < 4; ++f) {
            const int x = Spring.x + 16 * f;
            const int y = Spring.y + 16 * row;
            const int gap = 3 - f / 2;
            for (int k = 0; k < 4; ++k)
                fill(layer, x + 3, y + 15 - k * gap - 1, 10, 1, row ? Brass : Silver);
            // The plate rides on the windings, whose lowest stays at y + 14. A gap of 3 puts the
            // plate at y + 1, a gap of 2 at y + 5.
            fill(layer, x + 2, y + 15 - 4 * gap - 2, 12, 2, row ? BrassLight : Snow);
        }
    }
    fill(layer, SpringBase.x + 1, SpringBase.y + 12, 14, 4, Grey1 + 2);
    fill(layer, SpringBase.x + 1, SpringBase.y + 12, 14, 1, Grey1 + 4);
    // 92: a wheel with turning spokes.
    for (int f = 0; f < 4; ++f) {
        const int cx = Wheel.x + 16 * f + 8;
        const int cy = Wheel.y + 8;
        ring(layer, cx, cy, 6, Wood);
        const double a = f * Pi / 8;
        for (int k = 0; k < 4; ++k) {
            const double b = a + k * Pi / 4;
            kit::line(layer, cx - static_cast<int>(std::lround(5 * std::cos(b))),
                      cy - static_cast<int>(std::lround(5 * std::sin(b))),
                      cx + static_cast<int>(std::lround(5 * std::cos(b))),
                      cy + static_cast<int>(std::lround(5 * std::sin(b))), WoodLight);
        }
    }
    // 93, 94: a bouncing ball squashing on landing.
    for (int f = 0; f < 4; ++f) {
        // The frames squash by 2, 1, 0, 1, which makes the ball 7 by 3, 6 by 4, 5 by 5 and 6 by 4.
        // Only the flattest one sits a pixel lower, because squash / 2 is 0 for the others.
        const int squash = f == 0 ? 2 : (f == 2 ? 0 : 1);
        kit::ellipse(layer, Bouncer.x + 16 * f + 8, Bouncer.y + 10 + squash / 2, 5 + squash,
                     5 - squash, Rust);
        disc(layer, Bouncer.x + 16 * f + 8, Bouncer.y + 10, 3 - squash, Tangerine);
    }
    // 95, 96: conveyor belts (96 above, running left; 95 below, running right).
    for (int belt = 0; belt < 2; ++belt) {
        for (int f = 0; f < 4; ++f) {
            const int x = Conveyors.x + 16 * f;
            const int y = Conveyors.y + 16 * belt;
            fill(layer, x, y + 6, 16, 8, Grey1 + 2);
            fill(layer, x, y + 6, 16, 1, Grey1 + 4);
            for (int k = 0; k < 16; k += 4) {
                // The marks are 4 pixels apart and move one per frame, so the four frames loop
                // without a jump. Adding 16 before subtracting f keeps the left operand of % from
                // going negative: k = 0 in frame 2 gives 14, not -2.
                const int offset = belt ? (k + f) % 16 : (k + 16 - f) % 16;
                fill(layer, x + offset, y + 9, 2, 2, Signal);
            }
        }
    }
    // 97: a drop, forming and falling.
    for (int f = 0; f < 2; ++f) {
        const int x = Dripper.x;
        const int y = Dripper.y + 16 * f;
        disc(layer, x + 8, y + 6 + 2 * f, 2 + f, Sky);
        fill(layer, x + 8, y + 2 + 2 * f, 1, 2, SkyLight);
    }
    // 98..113: the circling object's core (two frames) and its eight-frame blade.
    for (int f = 0; f < 2; ++f) {
        disc(layer, CirclerBase.x + 8, CirclerBase.y + 16 * f + 8, 5, f ? Pink : Plum);
        ring(layer, CirclerBase.x + 8, CirclerBase.y + 16 * f + 8, 6, Lilac);
    }
    for (int f = 0; f < 8; ++f) {
        const int cx = CirclerSpin.x + 16 * f + 8;
        const int cy = CirclerSpin.y + 8;
        // The line looks the same after half a turn, so eight steps of 22.5 degrees are enough for
        // a closed loop.
        const double a = f * Pi / 8;
        kit::line(layer, cx - static_cast<int>(std::lround(7 * std::cos(a))),
                  cy - static_cast<int>(std::lround(7 * std::sin(a))),
                  cx + static_cast<int>(std::lround(7 * std::cos(a))),
                  cy + static_cast<int>(std::lround(7 * std::sin(a))), Snow);
    }
    // 114..116: a spinning coin, a lantern and a crystal, four turns in four glows each.
    const int glows[3][4] = {{Brass, BrassLight, Lamp, BrassLight},
                             {Rust, Tangerine, Lamp, Tangerine},
                             {Sky, SkyLight, Ice, SkyLight}};
    // Each object takes a block 64 rows high: glows run downwards in steps of 16, turns run to the
    // right. The three share one shape and differ only in their colours.
    for (int n = 0; n < 3; ++n) {
        for (int g = 0; g < 4; ++g) {
            for (int f = 0; f < 4; ++f) {
                const int cx = Columns.x + 16 * f + 8;
                const int cy = Columns.y + 64 * n + 16 * g + 8;
                // Gives 7, 5, 1, 5 over the four turns. The added 1 keeps the edge-on view
                // visible, as a width of 0 would leave the inner bar empty. It also makes the
                // widths odd, so the bar is centred on cx.
                const int width =
                    static_cast<int>(std::lround(6 * std::fabs(std::cos(f * Pi / 4)))) + 1;
                kit::ellipse(layer, cx, cy, width, 6, glows[n][g]);
                // The inner bar takes the next glow of the row, and the last glow wraps round to
                // the first.
                fill(layer, cx - width / 2, cy - 4, width, 9, glows[n][(g + 1) % 4]);
            }
        }
    }
}

void drawBoxes(int layer) {
    // Radio boxes: empty and selected; check boxes: empty and ticked.
    for (int k = 0; k < 2; ++k) {
        const int x = RadioBoxes.x + 8 * k;
        pattern(layer, x, RadioBoxes.y,
                {" ###### ", "##....##", "#......#", "#......#", "#......#", "#......#", "##....##",
                 " ###### "},
                "#=23 .=1");
        if (k) fill(layer, x + 2, RadioBoxes.y + 2, 4, 4, Lamp);
        const int cx = CheckBoxes.x + 8 * k;
        fill(layer, cx, CheckBoxes.y, 8, 8, Highlight);
        fill(layer, cx + 1, CheckBoxes.y + 1, 6, 6, Panel);
        if (k) {
            // The blanks in the tick are not in the key, so the box drawn just before shows
            // through them.
            pattern(layer, cx, CheckBoxes.y,
                    {"", "      *", "     **", "*   ** ", "** **  ", " ***   ", "  *    "}, "*=58");
        }
    }
}

} // namespace

// The layer must not be ScratchLayer, which is cleared further down and would take the finished
// page with it. Whatever ScratchLayer held before is lost.
void paintPageD(int layer) {
    kit::clearLayer(layer);
    drawTextButton(layer, UndoButton.x, UndoButton.y, "UNDO", false);
    drawTextButton(layer, UndoButtonPressed.x, UndoButtonPressed.y, "UNDO", true);
    drawIconButton(layer, LineTool.x, LineTool.y, Icon::Line, false);
    drawIconButton(layer, LineToolPressed.x, LineToolPressed.y, Icon::Line, true);
    drawIconButton(layer, SprayTool.x, SprayTool.y, Icon::Spray, false);
    drawIconButton(layer, SprayToolPressed.x, SprayToolPressed.y, Icon::Spray, true);
    drawIconButton(layer, PaintTool.x, PaintTool.y, Icon::Paint, false);
    drawIconButton(layer, PaintToolPressed.x, PaintToolPressed.y, Icon::Paint, true);
    drawBoxes(layer);
    drawObjects(layer);

    // The demo screen's figure, drawn whole on a scratch layer and cut into its six 32 x 32
    // blocks: the left column goes to x 80/192/192, the right one to 112/224/224.
    kit::clearLayer(ScratchLayer);
    drawHeroineFigure(ScratchLayer, 0, 0);
    // Listed column by column, top to bottom: k / 3 is the source column and k % 3 the source row.
    // For example, k = 4 is the block at (32, 32) of the figure and goes to (224, 128).
    const Point blocks[6] = {{80, 128}, {192, 128}, {192, 160}, {112, 128}, {224, 128}, {224, 160}};
    for (int k = 0; k < 6; ++k) {
        // The copy is opaque, so the empty pixels around the figure also replace what the page
        // already has in these six blocks.
        copyRect(ScratchLayer, 32 * (k / 3), 32 * (k % 3), 32, 32, layer, blocks[k].x, blocks[k].y);
    }
    kit::clearLayer(ScratchLayer);
}

} // namespace mkdata

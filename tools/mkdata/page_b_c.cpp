// Interface pages B (the heroine's walking frames) and C (crates, plants, the orbiting balls,
// the robot and the flame).
#include <cstdlib>

#include "kit/kit.h"
#include "tools/mkdata/interface_palette.h"
#include "tools/mkdata/pages.h"
#include "tools/mkdata/paint.h"

namespace mkdata {

namespace {

using namespace ink;

// Here (x, y) is the corner of a 32 x 32 cell. Kinds 0..2 have their own case and the rest become
// the chest; a frame other than 0 counts as the second picture.
void drawCrate(int layer, int x, int y, int kind, int frame) {
    switch (kind) {
    case 0: // wooden crate, cracked in frame 1
        bevel(layer, x + 1, y + 1, 30, 30, Wood, WoodLight, Umber);
        outline(layer, x + 4, y + 4, 24, 24, Umber);
        // The braces run from corner to corner of the inner frame, which spans 4..27, and are
        // drawn after it so that they cover its corners.
        kit::line(layer, x + 4, y + 4, x + 27, y + 27, WoodLight);
        kit::line(layer, x + 27, y + 4, x + 4, y + 27, WoodLight);
        if (frame) kit::line(layer, x + 8, y + 1, x + 14, y + 12, Black);
        break;
    case 1: // boulder, its shading turned in frame 1
        disc(layer, x + 16, y + 17, 14, Grey1 + 3);
        // The light spot moves from left to right while the dark one goes the other way, so the
        // boulder seems to roll although its outline stays put.
        disc(layer, x + (frame ? 20 : 12), y + 12, 6, Grey1 + 5);
        disc(layer, x + (frame ? 10 : 21), y + 22, 3, Grey1 + 2);
        break;
    case 2: // generator, its lamps blinking
        bevel(layer, x + 2, y + 4, 28, 27, Grey1 + 2, Grey1 + 4, Grey1);
        fill(layer, x + 6, y + 8, 20, 10, Black);
        for (int i = 0; i < 4; ++i) {
            // Neighbouring lamps differ and the frame swaps them: 0 and 2 are bright in frame 0, 1
            // and 3 in frame 1.
            fill(layer, x + 7 + 5 * i, y + 22, 3, 3, (i + frame) % 2 ? Leaf : LeafLight);
        }
        kit::line(layer, x + 7, y + 13, x + 25, y + 13, frame ? Mint : Teal);
        break;
    default: // treasure chest, open in frame 1
        fill(layer, x + 3, y + 14, 26, 16, Wood);
        outline(layer, x + 3, y + 14, 26, 16, Umber);
        fill(layer, x + 3, y + 20, 26, 2, Brass);
        if (frame) {
            // The inside ends at row 13, right above the chest's body, as the closed lid does, so
            // the body is the same in both frames. The lock comes last to lie over the brass band.
            fill(layer, x + 3, y + 6, 26, 8, Umber);
            fill(layer, x + 6, y + 11, 20, 3, BrassLight);
            disc(layer, x + 12, y + 11, 2, Lamp);
            disc(layer, x + 20, y + 11, 2, Lamp);
        } else {
            fill(layer, x + 3, y + 8, 26, 6, WoodLight);
            outline(layer, x + 3, y + 8, 26, 6, Umber);
        }
        fill(layer, x + 14, y + 18, 4, 5, BrassLight);
        break;
    }
}

void drawPlant(int layer, int x, int y, int kind) {
    switch (kind) {
    case 0: // red mushroom
        disc(layer, x + 8, y + 7, 6, Brick);
        // Blacks out the lower part of the disc, leaving rows 1..7 as the cap. The stem must
        // follow, since it stands in the blacked-out area.
        fill(layer, x + 1, y + 8, 15, 8, Black);
        fill(layer, x + 6, y + 8, 4, 7, Snow);
        kit::setByte(layer, x + 6, y + 4, Snow);
        kit::setByte(layer, x + 10, y + 3, Snow);
        break;
    case 1: // flower
        fill(layer, x + 7, y + 7, 2, 9, Leaf);
        // The first pair names its type so that the type of the list can be deduced; the other
        // entries could not supply it. The petals leave the centre pixel free for the dot drawn
        // after them.
        for (const auto& [dx, dy] : {std::pair{-2, 0}, {2, 0}, {0, -2}, {0, 2}})
            disc(layer, x + 8 + dx, y + 5 + dy, 1, Pink);
        kit::setByte(layer, x + 8, y + 5, Lamp);
        break;
    case 2: // bush
        disc(layer, x + 5, y + 11, 4, Leaf);
        disc(layer, x + 11, y + 11, 4, Leaf);
        disc(layer, x + 8, y + 8, 4, LeafLight);
        break;
    case 3: // crystal
        kit::line(layer, x + 8, y + 1, x + 3, y + 15, SkyLight);
        kit::line(layer, x + 8, y + 1, x + 13, y + 15, Sky);
        // The body widens by a pixel on both sides every three rows, from 1 wide at row 2 to 9
        // wide at row 14. Rows 4, 8 and 12 are lighter, as facets.
        for (int r = 2; r < 15; ++r)
            fill(layer, x + 8 - r / 3, y + r, 2 * (r / 3) + 1, 1, r % 4 ? Sky : SkyLight);
        break;
    default: // torch
        fill(layer, x + 7, y + 6, 3, 10, Wood);
        disc(layer, x + 8, y + 4, 3, Tangerine);
        disc(layer, x + 8, y + 4, 1, Lamp);
        break;
    }
}

void drawRobot(int layer) {
    // Whole robot, 16 x 32.
    const int x = RobotWhole.x;
    // The whole figure and the separate parts are drawn independently, so a change of colour or
    // leg position here has to be repeated in the parts below to keep them matching.
    const int y = RobotWhole.y;
    bevel(layer, x + 3, y + 1, 10, 9, Grey1 + 4, Silver, Grey1 + 2);
    fill(layer, x + 5, y + 4, 6, 2, Brick);
    fill(layer, x + 2, y + 11, 12, 11, Grey1 + 3);
    fill(layer, x + 5, y + 14, 6, 4, Teal);
    fill(layer, x + 3, y + 23, 4, 8, Grey1 + 2);
    fill(layer, x + 9, y + 23, 4, 8, Grey1 + 2);
    // The parts it is built of while it waves.
    for (const ArtRect* head : {&RobotHead, &RobotHeadBlink}) {
        bevel(layer, head->x + 3, head->y + 4, 10, 10, Grey1 + 4, Silver, Grey1 + 2);
        // Comparing addresses picks the eye colour, the one thing in which the two heads differ.
        fill(layer, head->x + 5, head->y + 7, 6, 2, head == &RobotHead ? Brick : BrickLight);
        fill(layer, head->x + 7, head->y + 1, 2, 3, Grey1 + 3);
        kit::setByte(layer, head->x + 7, head->y, Signal);
    }
    fill(layer, RobotBody.x + 2, RobotBody.y, 12, 8, Grey1 + 3);
    fill(layer, RobotBody.x + 5, RobotBody.y + 2, 6, 4, Teal);
    fill(layer, RobotFeet.x + 3, RobotFeet.y, 4, 7, Grey1 + 2);
    fill(layer, RobotFeet.x + 9, RobotFeet.y, 4, 7, Grey1 + 2);
    for (const ArtRect* arm : {&RobotArmLeft, &RobotArmRight}) {
        fill(layer, arm->x + 2, arm->y + 2, 3, 22, Grey1 + 4);
        disc(layer, arm->x + 3, arm->y + 2, 2, Silver);
    }
}

void drawFlames(int layer) {
    for (int f = 0; f < 4; ++f) {
        const int x = Flames.x + 16 * f;
        const int y = Flames.y;
        // Over the four frames the tip goes centre, right, centre, left. The shift applies to the
        // upper seven rows, so the base stands still.
        const int sway = (f == 1) ? 1 : (f == 3 ? -1 : 0);
        for (int r = 0; r < 14; ++r) {
            // Half the width of the row, in three stretches: 0, 0, 1, 1 at the tip, then 3, 3, 3,
            // 4, 4, 4, then 5, 5, 4, 4 at the base. The widest row is 11 pixels, columns 3..13 of
            // the 16.
            const int half = r < 4 ? r / 2 : (r < 10 ? 3 + (r - 4) / 3 : 5 - (r - 10) / 2);
            const int cx = x + 8 + (r < 7 ? sway : 0);
            fill(layer, cx - half, y + 2 + r, 2 * half + 1, 1,
                 r < 5 ? Lamp : (r < 10 ? Tangerine : Brick));
        }
        // The hot core is drawn last, over the rows, and pulses between radius 1 and 2.
        disc(layer, x + 8, y + 11, 1 + f % 2, Pure);
    }
}

} // namespace

void paintPageB(int layer) {
    kit::clearLayer(layer);
    // The four frames have rectangles of their own, so the number passed must match the
    // rectangle's.
    drawHeroineFrame(layer, HeroineFrame0.x, HeroineFrame0.y, 0);
    drawHeroineFrame(layer, HeroineFrame1.x, HeroineFrame1.y, 1);
    drawHeroineFrame(layer, HeroineFrame2.x, HeroineFrame2.y, 2);
    drawHeroineFrame(layer, HeroineFrame3.x, HeroineFrame3.y, 3);
}

void paintPageC(int layer) {
    kit::clearLayer(layer);
    for (int n = 0; n < 4; ++n) {
        for (int frame = 0; frame < 2; ++frame)
            drawCrate(layer, BigCrates.x + 32 * n, BigCrates.y + 32 * frame, n, frame);
    }
    for (int n = 0; n < 5; ++n) drawPlant(layer, Mushrooms.x + 16 * n, Mushrooms.y, n);
    for (int frame = 0; frame < 2; ++frame) {
        // Radius 3 around pixel 3 fills columns 0..6 of an 8-pixel cell, leaving a free column
        // before the second frame.
        disc(layer, OrbitBall.x + 8 * frame + 3, OrbitBall.y + 3, 3, frame ? SkyLight : Sky);
        kit::setByte(layer, OrbitBall.x + 8 * frame + 2, OrbitBall.y + 2, Pure);
    }
    disc(layer, OrbitCore.x + 8, OrbitCore.y + 8, 6, Plum);
    disc(layer, OrbitCore.x + 8, OrbitCore.y + 8, 3, Pink);
    drawRobot(layer);
    drawFlames(layer);
}

} // namespace mkdata

// Mira, the heroine: drawn from one set of proportions, as the small walking frames of the
// preview and as the large figure of the demo screen (two pixels per design unit).
#include <vector>

#include "kit/kit.h"
#include "tools/mkdata/interface_palette.h"
#include "tools/mkdata/pages.h"
#include "tools/mkdata/paint.h"

namespace mkdata {

namespace {

using namespace ink;

// Rows in design units from the top of the figure; legBottom is the first row below the boots.
// Columns are fixed in drawBody, so the two figures differ in height but not in build.
struct Body {
    int headY, headRadius, torsoTop, torsoBottom, legBottom;
};

// Turns design units into layer pixels. The origin (x, y) is already in pixels and is not scaled.
struct Pen {
    int layer, x, y, scale;
    void box(int bx, int by, int width, int height, int colour) const {
        fill(layer, x + bx * scale, y + by * scale, width * scale, height * scale, colour);
    }
    void dot(int bx, int by, int colour) const { box(bx, by, 1, 1, colour); }
    void round(int cx, int cy, int radius, int colour) const {
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                // The added radius rounds the disc off: with radius 4 the limit is 20, so (4, 2)
                // is inside, where a limit of 16 would leave a lone pixel at each tip.
                if (dx * dx + dy * dy <= radius * radius + radius) dot(cx + dx, cy + dy, colour);
            }
        }
    }
};

// Frame 0..3 swings the legs and arms further each step.
void drawBody(const Pen& pen, const Body& b, int frame, bool gear) {
    // Expected in 0..3, as the terms with 3 - stride below assume. Parts are painted back to
    // front, so the order of the boxes decides what covers what.
    const int stride = frame;
    // Ponytail behind, then the head.
    pen.box(10 - stride / 2, b.headY - 1, 3, b.headRadius + 3, HairDark);
    pen.round(16, b.headY, b.headRadius, Hair);
    pen.box(13, b.headY - 1, 7, b.headRadius + 2, Skin);
    pen.box(13, b.headY - b.headRadius + 1, 7, 2, HairLight);
    pen.box(19, b.headY, 1, b.headRadius + 1, SkinShade);
    pen.dot(15, b.headY + 1, Eye);
    pen.dot(18, b.headY + 1, Eye);
    pen.dot(17, b.headY + b.headRadius - 1, Lips);
    if (gear) pen.box(14, b.headY, 7, 2, Teal); // the visor
    pen.box(15, b.headY + b.headRadius + 1, 3, b.torsoTop - b.headY - b.headRadius - 1, SkinShade);

    // Torso in the four suit colours, belt at the bottom.
    const int torso = b.torsoBottom - b.torsoTop;
    pen.box(11, b.torsoTop, 11, torso, Suit2);
    pen.box(12, b.torsoTop + 1, 3, torso - 2, Suit3);
    pen.box(20, b.torsoTop, 2, torso, Suit1);
    pen.box(11, b.torsoTop, 11, 1, Suit4);
    pen.box(11, b.torsoBottom - 1, 11, 1, Gold);
    pen.dot(16, b.torsoBottom - 1, GoldDark);

    // Arms swing opposite to the legs.
    const int armLength = torso - 1;
    // This arm's top drops by stride / 2 and its length shrinks by as much, so the hand stays put.
    // The other arm keeps its top, and its hand sits one row higher in frames 0 and 1.
    pen.box(9, b.torsoTop + 1 + stride / 2, 2, armLength - stride / 2, Suit3);
    pen.box(9, b.torsoTop + armLength, 2, 2, Skin);
    pen.box(22, b.torsoTop + 1, 2, armLength - (3 - stride) / 2, Suit1);
    pen.box(22, b.torsoTop + armLength - (3 - stride) / 2, 2, 2, Skin);
    if (gear) {
        // In frame 1, which the large figure uses, the hand lies in these same two rows, so the
        // blaster covers it.
        pen.box(22, b.torsoTop + armLength - 1, 5, 2, Metal); // blaster
        pen.dot(26, b.torsoTop + armLength - 1, MetalLight);
        pen.box(2, b.torsoTop + 1, 4, torso, Metal); // jetpack
        pen.box(3, b.torsoTop + 2, 2, torso - 2, MetalLight);
        pen.box(2, b.torsoBottom, 4, 2, Tangerine);
    }

    // Legs: apart by the stride, boots at the bottom.
    const int legTop = b.torsoBottom;
    const int legs = b.legBottom - legTop;
    // Boots take about a quarter of the leg: 10 / 4 + 1 = 3 rows in the small frame, 15 / 4 + 1 =
    // 4 in the large figure.
    const int bootHeight = legs / 4 + 1;
    // The gap between the legs grows from 1 column in frame 0 to 7 in frame 3.
    pen.box(12 - stride, legTop, 4, legs - bootHeight, Suit2);
    pen.box(17 + stride, legTop, 4, legs - bootHeight, Suit1);
    pen.box(11 - stride, b.legBottom - bootHeight, 5, bootHeight, Boot);
    pen.box(17 + stride, b.legBottom - bootHeight, 5, bootHeight, BootDark);
}

} // namespace

// Colours each empty pixel (0) that has ink directly beside, above or below it; diagonals don't
// count. Pixels already in the outline colour are not ink, so a second run adds nothing.
void outlineInk(int layer, int x, int y, int width, int height, int colour) {
    std::vector<bool> edge(static_cast<size_t>(width * height));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (kit::getByte(layer, x + column, y + row) != 0) continue;
            bool touches = false;
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int cx = column + dx;
                const int cy = row + dy;
                // Neighbours outside the rectangle are ignored, so ink beyond it has no effect.
                if (cx < 0 || cy < 0 || cx >= width || cy >= height) continue;
                const int pixel = kit::getByte(layer, x + cx, y + cy);
                touches = touches || (pixel != 0 && pixel != colour);
            }
            edge[static_cast<size_t>(row * width + column)] = touches;
        }
    }
    // Painting waits until every pixel has been judged against the untouched picture.
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (edge[static_cast<size_t>(row * width + column)])
                kit::setByte(layer, x + column, y + row, colour);
        }
    }
}

// The 32 x 32 area should be colour 0 beforehand, since anything else there is outlined as ink.
// The boots end at row 30, which leaves row 31 for the outline.
void drawHeroineFrame(int layer, int x, int y, int frame) {
    drawBody({layer, x, y, 1}, {6, 4, 12, 21, 31}, frame, false);
    outlineInk(layer, x, y, 32, 32, Outline);
}

// At two pixels per unit the body ends at row 93 of 96. The outline works in layer pixels, so it
// stays one pixel thick.
void drawHeroineFigure(int layer, int x, int y) {
    drawBody({layer, x, y, 2}, {11, 6, 20, 32, 47}, 1, true);
    outlineInk(layer, x, y, 64, 96, Outline);
}

} // namespace mkdata

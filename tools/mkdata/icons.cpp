/*
 * Paints 16 x 16 icon buttons, 32 x 8 text buttons and 8 x 8 arrow buttons onto a layer, each in a
 * raised and a pressed look. An icon button is built in order: the frame, then the face inside it,
 * then the symbol, each over the one before. Frame and icon both take their face colour from
 * buttonFace, so they match only when given the same pressed flag. Pressing swaps the two edge
 * colours and moves the content one pixel right and down. Nothing is kept between calls; the layer
 * holds the whole result.
 */
#include "tools/mkdata/icons.h"

#include "kit/kit.h"
#include "tools/mkdata/interface_palette.h"
#include "tools/mkdata/paint.h"

namespace mkdata {

namespace {

using namespace ink;

void line(int layer, int x1, int y1, int x2, int y2, int colour) {
    kit::line(layer, x1, y1, x2, y2, colour);
}

// A small triangle pointing in a direction (0 left, 1 up, 2 right, 3 down), tip at (x, y).
void arrowHead(int layer, int x, int y, int direction, int size, int colour) {
    // Step k lies k pixels behind the tip and is 2k + 1 wide, so size 5 ends in a base of 9. Any
    // direction other than 0, 1 or 2 points down.
    for (int k = 0; k < size; ++k) {
        switch (direction) {
        case 0:
            fill(layer, x + k, y - k, 1, 2 * k + 1, colour);
            break;
        case 1:
            fill(layer, x - k, y + k, 2 * k + 1, 1, colour);
            break;
        case 2:
            fill(layer, x - k, y - k, 1, 2 * k + 1, colour);
            break;
        default:
            fill(layer, x - k, y - k, 2 * k + 1, 1, colour);
            break;
        }
    }
}

// The symbols, drawn in a 13 x 13 box at (x, y) over the face.
void symbol(int layer, int x, int y, Icon icon) {
    // Symbols paint only their own pixels and rely on the caller for a clean face. Within a case,
    // later shapes cover earlier ones, so the order of the calls matters.
    switch (icon) {
    case Icon::MasterSave: // a floppy disk
        fill(layer, x + 1, y + 1, 11, 11, Sky);
        fill(layer, x + 3, y + 1, 7, 4, Snow);
        fill(layer, x + 7, y + 2, 2, 2, Sky);
        fill(layer, x + 3, y + 7, 7, 5, Grey1 + 1);
        fill(layer, x + 4, y + 8, 5, 1, Text);
        fill(layer, x + 4, y + 10, 5, 1, Text);
        break;
    case Icon::Preview: // an eye
        kit::ellipse(layer, x + 6, y + 6, 5, 3, Text);
        disc(layer, x + 6, y + 6, 2, Sky);
        kit::setByte(layer, x + 6, y + 6, Black);
        kit::setByte(layer, x + 5, y + 5, Pure);
        break;
    case Icon::Objects: // a ball with a star
        disc(layer, x + 6, y + 6, 5, Tangerine);
        disc(layer, x + 5, y + 5, 2, Lamp);
        kit::setByte(layer, x + 4, y + 4, Pure);
        break;
    case Icon::Tiles: // a brick wall
        fill(layer, x + 1, y + 2, 11, 9, Brick);
        for (int r = 0; r < 3; ++r) {
            fill(layer, x + 1, y + 2 + 3 * r, 11, 1, BrickLight);
            // Odd courses shift their joints by half a brick: columns 1 and 7 in the first and
            // third course, 4 and 10 in the second.
            const int off = r % 2 ? 3 : 0;
            for (int c = off + 1; c < 12; c += 6) fill(layer, x + c, y + 2 + 3 * r, 1, 3, Umber);
        }
        break;
    case Icon::SecondLayer: // two sheets, one behind the other
        fill(layer, x + 4, y + 1, 8, 7, Sea);
        outline(layer, x + 4, y + 1, 8, 7, SkyLight);
        fill(layer, x + 1, y + 5, 8, 7, Leaf);
        outline(layer, x + 1, y + 5, 8, 7, LeafLight);
        break;
    case Icon::Background: // hills under a sky with the sun
        fill(layer, x + 1, y + 1, 11, 11, Sky);
        disc(layer, x + 9, y + 3, 1, Lamp);
        for (int c = 0; c < 11; ++c) {
            // The hill peaks in the middle: the top is row 6 at c = 5 and row 8 at both ends. The
            // height of 12 - top makes every column end on row 11.
            const int top = 6 + (c < 6 ? 5 - c : c - 5) / 2;
            fill(layer, x + 1 + c, y + top, 1, 12 - top, Leaf);
        }
        fill(layer, x + 1, y + 10, 11, 2, LeafLight);
        break;
    case Icon::Music: // a pair of quavers
        fill(layer, x + 3, y + 2, 1, 8, Text);
        fill(layer, x + 9, y + 1, 1, 8, Text);
        // Two parallel lines one row apart make the sloping beam two pixels thick.
        line(layer, x + 3, y + 2, x + 9, y + 1, Text);
        line(layer, x + 3, y + 3, x + 9, y + 2, Text);
        disc(layer, x + 2, y + 10, 1, Text);
        disc(layer, x + 8, y + 9, 1, Text);
        break;
    case Icon::PictureEditor: // a brush
        line(layer, x + 11, y + 1, x + 5, y + 7, WoodLight);
        line(layer, x + 10, y + 1, x + 4, y + 7, Wood);
        fill(layer, x + 3, y + 7, 3, 2, Silver);
        fill(layer, x + 1, y + 9, 4, 3, Brick);
        kit::setByte(layer, x + 1, y + 11, BrickLight);
        break;
    case Icon::Palette: // four colour swatches
        fill(layer, x + 1, y + 1, 5, 5, Red);
        fill(layer, x + 7, y + 1, 5, 5, Green);
        fill(layer, x + 1, y + 7, 5, 5, Blue);
        fill(layer, x + 7, y + 7, 5, 5, Yellow);
        break;
    case Icon::Demo: // the heroine's head
        disc(layer, x + 6, y + 5, 4, Hair);
        fill(layer, x + 4, y + 4, 5, 5, Skin);
        kit::setByte(layer, x + 5, y + 6, Eye);
        kit::setByte(layer, x + 7, y + 6, Eye);
        fill(layer, x + 3, y + 10, 7, 3, Suit3);
        break;
    case Icon::Pen:
        line(layer, x + 11, y + 1, x + 3, y + 9, Lamp);
        line(layer, x + 11, y + 2, x + 4, y + 9, Brass);
        line(layer, x + 3, y + 9, x + 1, y + 11, Text);
        break;
    case Icon::Line:
        line(layer, x + 1, y + 11, x + 11, y + 1, Text);
        break;
    case Icon::Box:
        outline(layer, x + 1, y + 2, 11, 9, Text);
        break;
    case Icon::FilledBox:
        // The fill goes first and the outline over it is the same as for Box, so the two icons
        // share one shape. Circle and FilledCircle pair up the same way.
        fill(layer, x + 1, y + 2, 11, 9, Sky);
        outline(layer, x + 1, y + 2, 11, 9, Text);
        break;
    case Icon::Circle:
        kit::ellipse(layer, x + 6, y + 6, 5, 5, Text);
        break;
    case Icon::FilledCircle:
        disc(layer, x + 6, y + 6, 5, Sky);
        kit::ellipse(layer, x + 6, y + 6, 5, 5, Text);
        break;
    // The braces give noise a scope of its own; without them the later case labels would jump past
    // its initialisation, which C++ does not allow.
    case Icon::Spray: {
        fill(layer, x + 1, y + 5, 4, 7, Silver);
        fill(layer, x + 2, y + 3, 2, 2, Text);
        Noise noise{7};
        for (int i = 0; i < 14; ++i) {
            // Two draws may land on the same pixel, so fewer than 14 dots can show.
            kit::setByte(layer, x + 6 + noise.next(6), y + 1 + noise.next(7), Text);
        }
        break;
    }
    case Icon::Paint: // a tipped bucket
        fill(layer, x + 2, y + 3, 7, 7, Silver);
        fill(layer, x + 3, y + 4, 5, 5, Grey1 + 2);
        fill(layer, x + 9, y + 5, 2, 7, Sky);
        fill(layer, x + 7, y + 11, 5, 1, Sky);
        break;
    case Icon::SolidPaste: // a block pasted over a pattern, covering it
        // Stripes in columns 0, 3, 6, 9 and 12 stand for what lies beneath. The filled block hides
        // those it covers.
        for (int c = 0; c < 13; c += 3) fill(layer, x + c, y, 1, 13, Grey1 + 3);
        fill(layer, x + 3, y + 3, 8, 8, Tangerine);
        outline(layer, x + 3, y + 3, 8, 8, Text);
        break;
    case Icon::TransparentPaste: // the same block with holes
        for (int c = 0; c < 13; c += 3) fill(layer, x + c, y, 1, 13, Grey1 + 3);
        // Only the frame and a small disc are painted, with no fill, so the stripes inside the
        // block stay visible around the disc.
        outline(layer, x + 3, y + 3, 8, 8, Text);
        disc(layer, x + 7, y + 7, 2, Tangerine);
        break;
    case Icon::TileSet: // a sheet of tiles
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                // Tiles of 3 pixels at a step of 4 leave a one-pixel gap showing the face, and the
                // parity of r + c alternates the two colours like a chessboard.
                fill(layer, x + 1 + 4 * c, y + 1 + 4 * r, 3, 3, (r + c) % 2 ? Leaf : Brick);
            }
        }
        break;
    case Icon::ScrollRight:
        // The shaft covers columns 1 to 7 and the head runs from its tip at 11 back to 7, so they
        // overlap by one column and leave no gap. The other three scroll icons are built alike.
        fill(layer, x + 1, y + 5, 7, 3, Text);
        arrowHead(layer, x + 11, y + 6, 2, 5, Text);
        break;
    case Icon::ScrollDown:
        fill(layer, x + 5, y + 1, 3, 7, Text);
        arrowHead(layer, x + 6, y + 11, 3, 5, Text);
        break;
    case Icon::ScrollLeft:
        fill(layer, x + 5, y + 5, 7, 3, Text);
        arrowHead(layer, x + 1, y + 6, 0, 5, Text);
        break;
    case Icon::ScrollUp:
        fill(layer, x + 5, y + 5, 3, 7, Text);
        arrowHead(layer, x + 6, y + 1, 1, 5, Text);
        break;
    case Icon::Mirror: // left and right around a middle line
        // Heads of size 4 end at columns 4 and 8, which keeps one free column on each side of the
        // middle line at 6. Flip does the same with rows.
        fill(layer, x + 6, y + 1, 1, 11, Signal);
        arrowHead(layer, x + 1, y + 6, 0, 4, Text);
        arrowHead(layer, x + 11, y + 6, 2, 4, Text);
        break;
    case Icon::Flip:
        fill(layer, x + 1, y + 6, 11, 1, Signal);
        arrowHead(layer, x + 6, y + 1, 1, 4, Text);
        arrowHead(layer, x + 6, y + 11, 3, 4, Text);
        break;
    case Icon::Select: // a dashed rectangle
        // Odd columns along the top and bottom and even rows down the sides both include the four
        // corners, so the dashes meet there.
        for (int k = 1; k < 12; k += 2) {
            kit::setByte(layer, x + k, y + 2, Text);
            kit::setByte(layer, x + k, y + 10, Text);
        }
        for (int k = 2; k < 11; k += 2) {
            kit::setByte(layer, x + 1, y + k, Text);
            kit::setByte(layer, x + 11, y + k, Text);
        }
        break;
    }
}

} // namespace

int buttonFace(bool pressed) {
    return pressed ? FaceLight : Face;
}

// The face is filled first because the symbol leaves gaps, through which an earlier symbol would
// otherwise show.
void drawIcon(int layer, int x, int y, Icon icon, bool pressed) {
    fill(layer, x, y, IconSide, IconSide, buttonFace(pressed));
    symbol(layer, x, y, icon);
}

// Raised: light top row and left column, two dark rows and columns at the bottom right (the
// symbol covers (1, 1)..(13, 13)). Pressed: two dark rows and columns at the top left, light at
// the bottom right, the symbol at (2, 2)..(14, 14).
void drawButtonFrame(int layer, int x, int y, bool pressed) {
    // Here lit is the colour of the top and left edges and shade that of the bottom and right,
    // whichever is brighter. When pressed, lit is therefore Stripe, the dark one.
    const int lit = pressed ? Stripe : Highlight;
    const int shade = pressed ? Highlight : Stripe;
    fill(layer, x, y, 16, 16, buttonFace(pressed));
    if (pressed) {
        // In both branches the Highlight edge is drawn last, so it takes the top right and bottom
        // left corners, where the two colours meet.
        fill(layer, x, y, 16, 2, lit);
        fill(layer, x, y, 2, 16, lit);
        fill(layer, x, y + 15, 16, 1, shade);
        fill(layer, x + 15, y, 1, 16, shade);
    } else {
        fill(layer, x, y + 14, 16, 2, shade);
        fill(layer, x + 14, y, 2, 16, shade);
        fill(layer, x, y, 16, 1, lit);
        fill(layer, x, y, 1, 16, lit);
    }
}

void drawIconButton(int layer, int x, int y, Icon icon, bool pressed) {
    drawButtonFrame(layer, x, y, pressed);
    // The inset keeps the icon's face off the thicker edge: two rows at the top left when pressed,
    // two at the bottom right when raised.
    const int inset = pressed ? 2 : 1;
    drawIcon(layer, x + inset, y + inset, icon, pressed);
}

void drawTextButton(int layer, int x, int y, const char* text, bool pressed) {
    bevel(layer, x, y, 32, 8, buttonFace(pressed), pressed ? Stripe : Highlight,
          pressed ? Highlight : Stripe);
    const int shift = pressed ? 1 : 0;
    // Using 33 instead of 32 gives an odd spare pixel to the left: a text 21 wide leaves 6 columns
    // before it and 5 after. Nothing here shortens a text that is wider than the button.
    tinyText(layer, x + (33 - tinyTextWidth(text)) / 2 + shift, y + 1 + shift, text, Cream);
}

void drawArrowButton(int layer, int x, int y, int direction, bool pressed) {
    bevel(layer, x, y, 8, 8, buttonFace(pressed), pressed ? Stripe : Highlight,
          pressed ? Highlight : Stripe);
    const int s = pressed ? 1 : 0;
    // Tips in the order left, up, right, down, so direction must be 0..3. A head of size 3 then
    // fills columns and rows within 1..5, or 2..6 once shifted, and stays off the outermost pixels
    // of the button.
    const int tip[4][2] = {{2, 3}, {3, 2}, {5, 3}, {3, 5}};
    const int colour = pressed ? Tip : Cream;
    arrowHead(layer, x + tip[direction][0] + s, y + tip[direction][1] + s, direction, 3, colour);
}

} // namespace mkdata

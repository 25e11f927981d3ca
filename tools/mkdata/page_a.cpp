// Interface page A: pointer, overview icons, arrows, text buttons, toolbar, and the pictures of
// the gates, gems, pickups, tanks and item labels.
#include "kit/kit.h"
#include "tools/mkdata/icons.h"
#include "tools/mkdata/interface_palette.h"
#include "tools/mkdata/pages.h"
#include "tools/mkdata/paint.h"

namespace mkdata {

namespace {

using namespace ink;

// The first row starts at the rectangle's corner, so the tip of the arrow is the top left pixel.
// In the key, 24 and 14 are Outline and White of the interface palette.
void drawPointer(int layer) {
    pattern(layer, Pointer.x, Pointer.y,
            {"o", "oo", "o#o", "o##o", "o###o", "o####o", "o#####o", "o######o", "o#######o",
             "o########o", "o#####ooooo", "o##o##o", "o#o o##o", "oo  o##o", "o    o##o",
             "      oo"},
            "o=24 #=14");
}

// The overview icons 1..18: sea, deep sea, grass, forest, hills, peak, sand, roads, city,
// tower, cave, lava, bridge, house, castle, marsh and ice.
void drawOverviewIcon(int layer, int number, int x, int y) {
    // The seed depends on the icon number alone (icon 4 gets 124), so adding or reordering icons
    // leaves the speckles of the others as they were.
    Noise noise{static_cast<unsigned>(number * 31)};
    // Fills the whole 8 x 8 cell before it scatters the dots, so it has to run before a pattern or
    // road is laid on top. Dots may land on the same pixel, which makes count an upper limit.
    auto speckle = [&](int base, int dot, int count) {
        fill(layer, x, y, 8, 8, base);
        for (int i = 0; i < count; ++i)
            kit::setByte(layer, x + noise.next(8), y + noise.next(8), dot);
    };
    switch (number) {
    case 1:
        speckle(Sky, SkyLight, 5);
        break;
    case 2:
        speckle(Sea, Sky, 4);
        break;
    case 3:
        speckle(Leaf, LeafLight, 8);
        break;
    case 4:
        speckle(Leaf, LeafLight, 2);
        pattern(layer, x, y,
                {"  ##    ", " ####   ", "  ## ## ", "  | ####", "     ## ", "     |  "},
                "#=21 |=215");
        break;
    case 5:
        speckle(Leaf, LeafLight, 2);
        pattern(layer, x, y, {"        ", "   ##   ", "  ####  ", " ###### ", "########"}, "#=216");
        break;
    case 6:
        speckle(Leaf, LeafLight, 1);
        pattern(layer, x, y,
                {"   **   ", "  ****  ", "  #**#  ", " ###### ", "########", "########"},
                "#=196 *=222");
        break;
    case 7:
        speckle(BrassLight, Brass, 6);
        break;
    case 8:
        speckle(Leaf, LeafLight, 3);
        // The road takes rows 3 and 4 from edge to edge, so neighbouring road cells join up. The
        // upright road uses columns 3 and 4 in the same way, and the bridge deck lies on these
        // same rows to continue a road across water.
        fill(layer, x, y + 3, 8, 2, Ash);
        break;
    case 9:
        speckle(Leaf, LeafLight, 3);
        fill(layer, x + 3, y, 2, 8, Ash);
        break;
    case 10:
        fill(layer, x, y, 8, 8, Ash);
        pattern(layer, x, y, {"## ## ##", "#* #* ##", "        ", "## ## ##", "## #* #*"},
                "#=197 *=214");
        break;
    case 11:
        speckle(Leaf, LeafLight, 2);
        pattern(layer, x, y,
                {"   #    ", "  ###   ", "  #*#   ", "  ###   ", "  #*#   ", " ##### "},
                "#=198 *=214");
        break;
    case 12:
        speckle(Wood, Umber, 4);
        pattern(layer, x, y, {"", "  ####  ", " #    # ", " #    # "}, "#=215");
        // The opening fills columns 2..5 from row 2 to the bottom, exactly between the arch's side
        // pixels in columns 1 and 6.
        fill(layer, x + 2, y + 2, 4, 6, Black);
        break;
    case 13:
        speckle(Brick, Tangerine, 10);
        break;
    case 14:
        speckle(Sky, SkyLight, 3);
        fill(layer, x, y + 3, 8, 2, Wood);
        fill(layer, x, y + 2, 8, 1, WoodLight);
        break;
    case 15:
        speckle(Leaf, LeafLight, 2);
        pattern(layer, x, y, {"", "   ##   ", "  ####  ", " ###### ", "  #**#  ", "  #**#  "},
                "#=205 *=201");
        break;
    case 16:
        speckle(Leaf, LeafLight, 1);
        pattern(layer, x, y,
                {"# #  # #", "###  ###", "########", "## ## ##", "##    ##", "## ## ##"}, "#=197");
        break;
    case 17:
        speckle(DarkGreen, Teal, 9);
        break;
    // Takes number 18, the ice, and would also take a number outside 1..18.
    default:
        speckle(SkyLight, Snow, 6);
        break;
    }
}

void drawOverviewIcons(int layer) {
    // Icon numbers start at 1 but the position table starts at 0, hence the i - 1.
    for (int i = 1; i <= 18; ++i)
        drawOverviewIcon(layer, i, SmallIconAt[i - 1].x, SmallIconAt[i - 1].y);
}

void drawWorldBackdrop(int layer) {
    fill(layer, WorldBackdrop, Sea);
    for (int r = 0; r < 16; r += 4) {
        for (int c = 0; c < 16; ++c) {
            // The wave steps down one pixel for four columns out of eight, and adding r shifts the
            // next line by half a period. With r = 0 columns 0..3 are drawn on row 1 and 4..7 on
            // row 2; with r = 4 columns 0..3 are on row 6 and 4..7 on row 5. The pattern repeats
            // every 8 pixels both ways, so 16 x 16 copies join without a seam.
            const int wave = (c + r) % 8 < 4 ? 0 : 1;
            kit::setByte(layer, WorldBackdrop.x + c, WorldBackdrop.y + r + 1 + wave, Sky);
        }
    }
}

// A door panel of a gate in one of three states (red shut, amber, green open), as the varying
// part; the posts are the fixed parts.
void doorPanel(int layer, int x, int y, int width, int height, int state) {
    // One row per state, the panel colour first and its bars second. The state indexes this table
    // unchecked and must be 0..2.
    const int colours[3][2] = {{Brick, BrickLight}, {Rust, Tangerine}, {Leaf, LeafLight}};
    fill(layer, x, y, width, height, colours[state][0]);
    outline(layer, x, y, width, height, Grey1 + 1);
    // The bars run across the longer side, so one routine serves both door directions. A panel 32
    // high gets seven, at rows 3, 7 and so on to 27. Each is inset by 2, which keeps a pixel of
    // panel colour between it and the border.
    if (width < height) {
        for (int k = 3; k < height - 2; k += 4)
            fill(layer, x + 2, y + k, width - 4, 1, colours[state][1]);
    } else {
        for (int k = 3; k < width - 2; k += 4)
            fill(layer, x + k, y + 2, 1, height - 4, colours[state][1]);
    }
}

void post(int layer, int x, int y, int width, int height) {
    fill(layer, x, y, width, height, Grey1 + 3);
    outline(layer, x, y, width, height, Grey1 + 1);
    if (width < height) {
        // Rivets sit on the middle line every 10 pixels: 2, 12 and 22 on a post 32 long. The
        // highlight runs just inside the outline, clear of them on a post 8 wide.
        for (int k = 2; k < height; k += 10) kit::setByte(layer, x + width / 2, y + k, Snow);
        fill(layer, x + 1, y + 1, 1, height - 2, Silver);
    } else {
        for (int k = 2; k < width; k += 10) kit::setByte(layer, x + k, y + height / 2, Snow);
        fill(layer, x + 1, y + 1, width - 2, 1, Silver);
    }
}

void drawGates(int layer) {
    // The loop number is both the state and the place: upright panels stand side by side 8 pixels
    // apart, flat ones are stacked 8 apart. Both sets of rails get the same art, so a change to
    // doorPanel shows in both.
    for (int n = 0; n < 3; ++n) {
        doorPanel(layer, VerticalRails.x + 8 * n, VerticalRails.y, 8, 32, n);
        doorPanel(layer, HorizontalRails.x, HorizontalRails.y + 8 * n, 32, 8, n);
        doorPanel(layer, VerticalRails2.x + 8 * n, VerticalRails2.y, 8, 32, n);
        doorPanel(layer, HorizontalRails2.x, HorizontalRails2.y + 8 * n, 32, 8, n);
    }
    post(layer, RailLeft.x, RailLeft.y, 8, 32);
    post(layer, RailRight.x, RailRight.y, 8, 32);
    post(layer, RailTop.x, RailTop.y, 32, 8);
    post(layer, RailBottom.x, RailBottom.y, 32, 8);
}

// Gems (objects 129..132) and keys (125..128) in four colours, with a sparkle in frame 1.
void drawGemsAndKeys(int layer) {
    const int colours[4][2] = {
        {Brick, BrickLight}, {Leaf, LeafLight}, {Sky, SkyLight}, {Brass, BrassLight}};
    for (int frame = 0; frame < 2; ++frame) {
        for (int n = 0; n < 4; ++n) {
            // Everything is placed from GemsA: gems of frame 0 at its top, keys 16 below, then
            // gems and keys of frame 1 at 32 and 48. The third colour in frame 1 thus has its gem
            // at (32, 32) and its key at (32, 48) from that corner.
            const int gx = GemsA.x + 16 * n;
            const int gemY = GemsA.y + 32 * frame;
            const int keyY = GemsA.y + 16 + 32 * frame;
            // The key string is put together for each colour, so one drawing serves all four. For
            // the first it reads "#=205 *=206 o=24", which is Brick, BrickLight and Outline.
            pattern(layer, gx, gemY,
                    {"", "", "    ########", "   #**#**#*##", "  ##########o#", "   #######oo#",
                     "    #####oo#", "     ####o#", "      ##o#", "       ##"},
                    "#=" + std::to_string(colours[n][0]) + " *=" + std::to_string(colours[n][1]) +
                        " o=24");
            if (frame == 1) {
                // The sparkle's lowest pixel falls on the gem's top edge, so it has to be drawn
                // after the gem.
                pattern(layer, gx + 3, gemY, {"  *", " ***", "  *"}, "*=63");
            }
            // The key's bow is a disc with a smaller black one punched into it. The shaft starts
            // where the bow ends, at column 7, and the two teeth below it differ in length.
            disc(layer, gx + 4, keyY + 7, 3, colours[n][0]);
            disc(layer, gx + 4, keyY + 7, 1, Black);
            fill(layer, gx + 7, keyY + 6, 7, 2, colours[n][0]);
            fill(layer, gx + 11, keyY + 8, 1, 3, colours[n][0]);
            fill(layer, gx + 13, keyY + 8, 1, 2, colours[n][0]);
            if (frame == 1) kit::setByte(layer, gx + 3, keyY + 5, Pure);
        }
    }
}

// The energy cell: a capsule whose core glows brighter in frame 1.
void drawEnergyPicture(int layer) {
    for (int frame = 0; frame < 2; ++frame) {
        const int x = EnergyPicture.x;
        const int y = EnergyPicture.y + 16 * frame;
        fill(layer, x + 4, y + 1, 8, 14, Grey1 + 2);
        fill(layer, x + 6, y, 4, 1, Silver);
        // The core lies inside the casing drawn before it, and the bright streak inside the core,
        // so these fills must keep their order from the outside in.
        fill(layer, x + 5, y + 3, 6, 10, frame ? Mint : Leaf);
        fill(layer, x + 6, y + 4, 2, 8, frame ? Pure : LeafLight);
    }
}

// Objects 133..136 (weapon power 1..4) and 137..140 (shield 1..4); frame 1 glows. They are also
// the pictures of the demo values 1..4 (first and second of a column).
void powerPicture(int layer, int x, int y, int level, bool glow, int kind) {
    // Kind 0 is weapon power in orange; any other kind is the shield in blue.
    const int body = kind == 0 ? Tangerine : Sky;
    const int light = kind == 0 ? Lamp : SkyLight;
    disc(layer, x + 7, y + 7, 7, glow ? light : body);
    // This inner disc leaves a rim two pixels wide. The glow changes that rim alone, because the
    // bars below use the light colour in both frames.
    disc(layer, x + 7, y + 7, 5, Grey1 + 1);
    // Draws a staircase of bars, 2 pixels wide and 2, 4, 6 and 8 high, all standing on row 11. The
    // 4 - level term keeps it centred: level 1 covers columns 6..7, level 2 columns 5..8 and level
    // 4 columns 3..10.
    for (int i = 0; i < level; ++i)
        fill(layer, x + 3 + 2 * i + (4 - level), y + 10 - 2 * i, 2, 2 * i + 2, light);
}

void drawPickups(int layer) {
    for (int frame = 0; frame < 2; ++frame) {
        for (int n = 0; n < 4; ++n) {
            // Four pictures of 16 pixels make a frame 64 wide, so frame 1 starts right after frame
            // 0. The shields lie one row of pictures below the weapon powers.
            powerPicture(layer, Pickups.x + 64 * frame + 16 * n, Pickups.y, n + 1, frame == 1, 0);
            powerPicture(layer, Pickups.x + 64 * frame + 16 * n, Pickups.y + 16, n + 1, frame == 1,
                         1);
        }
    }
    for (int v = 1; v <= 4; ++v) {
        for (int second = 0; second < 2; ++second) {
            // The column is the value less one and the row is the kind passed to powerPicture. The
            // background goes down first, as the disc is painted over it.
            const int x = ValuesHighlighted.x + 16 * (v - 1);
            const int y = ValuesHighlighted.y + 16 * second;
            fill(layer, x, y, 16, 16, FaceLight);
            outline(layer, x, y, 16, 16, Signal);
            powerPicture(layer, x, y, v, true, second);
        }
    }
    for (const ArtRect* slot : {&ValueEmpty, &ValueEmptyHighlighted}) {
        // The two slots are told apart by address, so the loop has to hold pointers to the named
        // rectangles and not copies. The plain slot gets no background and keeps the cleared layer
        // around its ring.
        if (slot == &ValueEmptyHighlighted) {
            fill(layer, *slot, FaceLight);
            outline(layer, slot->x, slot->y, 16, 16, Signal);
        }
        ring(layer, slot->x + 7, slot->y + 7, 6, Grey1 + 3);
        fill(layer, slot->x + 4, slot->y + 7, 7, 1, Grey1 + 3);
    }
}

void drawTanks(int layer) {
    // Both tanks have the same 6 x 6 outline, so one can replace the other in place without a
    // visible shift.
    pattern(layer, TankEmpty.x, TankEmpty.y,
            {" #### ", "#    #", "#    #", "#    #", "#    #", " #### "}, "#=196");
    pattern(layer, TankFull.x, TankFull.y,
            {" #### ", "#****#", "#*oo*#", "#*oo*#", "#****#", " #### "}, "#=199 *=208 o=58");
}

// Labels of the demo items, copied without colour 0: item 4 the stealth suit (it switches the
// heroine's colours), 3 the visor, 1 the blaster, 2 the jetpack.
void drawItemLabels(int layer) {
    // These positions are plain numbers, six pixels apart, and the lines follow the order 4, 3, 1,
    // 2 and not the item numbers. Reordering them would put a name at another item's place.
    tinyText(layer, 120, 153, "STEALTH", Tip);
    tinyText(layer, 120, 159, "VISOR", Tip);
    tinyText(layer, 120, 165, "BLASTER", Tip);
    tinyText(layer, 120, 171, "JETPACK", Tip);
    tinyText(layer, EnergyLabel.x, EnergyLabel.y + 1, "ENERGY", Readout);
}

void drawLetterPlates(int layer) {
    for (int frame = 0; frame < 2; ++frame) {
        const int x = LetterTiles.x + 16 * frame;
        bevel(layer, x, LetterTiles.y, 16, 16, Steel, SteelLight, Navy);
        // The inner ring starts one pixel in, which leaves the outermost edge of the bevel
        // visible. Its colour is the sole difference between the two frames.
        outline(layer, x + 1, LetterTiles.y + 1, 14, 14, frame ? Signal : Navy);
    }
}

void drawToolbar(int layer) {
    // The array order is the order of the buttons from left to right. Both strips are drawn from
    // it, so a raised button and its pressed form share the same index. The loop's 9 must follow
    // the array's size.
    const Icon icons[9] = {Icon::Preview,       Icon::Objects,    Icon::Tiles,
                           Icon::SecondLayer,   Icon::Background, Icon::Music,
                           Icon::PictureEditor, Icon::Palette,    Icon::Demo};
    for (int k = 0; k < 9; ++k) {
        drawIconButton(layer, ModeButtons.x + 16 * k, ModeButtons.y, icons[k], false);
        drawIconButton(layer, ModeButtonsPressed.x + 16 * k, ModeButtonsPressed.y, icons[k], true);
    }
}

void drawTextButtons(int layer) {
    struct Button {
        const ArtRect& normal;
        const ArtRect& pressed;
        const char* text;
    };
    const Button buttons[] = {{CopyButton, CopyButtonPressed, "COPY"},
                              {PasteButton, PasteButtonPressed, "PASTE"},
                              {ClearGridButton, ClearGridButtonPressed, "GRID"},
                              {ViewButton, ViewButtonPressed, "VIEW"},
                              {ExitButton, ExitButtonPressed, "EXIT"},
                              {LoadButton, LoadButtonPressed, "LOAD"},
                              {SaveButton, SaveButtonPressed, "SAVE"}};
    for (const Button& button : buttons) {
        drawTextButton(layer, button.normal.x, button.normal.y, button.text, false);
        drawTextButton(layer, button.pressed.x, button.pressed.y, button.text, true);
    }
    // Raised and pressed forms alternate within each direction, so k / 2 is the direction and k %
    // 2 the state: k = 5 gives direction 2, right, pressed.
    for (int k = 0; k < 8; ++k)
        drawArrowButton(layer, ArrowIcons.x + 8 * k, ArrowIcons.y, k / 2, k % 2 == 1);
}

} // namespace

void paintPageA(int layer) {
    // Clearing has to come first: it would wipe earlier painting, and several painters leave
    // pixels of their cells untouched and count on an empty layer there.
    kit::clearLayer(layer);
    drawPointer(layer);
    drawOverviewIcons(layer);
    drawWorldBackdrop(layer);
    drawGates(layer);
    drawGemsAndKeys(layer);
    drawEnergyPicture(layer);
    drawPickups(layer);
    drawTanks(layer);
    drawItemLabels(layer);
    drawLetterPlates(layer);
    drawToolbar(layer);
    drawTextButtons(layer);
}

} // namespace mkdata

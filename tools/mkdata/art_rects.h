// Every rectangle of the starter pictures that the level editor takes an image from, named for
// what it shows. The painters draw at these places and the tests check that each one holds art.
#pragma once

#include <array>

namespace mkdata {

// Kit layers the generator paints in (the level editor's own numbering).
constexpr int PageA = 1;
constexpr int PageB = 2;
constexpr int PageC = 3;
constexpr int PageD = 4;
constexpr int SaveData = 5;
constexpr int TitlePage = 13; // painted on its own, dumped to MAINPAGE\L2.PAG
constexpr int TileSetPicture = 12;
// The highest layer number in this list. GeneratorLayers below has the same value and has to grow
// with it if another layer is added above this one.
constexpr int ScratchLayer = 19; // beyond the editor's own 18
constexpr int GeneratorLayers = 19;

// A place without a size, for images that share one size, such as the 8 x 8 overview icons.
struct Point {
    int x, y;
};

// The top left corner and size in pixels, on one of the layers above. The right and lower edges
// are exclusive: ModeButtons starts at x 176 and is 144 wide, so its last column is 319. No
// rectangle here goes past x 320 or y 200.
struct ArtRect {
    const char* name;
    int layer;
    int x, y, w, h;
};

// ---- Page A -----------------------------------------------------------------------------
constexpr ArtRect Pointer{"pointer", PageA, 176, 152, 16, 16};
// Overview icons 1..18, 8 x 8 each.
constexpr std::array<Point, 18> SmallIconAt = {{{0, 120},
                                                {0, 128},
                                                {8, 128},
                                                {8, 120},
                                                {56, 120},
                                                {56, 128},
                                                {48, 120},
                                                {48, 128},
                                                {16, 120},
                                                {24, 120},
                                                {16, 128},
                                                {24, 128},
                                                {40, 128},
                                                {32, 128},
                                                {32, 120},
                                                {40, 120},
                                                {0, 136},
                                                {8, 136}}};
// Encloses the places in SmallIconAt, where icon n is entry n - 1. Two rows of eight icons and a
// third with two make 64 x 24, so the third row is filled just up to x 15. Moving an icon out of
// this area means changing both.
constexpr ArtRect SmallIconArea{"overview icons 1..18", PageA, 0, 120, 64, 24};
// Four directions in two states make eight cells of 8 x 8, which fill the 64 pixels.
constexpr ArtRect ArrowIcons{"arrows left, up, right, down, normal/pressed", PageA, 192, 80, 64, 8};
// The two normal buttons come first and the two pressed ones after them, so the pressed picture is
// 64 pixels to the right of the normal one, not 32 as with the clear, view, exit, load and save
// buttons.
constexpr ArtRect CopyButton{"copy button", PageA, 48, 192, 32, 8};
constexpr ArtRect PasteButton{"paste button", PageA, 80, 192, 32, 8};
constexpr ArtRect CopyButtonPressed{"copy button pressed", PageA, 112, 192, 32, 8};
constexpr ArtRect PasteButtonPressed{"paste button pressed", PageA, 144, 192, 32, 8};
constexpr ArtRect ClearGridButton{"clear into grid button", PageA, 256, 72, 32, 8};
constexpr ArtRect ClearGridButtonPressed{"clear into grid pressed", PageA, 288, 72, 32, 8};
constexpr ArtRect ViewButton{"view output button", PageA, 256, 80, 32, 8};
constexpr ArtRect ViewButtonPressed{"view output pressed", PageA, 288, 80, 32, 8};
// Nine buttons of 16 x 16 in a row. The music button comes after mode 5, at 176 + 5 x 16 = 256, so
// modes 6 to 8 start one place later than their numbers suggest, at 272. Mode 0 has its pictures
// on the save-data page.
constexpr ArtRect ModeButtons{"mode 1..5, music, mode 6..8 buttons", PageA, 176, 168, 144, 16};
// Directly below the normal row with the same columns, so a button's pressed picture is 16 pixels
// further down. It ends at y 200.
constexpr ArtRect ModeButtonsPressed{"the same buttons pressed", PageA, 176, 184, 144, 16};
constexpr ArtRect ExitButton{"exit button", PageA, 256, 16, 32, 8};
constexpr ArtRect ExitButtonPressed{"exit button pressed", PageA, 288, 16, 32, 8};
constexpr ArtRect LoadButton{"load button", PageA, 192, 16, 32, 8};
constexpr ArtRect LoadButtonPressed{"load button pressed", PageA, 224, 16, 32, 8};
constexpr ArtRect SaveButton{"save button", PageA, 192, 72, 32, 8};
constexpr ArtRect SaveButtonPressed{"save button pressed", PageA, 224, 72, 32, 8};
constexpr ArtRect WorldBackdrop{"world map backdrop tile", PageA, 0, 152, 16, 16};
constexpr ArtRect EnergyLabel{"energy label", PageA, 120, 16, 32, 8};
// Just the highlighted pictures. The plain ones for values 1 to 4 are shared with the objects in
// Pickups, and value 0 has its own pair in the next two rectangles.
constexpr ArtRect ValuesHighlighted{"demo values 1..4 highlighted", PageA, 0, 88, 64, 32};
constexpr ArtRect ValueEmpty{"demo value 0", PageA, 40, 152, 16, 16};
constexpr ArtRect ValueEmptyHighlighted{"demo value 0 highlighted", PageA, 56, 152, 16, 16};
// Eight objects with two frames are 16 images, which fill 64 x 64 at 16 x 16 each.
constexpr ArtRect GemsA{"objects 125..132: gems, two frames", PageA, 64, 88, 64, 64};
// One picture serves the energy display and eight object numbers, so a change to it shows in both.
// It fits exactly between the gems, which end at x 128, and the rail ends, which start at x 144.
constexpr ArtRect EnergyPicture{"energy picture and objects 117..124", PageA, 128, 88, 16, 32};
// The four groups of rail ends start 32 pixels apart, at x 144, 176, 208 and 240. The upright ones
// are 24 wide and the level ones 32, so an upright group is followed by 8 free columns.
constexpr ArtRect VerticalRails{"objects 55..57: rail ends", PageA, 144, 88, 24, 32};
constexpr ArtRect HorizontalRails{"objects 58..60: rail ends", PageA, 176, 88, 32, 24};
constexpr ArtRect VerticalRails2{"objects 61..63: rail ends", PageA, 208, 88, 24, 32};
constexpr ArtRect HorizontalRails2{"objects 64..66: rail ends", PageA, 240, 88, 32, 24};
// RailLeft and RailRight are the outer edges of a 32 x 32 square at 256, 120, as 280 + 8 = 288.
// RailTop and RailBottom are the edges of the next square, at 288, 120. The 16 pixels between two
// facing rails belong to neither rectangle.
constexpr ArtRect RailLeft{"objects 55..57, 67: rail", PageA, 256, 120, 8, 32};
constexpr ArtRect RailRight{"objects 61..63, 69: rail", PageA, 280, 120, 8, 32};
constexpr ArtRect RailTop{"objects 58..60, 68: rail", PageA, 288, 120, 32, 8};
constexpr ArtRect RailBottom{"objects 64..66, 70: rail", PageA, 288, 144, 32, 8};
constexpr ArtRect TankEmpty{"energy tank empty", PageA, 272, 88, 8, 8};
constexpr ArtRect TankFull{"energy tank full", PageA, 280, 88, 8, 8};
// Shared by eight objects and the four demo values, so repainting one changes the other. The area
// ends at x 256, where RailLeft begins.
constexpr ArtRect Pickups{"objects 133..140 and demo values 1..4", PageA, 128, 120, 128, 32};
// The labels do not lie on the 8-pixel grid. The area starts one row below Pickups, which ends at
// y 152, and 153 + 23 = 176 is the first row of LetterTiles.
constexpr ArtRect ItemLabels{"item labels 4, 3, 1, 2", PageA, 120, 153, 50, 23};
// 26 object numbers share these 32 x 16 pixels, so the area holds plates and not one picture per
// object.
constexpr ArtRect LetterTiles{"objects 230..255: letter plates", PageA, 128, 176, 32, 16};

// ---- Page B: the heroine ----------------------------------------------------------------
constexpr ArtRect HeroineFrame0{"heroine frame 0", PageB, 160, 160, 32, 32};
constexpr ArtRect HeroineFrame1{"heroine frame 1", PageB, 64, 0, 32, 32};
constexpr ArtRect HeroineFrame2{"heroine frame 2", PageB, 64, 160, 32, 32};
constexpr ArtRect HeroineFrame3{"heroine frame 3", PageB, 160, 0, 32, 32};

// ---- Page C -----------------------------------------------------------------------------
constexpr ArtRect BigCrates{"objects 141..144: 32 x 32, two frames", PageC, 192, 0, 128, 64};
// Five objects at 16 pixels each. Number 145 has no rectangle in this list.
constexpr ArtRect Mushrooms{"objects 146..150", PageC, 192, 64, 80, 16};
constexpr ArtRect OrbitBall{"orbiting ball, two frames", PageC, 288, 72, 16, 8};
// One 16 x 16 core for four object numbers, next to a ball area that holds two 8 x 8 frames.
constexpr ArtRect OrbitCore{"objects 160..163: core", PageC, 192, 80, 16, 16};
// The robot is kept both whole and in parts. Head, body and feet are 16 + 8 + 8 = 32 pixels high,
// the height of the whole figure, so a change to one part has to be matched here. The parts are
// scattered over the page and do not touch in the order they are put together.
constexpr ArtRect RobotWhole{"object 164: robot", PageC, 176, 96, 16, 32};
constexpr ArtRect RobotHead{"object 164: head", PageC, 0, 176, 16, 16};
constexpr ArtRect RobotHeadBlink{"object 164: head blinking", PageC, 48, 176, 16, 16};
constexpr ArtRect RobotBody{"object 164: body", PageC, 16, 192, 16, 8};
constexpr ArtRect RobotFeet{"object 164: feet", PageC, 176, 192, 16, 8};
constexpr ArtRect RobotArmLeft{"object 164: left arm", PageC, 176, 32, 8, 32};
constexpr ArtRect RobotArmRight{"object 164: right arm", PageC, 184, 32, 8, 32};
// Four frames of 16 x 16, starting where the blinking head ends at x 64.
constexpr ArtRect Flames{"object 165: flame, four frames", PageC, 64, 176, 64, 16};

// ---- Page D -----------------------------------------------------------------------------
constexpr ArtRect UndoButton{"undo button", PageD, 160, 144, 32, 8};
constexpr ArtRect UndoButtonPressed{"undo button pressed", PageD, 160, 152, 32, 8};
constexpr ArtRect LineTool{"line tool", PageD, 160, 128, 16, 16};
constexpr ArtRect LineToolPressed{"line tool pressed", PageD, 176, 128, 16, 16};
constexpr ArtRect SprayTool{"spray tool", PageD, 160, 112, 16, 16};
constexpr ArtRect SprayToolPressed{"spray tool pressed", PageD, 176, 112, 16, 16};
constexpr ArtRect PaintTool{"paint tool", PageD, 144, 128, 16, 16};
constexpr ArtRect PaintToolPressed{"paint tool pressed", PageD, 144, 144, 16, 16};
// Two boxes of 8 x 8 side by side, with the check boxes in the same arrangement right below.
constexpr ArtRect RadioBoxes{"radio box empty, selected", PageD, 144, 112, 16, 8};
constexpr ArtRect CheckBoxes{"check box empty, ticked", PageD, 144, 120, 16, 8};
// Two 32 x 32 quarters. The figure is split around the tool block: this part ends at x 144, where
// the block starts, and the lower part begins at x 192, where it ends.
constexpr ArtRect HeroineFigureTop{"demo figure top left, top right", PageD, 80, 128, 64, 32};
constexpr ArtRect HeroineFigureLow{"demo figure middle and bottom", PageD, 192, 128, 64, 64};
constexpr ArtRect Spinner{"object 71", PageD, 0, 112, 16, 64};
// The area is 64 high, room for four pictures of 32 x 16. It starts at x 16, right beside the
// Spinner column.
constexpr ArtRect Cart{"object 72: 32 x 16", PageD, 16, 96, 32, 64};
constexpr ArtRect Flyers{"objects 73, 74", PageD, 80, 80, 64, 32};
constexpr ArtRect Walkers{"objects 75..82", PageD, 0, 0, 64, 64};
// Two objects with eight frames are 16 images of 16 x 16, which fill 128 x 32.
constexpr ArtRect Birds{"objects 83, 84: eight frames", PageD, 64, 0, 128, 32};
constexpr ArtRect Sparks{"objects 85..88", PageD, 64, 32, 64, 16};
constexpr ArtRect Blinker{"object 89", PageD, 64, 48, 32, 16};
constexpr ArtRect Pulser{"object 90", PageD, 128, 48, 64, 16};
// The coil and its base are apart on the page: Wheel, Spring and Bouncer are stacked from y 0 to
// 63 in the columns from x 192, and the base follows below them.
constexpr ArtRect Spring{"object 91: coil", PageD, 192, 16, 64, 32};
constexpr ArtRect SpringBase{"object 91: base", PageD, 208, 64, 16, 16};
constexpr ArtRect Wheel{"object 92", PageD, 192, 0, 64, 16};
constexpr ArtRect Bouncer{"objects 93, 94", PageD, 192, 48, 64, 16};
constexpr ArtRect Conveyors{"objects 95, 96", PageD, 0, 64, 64, 32};
constexpr ArtRect Dripper{"object 97", PageD, 64, 64, 16, 32};
constexpr ArtRect CirclerBase{"objects 98..113: base", PageD, 144, 80, 16, 32};
// 128 pixels from x 80 end at 208, exactly where SpringBase starts in the same rows. Sixteen
// object numbers share this strip and the one base picture.
constexpr ArtRect CirclerSpin{"objects 98..113: blade", PageD, 80, 64, 128, 16};
// Takes the right edge of the page from x 256 on, so the pictures that end at 256, such as Wheel
// and Bouncer, cannot be widened.
constexpr ArtRect Columns{"objects 114..116", PageD, 256, 0, 64, 192};

// ---- Save-data page ---------------------------------------------------------------------
constexpr ArtRect ButtonFrame{"button frame", SaveData, 96, 0, 16, 16};
constexpr ArtRect ButtonFramePressed{"button frame pressed", SaveData, 96, 16, 16, 16};
// The six 13 x 13 icons from here to IconFilledBox are stacked 13 rows apart without a gap, at y
// 32, 45, 58, 71, 84 and 97. A taller icon would run into the next one.
constexpr ArtRect IconTransparent{"transparent paste icon", SaveData, 96, 32, 13, 13};
constexpr ArtRect IconSolid{"solid paste icon", SaveData, 96, 45, 13, 13};
constexpr ArtRect IconCircle{"circle tool icon", SaveData, 96, 58, 13, 13};
constexpr ArtRect IconFilledCircle{"filled circle tool icon", SaveData, 96, 71, 13, 13};
constexpr ArtRect IconBox{"box tool icon", SaveData, 96, 84, 13, 13};
constexpr ArtRect IconFilledBox{"filled box tool icon", SaveData, 96, 97, 13, 13};
// Seven icons of 13 x 13 in one column, 7 x 13 = 91. Counting from 0 in the order of the name,
// icon n starts at y 80 + 13n, so the select icon is at 158.
constexpr ArtRect SelectionIcons{
    "scroll right, down, left, up, mirror, flip, select icons", SaveData, 304, 80, 13, 91};
// Follows the tile set and mode 0 buttons, which run from x 208 to 271 in steps of 16, and ends
// where its own 13 x 13 icon begins.
constexpr ArtRect PenTool{"pen tool", SaveData, 272, 0, 16, 16};
constexpr ArtRect IconPen{"pen tool icon", SaveData, 288, 0, 13, 13};
constexpr ArtRect TileSetButton{"edit tile set button", SaveData, 208, 0, 16, 16};
constexpr ArtRect TileSetButtonPressed{"edit tile set pressed", SaveData, 224, 0, 16, 16};
constexpr ArtRect ModeZeroButton{"mode 0 button", SaveData, 240, 0, 16, 16};
constexpr ArtRect ModeZeroButtonPressed{"mode 0 pressed", SaveData, 256, 0, 16, 16};
// Two frames for sixteen object numbers. The area ends at x 304, where the SelectionIcons column
// starts in the same rows.
constexpr ArtRect SwingPlatform{"objects 166..181: 32 x 32, two frames", SaveData, 240, 80, 64, 32};

// ---- Tile-set picture -------------------------------------------------------------------
constexpr ArtRect TileObjects{"objects 49..54: four frames each", TileSetPicture, 256, 0, 64, 96};

// ---- Title page -------------------------------------------------------------------------
constexpr ArtRect TitleStrip{"animated title", TitlePage, 179, 72, 141, 16};

// Size and element type are deduced from the entries, which follow the order of the declarations
// above. A new rectangle has to be added here by hand: without it the header still compiles, but
// code that walks this array passes it by. The overview icons appear through SmallIconArea, as
// their places are Points and not ArtRects.
inline constexpr std::array AllArtRects = {Pointer,
                                           SmallIconArea,
                                           ArrowIcons,
                                           CopyButton,
                                           PasteButton,
                                           CopyButtonPressed,
                                           PasteButtonPressed,
                                           ClearGridButton,
                                           ClearGridButtonPressed,
                                           ViewButton,
                                           ViewButtonPressed,
                                           ModeButtons,
                                           ModeButtonsPressed,
                                           ExitButton,
                                           ExitButtonPressed,
                                           LoadButton,
                                           LoadButtonPressed,
                                           SaveButton,
                                           SaveButtonPressed,
                                           WorldBackdrop,
                                           EnergyLabel,
                                           ValuesHighlighted,
                                           ValueEmpty,
                                           ValueEmptyHighlighted,
                                           GemsA,
                                           EnergyPicture,
                                           VerticalRails,
                                           HorizontalRails,
                                           VerticalRails2,
                                           HorizontalRails2,
                                           RailLeft,
                                           RailRight,
                                           RailTop,
                                           RailBottom,
                                           TankEmpty,
                                           TankFull,
                                           Pickups,
                                           ItemLabels,
                                           LetterTiles,
                                           HeroineFrame0,
                                           HeroineFrame1,
                                           HeroineFrame2,
                                           HeroineFrame3,
                                           BigCrates,
                                           Mushrooms,
                                           OrbitBall,
                                           OrbitCore,
                                           RobotWhole,
                                           RobotHead,
                                           RobotHeadBlink,
                                           RobotBody,
                                           RobotFeet,
                                           RobotArmLeft,
                                           RobotArmRight,
                                           Flames,
                                           UndoButton,
                                           UndoButtonPressed,
                                           LineTool,
                                           LineToolPressed,
                                           SprayTool,
                                           SprayToolPressed,
                                           PaintTool,
                                           PaintToolPressed,
                                           RadioBoxes,
                                           CheckBoxes,
                                           HeroineFigureTop,
                                           HeroineFigureLow,
                                           Spinner,
                                           Cart,
                                           Flyers,
                                           Walkers,
                                           Birds,
                                           Sparks,
                                           Blinker,
                                           Pulser,
                                           Spring,
                                           SpringBase,
                                           Wheel,
                                           Bouncer,
                                           Conveyors,
                                           Dripper,
                                           CirclerBase,
                                           CirclerSpin,
                                           Columns,
                                           ButtonFrame,
                                           ButtonFramePressed,
                                           IconTransparent,
                                           IconSolid,
                                           IconCircle,
                                           IconFilledCircle,
                                           IconBox,
                                           IconFilledBox,
                                           SelectionIcons,
                                           PenTool,
                                           IconPen,
                                           TileSetButton,
                                           TileSetButtonPressed,
                                           ModeZeroButton,
                                           ModeZeroButtonPressed,
                                           SwingPlatform,
                                           TileObjects,
                                           TitleStrip};

} // namespace mkdata

/*
 * Loads the four interface pages, reads colours from their palette rows, and cuts the pointer,
 * icons and buttons into the blocks of LevelData, with tables giving the source rectangles. The
 * pages have to be in their layers before colours or images are taken, and layer 5 has to hold the
 * save-data page before the buttons are cut. Framed buttons are put together in layer 5 itself: an
 * icon is pasted into both frames, then the frames are taken.
 */
#include "level/data/interface_images.h"

#include "kit/kit.h"
#include "level/data/level_files.h"

namespace level {

namespace {

constexpr int PageA = interfacePageLayer('A');
constexpr int PageD = interfacePageLayer('D');

struct Point {
    int x;
    int y;
};

constexpr Point SmallIconAt[SmallIconCount - 1] = {
    {0, 120},  {0, 128},  {8, 128},  {8, 120},  {56, 120}, {56, 128},
    {48, 120}, {48, 128}, {16, 120}, {24, 120}, {16, 128}, {24, 128},
    {40, 128}, {32, 128}, {32, 120}, {40, 120}, {0, 136},  {8, 136}};

// Button frames of the save-data page, and where an icon goes into each.
constexpr Point NormalFrame = {96, 0};
constexpr Point PressedFrame = {96, 16};
// The icon sits at (1, 1) inside the normal frame and at (2, 2) inside the pressed one, so it
// moves a pixel right and down when pressed.
constexpr Point NormalIconAt = {97, 1};
constexpr Point PressedIconAt = {98, 18};
constexpr int IconSide = 13;

// Buttons made of a frame pair with an icon: first image number (normal; pressed is the next)
// and the icon on the save-data page.
struct FramedButton {
    int image;
    Point icon;
};
constexpr FramedButton FramedButtons[] = {
    {14, {96, 84}},   {16, {96, 97}},   {18, {96, 58}},  {20, {96, 71}},   {26, {96, 45}},
    {28, {96, 32}},   {34, {304, 80}},  {36, {304, 93}}, {38, {304, 106}}, {40, {304, 119}},
    {42, {304, 132}}, {44, {304, 145}}, {46, {304, 158}}};

struct PlainButton {
    int image;
    int layer;
    Point at;
    int width;
    int height;
};
// Images 0..9 are 32 x 8 and the others 16 x 16; both come to 256 pixels, so either shape fits a
// SpriteBlock.
constexpr PlainButton PlainButtons[] = {
    {0, PageA, {48, 192}, 32, 8},          {1, PageA, {112, 192}, 32, 8},
    {2, PageA, {80, 192}, 32, 8},          {3, PageA, {144, 192}, 32, 8},
    {4, PageA, {256, 72}, 32, 8},          {5, PageA, {288, 72}, 32, 8},
    {6, PageA, {256, 80}, 32, 8},          {7, PageA, {288, 80}, 32, 8},
    {8, PageD, {160, 144}, 32, 8},         {9, PageD, {160, 152}, 32, 8},
    {10, SaveDataLayer, {272, 0}, 16, 16}, {12, PageD, {160, 128}, 16, 16},
    {13, PageD, {176, 128}, 16, 16},       {22, PageD, {160, 112}, 16, 16},
    {23, PageD, {176, 112}, 16, 16},       {24, PageD, {144, 128}, 16, 16},
    {25, PageD, {144, 144}, 16, 16},       {30, PageA, {240, 168}, 16, 16},
    {31, PageA, {240, 184}, 16, 16},       {32, SaveDataLayer, {208, 0}, 16, 16},
    {33, SaveDataLayer, {224, 0}, 16, 16}};

struct ColourRows {
    char page;
    int first;
    int count;
};
// A page's colours start at column 0 of its palette rows whatever `first` is: column 0 of page B
// becomes colour 24.
constexpr ColourRows InterfaceColourRows[] = {
    {'A', 0, 24}, {'B', 24, 24}, {'C', 48, 16}, {'D', 192, 32}};

void take(int layer, Point at, int width, int height, uint8_t* block) {
    kit::getBlock(layer, at.x, at.y, at.x + width - 1, at.y + height - 1, block);
}

// Opaque, so that each button shows its own icon and nothing of the one pasted before.
void pasteIcon(LevelData& data, Point icon) {
    // An icon block takes 4 + 13 * 13 = 173 bytes of the scratch block and overwrites what was
    // there.
    uint8_t* block = data.scratchBlock.data();
    take(SaveDataLayer, icon, IconSide, IconSide, block);
    kit::fastPut(SaveDataLayer, NormalIconAt.x, NormalIconAt.y, block);
    kit::fastPut(SaveDataLayer, PressedIconAt.x, PressedIconAt.y, block);
}

} // namespace

bool loadInterfacePages() {
    for (char page = 'A'; page <= 'D'; ++page) {
        // Stops at the first page that fails, leaving the later layers unloaded.
        if (!loadPicture(interfacePageLayer(page), interfacePageFile(page))) return false;
    }
    return true;
}

void takeInterfaceColours(Palette& base) {
    for (const ColourRows& rows : InterfaceColourRows) {
        readPaletteRows(interfacePageLayer(rows.page), base, rows.first, rows.count);
    }
    setFixedInterfaceColours(base);
}

void takePointerSprite(LevelData& data) {
    take(PageA, {176, 152}, 16, 16, data.pointerSprite.data());
}

void takeInterfaceImages(LevelData& data) {
    // Image 0 stands for nothing and is not cut, so image i uses table entry i - 1.
    for (int i = 1; i < SmallIconCount; ++i) {
        take(PageA, SmallIconAt[i - 1], 8, 8, data.smallIcons[i].data());
    }
    for (int k = 0; k < ArrowIconCount; ++k) {
        take(PageA, {192 + 8 * k, 80}, 8, 8, data.arrowIcons[k].data());
    }
    for (const PlainButton& button : PlainButtons) {
        take(button.layer, button.at, button.width, button.height,
             data.buttonSprites[button.image].data());
    }
    // Button 11 is a pressed image whose normal partner, 10, is a plain button, so only the
    // pressed frame is taken.
    pasteIcon(data, {288, 0});
    take(SaveDataLayer, PressedFrame, 16, 16, data.buttonSprites[11].data());
    for (const FramedButton& button : FramedButtons) {
        // The frames end at y 31 and the icons below them start at y 32, so pasting never spoils
        // an icon still to be read.
        pasteIcon(data, button.icon);
        take(SaveDataLayer, NormalFrame, 16, 16, data.buttonSprites[button.image].data());
        take(SaveDataLayer, PressedFrame, 16, 16, data.buttonSprites[button.image + 1].data());
    }
}

} // namespace level

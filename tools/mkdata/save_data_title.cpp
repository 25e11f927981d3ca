// The interface art of the save-data page (button frames, tool symbols, the tile-set and
// mode-0 buttons, the swinging platform) and the title page.
#include <cmath>

#include "kit/kit.h"
#include "tools/mkdata/icons.h"
#include "tools/mkdata/interface_palette.h"
#include "tools/mkdata/pages.h"
#include "tools/mkdata/paint.h"

namespace mkdata {

namespace {

using namespace ink;

void drawSwingPlatform(int layer) {
    for (int frame = 0; frame < 2; ++frame) {
        const int x = SwingPlatform.x + 32 * frame;
        const int y = SwingPlatform.y;
        for (int k = 0; k < 20; k += 3) {
            kit::setByte(layer, x + 8 + k / 6, y + k, Grey1 + 5);
            kit::setByte(layer, x + 23 - k / 6, y + k, Grey1 + 5);
        }
        bevel(layer, x + 2, y + 21, 28, 6, frame ? WoodLight : Wood, WoodLight, Umber);
        fill(layer, x + 4, y + 27, 24, 2, Umber);
        disc(layer, x + 16, y + 1, 1, frame ? Signal : Grey1 + 4);
    }
}

} // namespace

void paintSaveDataArt(int layer) {
    drawButtonFrame(layer, ButtonFrame.x, ButtonFrame.y, false);
    drawButtonFrame(layer, ButtonFramePressed.x, ButtonFramePressed.y, true);
    struct Symbol {
        const ArtRect& at;
        Icon icon;
    };
    const Symbol symbols[] = {{IconTransparent, Icon::TransparentPaste},
                              {IconSolid, Icon::SolidPaste},
                              {IconCircle, Icon::Circle},
                              {IconFilledCircle, Icon::FilledCircle},
                              {IconBox, Icon::Box},
                              {IconFilledBox, Icon::FilledBox},
                              {IconPen, Icon::Pen}};
    for (const Symbol& symbol : symbols)
        drawIcon(layer, symbol.at.x, symbol.at.y, symbol.icon, false);
    const Icon selection[7] = {Icon::ScrollRight, Icon::ScrollDown, Icon::ScrollLeft,
                               Icon::ScrollUp,    Icon::Mirror,     Icon::Flip,
                               Icon::Select};
    for (int k = 0; k < 7; ++k) {
        drawIcon(layer, SelectionIcons.x, SelectionIcons.y + 13 * k, selection[k], false);
    }
    drawIconButton(layer, PenTool.x, PenTool.y, Icon::Pen, false);
    drawIconButton(layer, TileSetButton.x, TileSetButton.y, Icon::TileSet, false);
    drawIconButton(layer, TileSetButtonPressed.x, TileSetButtonPressed.y, Icon::TileSet, true);
    drawIconButton(layer, ModeZeroButton.x, ModeZeroButton.y, Icon::MasterSave, false);
    drawIconButton(layer, ModeZeroButtonPressed.x, ModeZeroButtonPressed.y, Icon::MasterSave, true);
    drawSwingPlatform(layer);
}

// The title page is shown with the title ramp (colour i is (i/6, i/6, i/4)), so its colour
// numbers are brightness: a night sky, stars, mountains, and the title in the strip that the
// editor animates. The band behind the strip is black, as the editor clears the strip.
void paintTitlePage(int layer) {
    kit::clearLayer(layer);
    for (int y = 0; y < 200; ++y) fill(layer, 0, y, 320, 1, 8 + (199 - y) * 40 / 200);
    Noise noise{1997};
    for (int i = 0; i < 90; ++i)
        kit::setByte(layer, noise.next(320), noise.next(140), 120 + noise.next(130));
    for (int x = 0; x < 320; ++x) {
        const double ridge =
            128 + 14 * std::sin(x / 23.0) + 9 * std::sin(x / 7.3 + 1.0) + 5 * std::sin(x / 3.1);
        const int top = static_cast<int>(std::lround(ridge));
        for (int y = top; y < 200; ++y) kit::setByte(layer, x, y, 30 + (y - top) / 4);
        kit::setByte(layer, x, top, 70);
    }
    fill(layer, 0, TitleStrip.y, 320, TitleStrip.h, 0);
    const char* title = "ZONEEDIT";
    const int width = smallTextWidth(title) * 2;
    const int x = TitleStrip.x + (132 - width) / 2;
    smallText(layer, x + 1, TitleStrip.y + 1, title, 90, 2);
    smallText(layer, x, TitleStrip.y, title, 254, 2);
    const char* subtitle = "VELORA LEVEL EDITOR";
    smallText(layer, (320 - smallTextWidth(subtitle)) / 2 + 1, 161, subtitle, 20);
    smallText(layer, (320 - smallTextWidth(subtitle)) / 2, 160, subtitle, 230);
    const char* prompt = "press any key";
    smallText(layer, (320 - smallTextWidth(prompt)) / 2, 178, prompt, 150);
}

} // namespace mkdata

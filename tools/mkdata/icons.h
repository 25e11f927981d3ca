// The 13 x 13 symbols of the toolbar and picture-editor buttons, and the button faces they sit
// on: a raised 16 x 16 frame shows its symbol at (1, 1), a pressed one at (2, 2).
#pragma once

namespace mkdata {

enum class Icon {
    MasterSave,
    Preview,
    Objects,
    Tiles,
    SecondLayer,
    Background,
    Music,
    PictureEditor,
    Palette,
    Demo,
    Pen,
    Line,
    Box,
    FilledBox,
    Circle,
    FilledCircle,
    Spray,
    Paint,
    SolidPaste,
    TransparentPaste,
    TileSet,
    ScrollRight,
    ScrollDown,
    ScrollLeft,
    ScrollUp,
    Mirror,
    Flip,
    Select
};

constexpr int IconSide = 13;
// Colour of a button face, raised and pressed.
int buttonFace(bool pressed);

// The symbol with its own face, opaque, at (x, y).
void drawIcon(int layer, int x, int y, Icon icon, bool pressed);
// The 16 x 16 frame around a face (the face itself left to the icon).
void drawButtonFrame(int layer, int x, int y, bool pressed);
// Frame and symbol together.
void drawIconButton(int layer, int x, int y, Icon icon, bool pressed);
// A 32 x 8 button with a label in the tiny font.
void drawTextButton(int layer, int x, int y, const char* text, bool pressed);
// An 8 x 8 arrow button: direction 0 left, 1 up, 2 right, 3 down.
void drawArrowButton(int layer, int x, int y, int direction, bool pressed);

} // namespace mkdata

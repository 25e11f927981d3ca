/*
 * Paints the picture editor's whole screen into FrameLayer from the state that the input step
 * left. The edited picture is first copied there at its own size, and the tool preview, selection
 * outline and paste preview are drawn over that copy in picture coordinates. The visible part is
 * then cut out and enlarged into the window, so anything meant to scale with the picture has to be
 * drawn before that step. The panels follow, over what the copy left around the window. The
 * picture layers are only read; the full screen view skips all this.
 */
#include <cstdlib>
#include <string>

#include "kit/kit.h"
#include "level/controls/control_areas.h"
#include "level/controls/drawing.h"
#include "level/controls/panel_drawing.h"
#include "level/picture/picture_controls.h"
#include "level/picture/picture_editor.h"
#include "level/picture/picture_selection.h"
#include "level/picture/picture_settings.h"
#include "level/picture/picture_tools.h"

namespace level {

namespace {

constexpr int PreviewColour = 224;
constexpr int ChosenColour = 226;

// A control looks pressed only while it is both active and hot, so a held button goes back to
// normal when the pointer slides off it.
bool pressed(const Editor& editor, int id) {
    return shownPressed(editor.ids, editor.ids.modeHot, id);
}

void putSprite(const LevelData& data, int slot, int x, int y) {
    kit::fastPut(FrameLayer, x, y, data.buttonSprites[static_cast<size_t>(slot)].data());
}

// Opaque, unlike the map panels' arrows: this screen puts all its images with the fast put.
void putArrow(const LevelData& data, ArrowIcon arrow, int x, int y, bool down) {
    // The pressed icon directly follows the normal one, so a held right arrow uses ArrowRight + 1.
    kit::fastPut(FrameLayer, x, y,
                 data.arrowIcons[static_cast<size_t>(arrow + (down ? 1 : 0))].data());
}

// A normal/pressed pair of button slots.
void putButton(const Editor& editor, int slot, int x, int y, bool down) {
    putSprite(editor.data, slot + (down ? 1 : 0), x, y);
}

bool overWindow(const InputState& input) {
    return input.pointerX >= WindowLeft && input.pointerX <= WindowRight &&
           input.pointerY >= WindowTop && input.pointerY <= WindowBottom;
}

void drawViewOutput(const Editor& editor) {
    kit::copyLayer(editedLayer(editor.data.editorState), FrameLayer);
    kit::filledBox(FrameLayer, 0, 192, 319, 199, 0);
}

void drawPreview(const Editor& editor) {
    const EditorState& state = editor.data.editorState;
    const PictureEditing& picture = editor.data.pictureEditing;
    // The window is the active control only during a press that began on it, so the preview lasts
    // as long as the drag. The filled shapes are tested first and shown as plain outlines; the
    // other tools outside the range from line to circle get no preview.
    if (editor.ids.active != WindowId) return;
    const int tool = editedSettings(state).tool;
    if (tool == FilledBoxTool) {
        drawShape(FrameLayer, BoxTool, picture.anchor, picture.point, PreviewColour);
    } else if (tool == FilledCircleTool) {
        drawShape(FrameLayer, CircleTool, picture.anchor, picture.point, PreviewColour);
    } else if (tool >= LineTool && tool <= CircleTool) {
        drawShape(FrameLayer, tool, picture.anchor, picture.point, PreviewColour);
    }
}

// Every third pixel of the outline, crawling round it one pixel every 4 passes.
void drawCrawlingSelection(const Editor& editor) {
    const EditorState& state = editor.data.editorState;
    if (editedSettings(state).tool != SelectTool) return;
    const int x1 = editedSettings(state).selectionX1, y1 = editedSettings(state).selectionY1;
    const int x2 = editedSettings(state).selectionX2, y2 = editedSettings(state).selectionY2;
    // On a top side from x 0 to 9, ticks 0 to 3 give p 0 and dots at 0, 3, 6 and 9; ticks 4 to 7
    // give 1, 4 and 7; ticks 8 to 11 give 2, 5 and 8. Tick 16 starts again at p 0.
    const int p = (editor.animation.animTick / 4) % 4;
    // The top and right sides count up from their start and the left and bottom sides count down
    // from their end, so the dots run clockwise on all four.
    for (int x = x1 + p; x <= x2; x += 3) kit::setByte(FrameLayer, x, y1, PreviewColour);
    for (int y = y1 + p; y <= y2; y += 3) kit::setByte(FrameLayer, x2, y, PreviewColour);
    for (int y = y2 - p; y >= y1; y -= 3) kit::setByte(FrameLayer, x1, y, PreviewColour);
    for (int x = x2 - p; x >= x1; x -= 3) kit::setByte(FrameLayer, x, y2, PreviewColour);
}

void drawPastePreview(const Editor& editor) {
    const EditorState& state = editor.data.editorState;
    const PictureEditing& picture = editor.data.pictureEditing;
    if (editedSettings(state).tool != PasteTool || !picture.clipboardFilled ||
        picture.zoomStep != 0 || !overWindow(editor.input))
        return;
    // With -1 no rectangle is filled first, so pixels of colour 0 in the block leave the picture
    // visible.
    const int solid =
        editedSettings(state).pasteMode == SolidPaste ? editedSettings(state).currentColour : -1;
    pasteClipboard(FrameLayer, picture.point, editor.data.pictureClipboard.data(), solid);
    // The enlarged window is put next and has to be solid, or pixels of colour 0 would let the
    // unscaled copy show through.
    kit::setSolid();
}

void drawZoomedWindow(Editor& editor) {
    const EditorState& state = editor.data.editorState;
    const int x = editedSettings(state).originX, y = editedSettings(state).originY;
    uint8_t* zoom = editor.data.zoomBuffer.data();
    // The extents are added as they are because both corners are included: 29 and 13 at 8 x 8 cut
    // out 30 x 14 pixels, which fill 240 x 112. Source and target are the same layer, so the block
    // goes through zoomBuffer; otherwise the enlarged pixels would overwrite ones not yet read.
    kit::getBlock(FrameLayer, x, y, x + editedSettings(state).extentX,
                  y + editedSettings(state).extentY, zoom);
    kit::scaledPut(FrameLayer, WindowLeft, WindowTop, zoom, WindowWidth, WindowHeight);
    kit::setTransparent();
}

void drawBackgrounds() {
    kit::filledBox(FrameLayer, 272, 16, 303, 159, 0);
    kit::filledBox(FrameLayer, 256, 160, 303, 175, 1);
    drawFrameBorder();
    // The first box grows outwards from the window's edge and the second shrinks inwards from the
    // far side of the arrow strips. Together they fill the strips right of and below the window
    // with rings of colours 7 and 8: on row 60, x 256 is u 0 and colour 7, x 257 is u 1 and colour
    // 8.
    for (int u = 0; u <= 7; ++u) {
        kit::box(FrameLayer, 15 - u, 15 - u, 256 + u, 128 + u, 7 + u % 2);
        kit::box(FrameLayer, 15 - u, 15 - u, 271 - u, 143 - u, 7 + u % 2);
    }
}

void drawScrollArrows(const Editor& editor) {
    for (int k = 0; k < 4; ++k) {
        const int u = 8 * k;
        putArrow(editor.data, ArrowLeft, 24 + u, 132, pressed(editor, OriginLeftId + k));
        putArrow(editor.data, ArrowRight, 216 + u, 132, pressed(editor, OriginRightId + k));
        putArrow(editor.data, ArrowUp, 260, 24 + u, pressed(editor, OriginUpId + k));
        putArrow(editor.data, ArrowDown, 260, 88 + u, pressed(editor, OriginDownId + k));
    }
}

void drawButtons(const Editor& editor) {
    const EditorState& state = editor.data.editorState;
    putButton(editor, 0, 272, 120, pressed(editor, CopyId));
    putButton(editor, 2, 272, 128, pressed(editor, PasteId));
    putButton(editor, 4, 264, 164, pressed(editor, ClearIntoGridId));
    putButton(editor, 6, 120, 132, pressed(editor, ViewOutputId));
    putButton(editor, 8, 272, 136, pressed(editor, UndoId));
    // These two pairs show a setting and not a press: one button of each pair is down at all
    // times.
    const bool solid = editedSettings(state).pasteMode == SolidPaste;
    putButton(editor, 26, 0, 80, solid);
    putButton(editor, 28, 0, 96, !solid);
    putButton(editor, 30, 0, 32, !tileSetEdited(state));
    putButton(editor, 32, 0, 48, tileSetEdited(state));
}

void drawToolButtons(const Editor& editor) {
    const EditorState& state = editor.data.editorState;
    const int tool = editedSettings(state).tool;
    for (int k = 0; k < 8; ++k) putButton(editor, 10 + 2 * k, 144 + 16 * k, 144, tool == k);
    // The normal sprites are the even slots 34 to 46, six operations and then the select tool. The
    // pressed ones, the odd slots after them, are put on top: select while it is the chosen tool,
    // an operation only while held.
    for (int k = 0; k < 7; ++k) putSprite(editor.data, 34 + 2 * k, 144 + 16 * k, 160);
    if (tool == SelectTool) putSprite(editor.data, 47, 240, 160);
    for (int k = 0; k < 6; ++k)
        if (pressed(editor, FirstSelectionOpId + k))
            putSprite(editor.data, 35 + 2 * k, 144 + 16 * k, 160);
    const int current = editedSettings(state).currentColour;
    for (int k = 0; k < 4; ++k) {
        const int x = 272 + 8 * k;
        for (int y = 144; y <= 159; ++y)
            for (int px = x; px <= x + 7; ++px)
                kit::setByte(FrameLayer, px, y,
                             ditherColour(k, px, y, current, editor.markedColour));
        if (tool == FirstDitherTool + k) kit::box(FrameLayer, x, 144, x + 7, 159, ChosenColour);
    }
}

// "Zoom:" or "Size:" over four rows of choices, the chosen one filled.
void drawChoiceList(std::string_view title, int titleY, int chosen) {
    static constexpr std::string_view Labels[] = {"1 x 1", "2 x 2", "4 x 4", "8 x 8"};
    shadowText(title, 276, titleY, 55, 50);
    // Rows are 10 pixels high and start 7 below the title: with the title at 17, choice 3 fills
    // rows 54 to 63.
    const int top = titleY + 7 + 10 * chosen;
    kit::filledBox(FrameLayer, 272, top, 303, top + 9, PreviewColour);
    kit::filledBox(FrameLayer, 273, top + 1, 302, top + 8, ChosenColour);
    for (int i = 0; i < 4; ++i) shadowText(Labels[i], 275, titleY + 9 + 10 * i, 6, 4);
}

void markGridColour(int colour, int outline) {
    // Colour 0 has a cell of its own left of the grid. Otherwise colour 100 gives column 4 and row
    // 6 % 4 = 2, so its cell starts at (48, 160). The % 4 lets one formula serve both pictures, as
    // their first colours, 64 and 128, are multiples of 64.
    const int x = colour == 0 ? 8 : 16 + 8 * (colour % 16);
    const int y = colour == 0 ? 144 : 144 + 8 * ((colour / 16) % 4);
    kit::box(FrameLayer, x - 1, y - 1, x + 8, y + 8, outline);
}

void drawColourGrid(const Editor& editor) {
    const EditorState& state = editor.data.editorState;
    const int first = firstPictureColour(state);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 16; ++c)
            kit::filledBox(FrameLayer, 16 + 8 * c, 144 + 8 * r, 23 + 8 * c, 151 + 8 * r,
                           first + c + 16 * r);
    kit::box(FrameLayer, 16, 144, 80, 160, 0);
    kit::box(FrameLayer, 80, 160, 143, 175, 0);
    kit::filledBox(FrameLayer, 8, 144, 15, 151, 0);
    markGridColour(editedSettings(state).currentColour, PreviewColour);
    // Drawn second, so this frame is the one seen when both colours are the same.
    markGridColour(editor.markedColour, ChosenColour);
}

void drawRgbPanel(const Editor& editor) {
    const int colour = editedSettings(editor.data.editorState).currentColour;
    constexpr int PanelColours[3] = {253, 254, 255};
    constexpr std::string_view Names[3] = {"R", "G", "B"};
    for (int j = 0; j < 3; ++j) {
        const int x = 16 + 32 * j;
        kit::filledBox(FrameLayer, x, 177, x + 31, 199, PanelColours[j]);
        for (int k = 0; k < 2; ++k) {
            // The six up arrows have consecutive ids, two per component, and the down arrows
            // follow 6 later. The second green pair is j 1 and k 1: ComponentUpId + 3 for up and +
            // 9 for down.
            const int id = ComponentUpId + 2 * j + k;
            putArrow(editor.data, ArrowUp, x + 8 + 8 * k, 184, pressed(editor, id));
            putArrow(editor.data, ArrowDown, x + 8 + 8 * k, 192, pressed(editor, id + 6));
        }
        // Green is light, so its texts are dark on a light shadow.
        const int text = j == 1 ? 0 : 22, shadow = j == 1 ? 22 : 0;
        shadowText(Names[j], x, 192, text, shadow);
        const int value = editor.data.basePalette[static_cast<size_t>(colour * 3 + j)];
        shadowText(zeroPadded(value, 2), x + 8, 177, text, shadow);
    }
    shadowText(zeroPadded(colour, 3), 120, 177, 6, 4);
    kit::filledBox(FrameLayer, 112, 184, 143, 199, colour);
}

void drawStatusLine(const Editor& editor) {
    kit::filledBox(FrameLayer, 160, 182, 303, 191, 0);
    const PictureEditing& picture = editor.data.pictureEditing;
    if (overWindow(editor.input)) {
        const std::string text =
            "(" + std::to_string(picture.anchor.x) + ", " + std::to_string(picture.anchor.y) +
            ")-(" + std::to_string(picture.point.x) + ", " + std::to_string(picture.point.y) + ")";
        shadowText(text, 162, 184, 6, 4);
    }
    // The tip goes to the same place as the coordinates. They do not collide because the window
    // itself has no tip.
    const std::string_view tip = pictureTooltip(editor.ids.modeHot);
    if (!tip.empty()) shadowText(tip, 162, 184, 60, 57);
}

} // namespace

void drawPictureEditor(Editor& editor) {
    if (editor.viewOutput) {
        drawViewOutput(editor);
        return;
    }
    const EditorState& state = editor.data.editorState;
    // Needed on every call, since drawZoomedWindow left transparent puts on at the end of the
    // previous one.
    kit::setSolid();
    kit::copyLayer(editedLayer(state), FrameLayer);
    drawPreview(editor);
    drawCrawlingSelection(editor);
    drawPastePreview(editor);
    drawZoomedWindow(editor);
    drawBackgrounds();
    drawScrollArrows(editor);
    drawButtons(editor);
    drawToolButtons(editor);
    drawChoiceList("Zoom:", 17, editedSettings(state).zoom);
    drawChoiceList("Size:", 65, editedSettings(state).size);
    drawColourGrid(editor);
    drawRgbPanel(editor);
    drawStatusLine(editor);
}

} // namespace level

/*
 * Turns one pass of mouse and key input into changes to the edited picture's layer, its settings
 * and the view. The settings are put in range first, then zoom and origin are settled, and only
 * then is the pointer turned into a picture point for the tools. A stroke spans several passes
 * through the shared anchor, previous point and current point. Undo rests on one layer copy, taken
 * when a stroke starts or before the picture is cleared into a grid.
 */
#include <algorithm>
#include <string>

#include "kit/kit.h"
#include "level/controls/control_areas.h"
#include "level/picture/picture_colours.h"
#include "level/picture/picture_controls.h"
#include "level/picture/picture_editor.h"
#include "level/picture/picture_selection.h"
#include "level/picture/picture_settings.h"
#include "level/picture/picture_tools.h"
#include "level/picture/picture_view.h"

namespace level {

namespace {

// How far the arrows 4..19 move the view origin.
constexpr int OriginSteps[4] = {-4, -3, -2, -1};

// False on the pass of the release, which the callers handle separately.
bool down(int button) {
    return button == ButtonPressed || button == ButtonHeld;
}

PictureRect selection(const EditorState& state) {
    return {editedSettings(state).selectionX1, editedSettings(state).selectionY1,
            editedSettings(state).selectionX2, editedSettings(state).selectionY2};
}

// The corners may come in any order: a drag from (40, 10) to (12, 30) is stored as 12, 10, 40, 30.
void setSelection(EditorState& state, PicturePoint a, PicturePoint b) {
    editedSettings(state).selectionX1 = static_cast<int16_t>(std::min(a.x, b.x));
    editedSettings(state).selectionY1 = static_cast<int16_t>(std::min(a.y, b.y));
    editedSettings(state).selectionX2 = static_cast<int16_t>(std::max(a.x, b.x));
    editedSettings(state).selectionY2 = static_cast<int16_t>(std::max(a.y, b.y));
}

int16_t& currentColour(EditorState& state) {
    return editedSettings(state).currentColour;
}

// The old colour must be saved before it is overwritten. Picking 90 while 70 is current leaves 70
// marked, and that pair is what colour swapping and dithering work with.
void pickColour(Editor& editor, int colour) {
    editor.markedColour = currentColour(editor.data.editorState);
    currentColour(editor.data.editorState) = static_cast<int16_t>(colour);
}

// The actions of the controls that repeat on the click pulse.
void pulseAction(Editor& editor, int id) {
    LevelData& data = editor.data;
    EditorState& state = data.editorState;
    const int layer = editedLayer(state);
    if (id >= OriginUpId && id < OriginDownId) moveOrigin(state, 0, OriginSteps[id - OriginUpId]);
    if (id >= OriginDownId && id < OriginLeftId) moveOrigin(state, 0, id - OriginDownId + 1);
    if (id >= OriginLeftId && id < OriginRightId)
        moveOrigin(state, OriginSteps[id - OriginLeftId], 0);
    if (id >= OriginRightId && id < ViewOutputId) moveOrigin(state, id - OriginRightId + 1, 0);
    if (id >= ComponentUpId && id < FirstToolId) {
        // Id 36 gives k = 9 % 6 = 3: k / 2 = 1 is green, the odd k means a step of 1, and an id
        // from 33 on makes it negative, so green goes down by 1.
        const int k = (id - ComponentUpId) % 6;
        const int delta = (k % 2 == 0 ? 10 : 1) * (id < ComponentDownId ? 1 : -1);
        if (changeComponent(data, currentColour(state), k / 2, delta)) markChanged(data);
    }
    if (id >= FirstSelectionOpId && id < CopyId) {
        // Ids 48..51 scroll right, down, left and up; 52 mirrors and 53 flips.
        constexpr SelectionScroll Scrolls[4] = {ScrollRight, ScrollDown, ScrollLeft, ScrollUp};
        const PictureRect rect = selection(state);
        const int k = id - FirstSelectionOpId;
        if (k < 4)
            scrollSelection(layer, rect, Scrolls[k]);
        else if (k == 4)
            mirrorSelection(layer, rect);
        else
            flipSelection(layer, rect);
        markChanged(data);
    }
}

// The tools on a pass with the left button on the window: pressed, held or released.
void windowTool(Editor& editor) {
    LevelData& data = editor.data;
    EditorState& state = data.editorState;
    PictureEditing& picture = data.pictureEditing;
    const int layer = editedLayer(state);
    const int left = editor.input.left;
    if (left == ButtonPressed) {
        // Copied before the tool draws, and not again while the button is held, so one undo takes
        // back the whole stroke.
        picture.anchor = picture.point;
        kit::copyLayer(layer, undoLayer(state));
    }
    const int tool = editedSettings(state).tool;
    const int colour = currentColour(state);
    const int size = OutputSizes[static_cast<size_t>(editedSettings(state).size)];
    bool painted = true;
    if (tool == PenTool) {
        penStroke(layer, picture.point, picture.previous, size, colour);
    } else if (tool >= LineTool && tool <= FilledCircleTool) {
        // A shape is drawn once, on release, from the anchor to the final point. Drawing on each
        // held pass would leave every shape in between on the layer.
        painted = left == ButtonReleased;
        if (painted) drawShape(layer, tool, picture.anchor, picture.point, colour);
    } else if (tool == SprayTool) {
        spray(layer, picture.point, size, colour, editor.random, data.cosTable, data.sinTable);
    } else if (tool == PaintTool) {
        kit::floodFill(layer, picture.point.x, picture.point.y, colour);
    } else if (tool == SelectTool) {
        setSelection(state, picture.anchor, picture.point);
        // Moving the selection alters no pixels, so the level is not marked as changed.
        painted = false;
    } else if (tool == PasteTool) {
        // Pastes on the press alone, or holding the button would stamp a copy on every pass.
        painted = left == ButtonPressed && picture.clipboardFilled;
        if (painted)
            pasteClipboard(layer, picture.point, data.pictureClipboard.data(),
                           editedSettings(state).pasteMode == SolidPaste ? colour : -1);
    } else {
        // Any tool number not matched above is taken as a dithering pen, so a new tool needs its
        // own branch before this one.
        ditherStroke(layer, picture.point, picture.previous, size, tool - FirstDitherTool, colour,
                     editor.markedColour);
    }
    if (painted) markChanged(data);
}

void switchPicture(Editor& editor, EditedPicture picture) {
    EditorState& state = editor.data.editorState;
    // Without this return, pressing the button of the picture already being edited would shift the
    // marked colour again.
    if (state.editedPicture == picture) return;
    state.editedPicture = picture;
    // The marked colour moves to the same place in the other picture's range: 70 becomes 134, and
    // 70 again on the way back.
    editor.markedColour += picture == EditedPicture::TileSet ? PictureColours : -PictureColours;
}

// The controls that act on the left press.
void pressAction(Editor& editor, int id) {
    EditorState& state = editor.data.editorState;
    const int x = editor.input.pointerX, y = editor.input.pointerY;
    if (id == EditBackgroundId) switchPicture(editor, EditedPicture::Background);
    if (id == EditTileSetId) switchPicture(editor, EditedPicture::TileSet);
    if (id == SolidPasteId) editedSettings(state).pasteMode = SolidPaste;
    if (id == TransparentPasteId) editedSettings(state).pasteMode = TransparentPaste;
    if (id == ColourZeroId) {
        currentColour(state) = 0;
        editor.markedColour = 0;
    }
    // The grid has 16 cells of 8 x 8 pixels to a row, starting at (16, 144). A press at (40, 160)
    // is column 3 of row 2, the picture's first colour + 35.
    if (id == ColourGridId)
        pickColour(editor, firstPictureColour(state) + (x - 16) / 8 + 16 * ((y - 144) / 8));
    if (id >= FirstToolId && id <= SelectToolId)
        editedSettings(state).tool = int16_t(id - FirstToolId);
    if (id >= FirstDitherPenId && id < FirstDitherPenId + 4)
        editedSettings(state).tool = static_cast<int16_t>(FirstDitherTool + id - FirstDitherPenId);
}

void selectionKeys(Editor& editor) {
    const std::string& key = editor.input.key;
    // An empty key, or one with a name longer than a character, does nothing here.
    if (key.size() != 1) return;
    EditorState& state = editor.data.editorState;
    const int layer = editedLayer(state);
    const char c = key[0];
    if (c == 'r' || c == 'R')
        swapColours(layer, selection(state), currentColour(state), editor.markedColour);
    else if (c == '=' || c == '+')
        addToPixels(layer, selection(state), 1);
    else if (c == '-' || c == '_')
        addToPixels(layer, selection(state), -1);
    else
        return;
    markChanged(editor.data);
}

// The controls that act on a left release over the control that was pressed.
void releaseAction(Editor& editor, int id) {
    LevelData& data = editor.data;
    EditorState& state = data.editorState;
    const int layer = editedLayer(state);
    if (id == ViewOutputId) editor.viewOutput = true;
    if (id == CopyId) {
        copyToClipboard(layer, selection(state), data.pictureClipboard.data());
        data.pictureEditing.clipboardFilled = true;
    }
    // This just selects the tool; the pixels are pasted by the next press on the window.
    if (id == PasteId && data.pictureEditing.clipboardFilled)
        editedSettings(state).tool = PasteTool;
    if (id == UndoId) {
        // The present picture is not saved first, so undoing twice gives the same result as
        // undoing once.
        kit::copyLayer(undoLayer(state), layer);
        markChanged(data);
    }
    if (id == ClearIntoGridId) {
        // The button lies outside the window, so no stroke has saved the picture; the copy must
        // come before the clearing.
        kit::copyLayer(layer, undoLayer(state));
        clearIntoGrid(layer, tileSetEdited(state));
        markChanged(data);
    }
}

} // namespace

void pictureEditorInput(Editor& editor) {
    InputState& input = editor.input;
    LevelData& data = editor.data;
    EditorState& state = data.editorState;
    PictureEditing& picture = data.pictureEditing;
    if (editor.viewOutput) {
        // The press that ends the full-screen view does nothing else.
        if (input.left != ButtonPressed && input.right != ButtonPressed) return;
        editor.viewOutput = false;
        // As a held button, the click fails the ButtonPressed tests below while the rest of the
        // pass goes on.
        if (input.left == ButtonPressed) input.left = ButtonHeld;
        if (input.right == ButtonPressed) input.right = ButtonHeld;
    }
    limitPictureSettings(state);
    startWithSensibleExtent(state, picture);
    currentColour(state) = static_cast<int16_t>(pictureColour(currentColour(state)));
    ControlIds& ids = editor.ids;
    const int hit = hitTest(pictureControls(), input, ids, ids.modeHot);
    // The rows are 10 pixels high from y 24, so a press at y 47 chooses row 2.
    if (input.left == ButtonPressed && hit == ZoomId)
        chooseZoom(state, picture, (input.pointerY - 24) / 10);
    if (down(input.left) && shownPressed(ids, hit, SizeId))
        editedSettings(state).size = static_cast<int16_t>((input.pointerY - 72) / 10);
    if (input.clickPulse && hit != 0 && shownPressed(ids, hit, hit)) pulseAction(editor, hit);
    // A drag that began on the window and has left it moves the view; it paints nothing, since the
    // tools also need the pointer on the window.
    if (ids.active == WindowId && down(input.left) && hit != WindowId)
        followPointer(state, input.pointerX, input.pointerY);
    stepZoomAnimation(state, picture);
    // Comes after the arrows, the drag and the zoom, each of which may have moved the origin.
    clampOrigin(state);
    // While a zoom is running, painting, keys and releases are skipped and both stored points keep
    // their values.
    if (picture.zoomStep != 0) return;

    // Shifted before the new point is read, so that pen and dither strokes get both ends of this
    // pass's movement.
    picture.previous = picture.point;
    picture.point = pointerPoint(state, input.pointerX, input.pointerY);
    if (input.right == ButtonPressed && hit == WindowId)
        pickColour(editor, kit::getByte(editedLayer(state), picture.point.x, picture.point.y));
    // The release counts too, as the shapes are drawn then. A press that began on another control
    // and slid onto the window paints nothing.
    if (input.left != ButtonUp && hit == WindowId && ids.active == WindowId) windowTool(editor);
    if (input.left == ButtonPressed && hit != WindowId) pressAction(editor, hit);
    selectionKeys(editor);
    if (hit != 0 && releasedOn(input, ids, hit, hit)) releaseAction(editor, hit);
}

} // namespace level

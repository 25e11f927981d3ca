/*
 * Carries out the picture editor's colour keys: copy, paste and gradient on the palette, and
 * copying the tile set's selection. pictureEditorKeys picks the action, and the colour actions
 * work on the edited picture's current colour. Colours are read from the base palette and written
 * to both palettes, after which the level is marked as changed.
 */
#include "level/shell/colour_keys.h"

#include <algorithm>
#include <cmath>

#include "level/tiles/tile_clipboard.h"

namespace level {

namespace {

int component(const Palette& palette, int colour, int c) {
    return palette[static_cast<size_t>(colour) * 3 + static_cast<size_t>(c)];
}

void setInBoth(LevelData& data, int colour, const int rgb[3]) {
    setColour(data.basePalette, colour, rgb[0], rgb[1], rgb[2]);
    setColour(data.workPalette, colour, rgb[0], rgb[1], rgb[2]);
}

void copyTileSetSelectionToClipboard(LevelData& data) {
    const EditorState& state = data.editorState;
    // The selection belongs to the tile set picture, so the key does nothing while another picture
    // is edited.
    if (state.editedPicture != EditedPicture::TileSet) return;
    const PictureSettings& tileSet = settingsOf(state, EditedPicture::TileSet);
    copyTileSetSelection(data.mapEditing.clipboard, tileSet.selectionX1, tileSet.selectionY1,
                         tileSet.selectionX2, tileSet.selectionY2);
}

} // namespace

int currentPictureColour(const EditorState& state) {
    // The result indexes the palette directly, so a stored value outside it is pulled to the
    // nearest end.
    return std::clamp<int>(editedSettings(state).currentColour, 0, PaletteColours - 1);
}

void copyCurrentColour(Editor& editor) {
    const int colour = currentPictureColour(editor.data.editorState);
    // The base palette is the source because the working one can hold temporary colours, such as
    // the heroine's in the preview.
    for (int c = 0; c < 3; ++c)
        editor.data.colourClipboard[static_cast<size_t>(c)] =
            static_cast<uint8_t>(component(editor.data.basePalette, colour, c));
}

void pasteCurrentColour(Editor& editor) {
    const int colour = currentPictureColour(editor.data.editorState);
    const int rgb[3] = {editor.data.colourClipboard[0], editor.data.colourClipboard[1],
                        editor.data.colourClipboard[2]};
    setInBoth(editor.data, colour, rgb);
    markChanged(editor.data);
}

// Fills the colours strictly between the two ends, which may come in either order. The ends are
// never written, so every step reads the same two values.
void makeGradient(LevelData& data, int firstColour, int lastColour) {
    const int low = std::clamp(std::min(firstColour, lastColour), 0, PaletteColours - 1);
    const int high = std::clamp(std::max(firstColour, lastColour), 0, PaletteColours - 1);
    // Neighbouring or equal ends have nothing between them, and the level stays unmarked.
    if (high - low < 2) return;
    for (int colour = low + 1; colour < high; ++colour) {
        int rgb[3];
        for (int c = 0; c < 3; ++c) {
            const int from = component(data.basePalette, low, c);
            const int to = component(data.basePalette, high, c);
            const double value =
                from + static_cast<double>(to - from) * (colour - low) / (high - low);
            // With 0 at colour 10 and 12 at colour 14, colours 11 to 13 come to 3, 6 and 9; the
            // next line then turns the 3 into 4.
            rgb[c] = static_cast<int>(std::nearbyint(value));
            if (rgb[c] % 4 == 3) ++rgb[c];
        }
        setInBoth(data, colour, rgb);
    }
    markChanged(data);
}

void pictureEditorKeys(Editor& editor, char key) {
    if (key == 'C') copyCurrentColour(editor);
    if (key == 'P') pasteCurrentColour(editor);
    if (key == 'I')
        makeGradient(editor.data, editor.markedColour,
                     currentPictureColour(editor.data.editorState));
    if (key == 'Z') copyTileSetSelectionToClipboard(editor.data);
}

} // namespace level

// What the pictures' palette rows and the tile set's pixels mean: rows 197..199 of the
// background or the tile set (colour c at column c) and the tile-set picture come from the
// input; the colours are read as a load reads them, the tile set is cut into its images and
// the translucency table is made again, then the editor works for a few passes in a mode the
// input picks. Every colour read is a VGA colour (0..63 each) and writes back as it reads.
#include <cstddef>
#include <cstdint>

#include "fuzz/level_editor_fuzz.h"
#include "level/data/level_files.h"
#include "level/palette/blend_table.h"
#include "level/shell/tile_set_render.h"

namespace {

constexpr int Passes = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    level::Editor& editor = fuzz::freshEditor();
    level::LevelData& level = editor.data;
    fuzz::InputBytes input{data, size};
    const int mode = input.byte();
    const bool tileSet = (input.byte() & 1) != 0;
    const int layer = tileSet ? level::TileSetLayer : level::BackgroundLayer;
    const int first = tileSet ? level::TileSetFirstColour : level::BackgroundFirstColour;

    uint8_t* pixels = level::layerBytes(layer);
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < level::PictureColours; ++c)
            pixels[(level::PaletteRowsTop + row) * kit::ScreenWidth + c] = input.byte();
    // The rest of the input is the picture from its top left corner on.
    for (int offset = 0; offset < level::PaletteRowsTop * kit::ScreenWidth && !input.empty();
         ++offset)
        pixels[offset] = input.byte();

    level::readPaletteRows(layer, level.basePalette, first, level::PictureColours);
    for (uint8_t component : level.basePalette)
        if (component > 63) __builtin_trap();
    const level::Palette read = level.basePalette;
    level::writePaletteRows(layer, level.basePalette, first, level::PictureColours);
    level::readPaletteRows(layer, level.basePalette, first, level::PictureColours);
    if (level.basePalette != read) __builtin_trap();
    level::copyBaseToWork(level);

    if (tileSet) level::renderTileSet(level);
    level::computeBlendTable(level);
    fuzz::runPasses(editor, mode, input, Passes);
    return 0;
}

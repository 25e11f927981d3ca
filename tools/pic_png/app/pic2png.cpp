// pic2png: a 320 x 200 picture of the game as an 8-bit palette PNG, every pixel's index the
// picture's byte, in the colours the level editor shows it with.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/png/png_image.h"
#include "tools/command_line/command_line.h"
#include "tools/pic_png/picture_files.h"
#include "tools/pic_png/picture_kind.h"
#include "tools/pic_png/shown_colours.h"

namespace {

// Reads one picture through the kit and writes it out as an indexed PNG. main settles the
// picture's kind first, from --kind or else from the file name, then opens the kit, reads the
// pixels and asks for the shown colours while the picture still lies in the kit layer. Failures of
// reading and writing gather in one string, so the kit is closed on a single path before the exit
// code is chosen.
constexpr char Usage[] =
    "Usage: pic2png PICTURE OUT.PNG [--kind background|tiles]\n"
    "Writes a 320 x 200 picture of the game as an 8-bit palette PNG: a background (.BIT), a\n"
    "tile set (.TIL), an interface or title page (.PAG) or the save-data page (.SAV). Each\n"
    "pixel's palette index is the picture's byte, and the palette holds the colours the level\n"
    "editor shows it with: those its palette rows bring (64..127 for a background, 128..191\n"
    "for a tile set, the interface colours for pages A..D) and the editor's fixed grey ramp\n"
    "for the others. png2pic brings such a PNG back to the same bytes.\n"
    "\n"
    "  --kind KIND    background or tiles: read PICTURE as that kind whatever its name\n"
    "  --help         show this text\n"
    "  --version      show the version\n"
    "\n"
    "PICTURE is only read. OUT.PNG is replaced only when it is complete.\n"
    "Exit codes: 0 done, 1 the picture could not be read or the PNG written, 2 wrong\n"
    "arguments.\n";

} // namespace

int main(int argc, char** argv) {
    std::optional<pic_png::Picture> kind;
    const tools::ToolOptions options = [&](const std::string& word, const tools::NextWord& next,
                                           std::string& why) {
        return pic_png::takeKindOption(word, next, why, kind);
    };
    tools::CommandLine line;
    if (const auto done = tools::startTool(
            argc, argv, {"pic2png", Usage, 2, "PICTURE and OUT.PNG are needed"}, options, line))
        return *done;
    std::string error;
    // The file name decides when --kind gave nothing. The assignment inside the condition stores
    // its answer, so below this block kind holds a value and *kind may be read.
    if (!kind && !(kind = pic_png::pictureOfFile(line.positional[0]))) {
        error = "cannot tell what picture " + line.positional[0] +
                " is by its name (.BIT, .TIL, A..D.PAG, L2.PAG, .SAV); give --kind";
        // Decided before kit::init, so this exit has nothing to close.
        return *tools::answerCommandLine("pic2png", Usage, false, error, false, false);
    }

    if (kit::init(pic_png::PictureLayers, 0, 0) != 0)
        return tools::failTool("pic2png", kit::errorText());
    std::vector<uint8_t> pixels;
    error = pic_png::readPicture(line.positional[0], pixels);
    if (error.empty()) {
        kit::png::PngImage png;
        png.width = kit::ScreenWidth;
        png.height = kit::ScreenHeight;
        png.indices = pixels;
        // shownColours is given the layer's number, not the pixels, so this has to come after
        // readPicture has filled PictureLayer and before kit::close.
        png.palette = pic_png::pngColours(pic_png::shownColours(*kind, pic_png::PictureLayer));
        error = kit::png::writePngFile(line.positional[1], png);
    }
    // Success and both failures meet here. The message is already a string of its own, so it can
    // be reported after the kit is closed.
    kit::close();
    if (!error.empty()) return tools::failTool("pic2png", error);
    return 0;
}

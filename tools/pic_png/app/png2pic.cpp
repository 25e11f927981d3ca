// png2pic: a PNG of up to 320 x 200 pixels into a background or tile-set picture of the game,
// in at most the picture's 64 colours.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "kit/kit.h"
#include "kit/png/png_image.h"
#include "tools/command_line/command_line.h"
#include "tools/pic_png/picture_files.h"
#include "tools/pic_png/picture_import.h"
#include "tools/pic_png/picture_kind.h"

namespace {

// Turns a PNG into a background or tile-set picture file. main settles the kind, from --kind or
// else from the folder of the target, and reads the PNG before it opens the kit. Then it loads the
// old picture if there is one, lets importPng lay the PNG over it and writes the result. A single
// error string carries the state: once it is set the later steps are skipped, so the target is
// written only after the steps before it succeeded.
constexpr char Usage[] =
    "Usage: png2pic IN.PNG PICTURE [--dither] [--kind background|tiles]\n"
    "Brings a PNG of up to 320 x 200 pixels into a background picture (in a BITS folder) or a\n"
    "tile set (in a TILES folder) of the game. Its rows 0..191 are the art; rows 192..199 hold\n"
    "no art, and columns 0..63 of rows 197..199 are the palette rows of the picture's 64\n"
    "colours (64..127 or 128..191).\n"
    "\n"
    "A palette PNG in the picture's colours, as pic2png writes it, is taken index for index:\n"
    "a 320 x 200 one gives the picture's bytes back exactly, and colours changed in its\n"
    "palette go into the palette rows. Any other PNG is taken by its colours: up to 64 are kept\n"
    "exactly (in the palette's 6-bit components), more are reduced to 64 with libimagequant.\n"
    "In a tile set a pixel with alpha below 128 becomes colour 0, which tiles do not draw.\n"
    "\n"
    "  --dither       dither where the colours are reduced\n"
    "  --kind KIND    background or tiles, for a PICTURE that lies in no BITS or TILES folder\n"
    "  --help         show this text\n"
    "  --version      show the version\n"
    "\n"
    "PICTURE is written as the level editor saves it, and only when complete; what the PNG\n"
    "does not cover of rows 192..199 keeps the old picture's bytes.\n"
    "Exit codes: 0 done, 1 the PNG could not be read or the picture written, 2 wrong\n"
    "arguments.\n";

} // namespace

int main(int argc, char** argv) {
    std::optional<pic_png::Picture> kind;
    bool dither = false;
    // Writes into dither and kind by reference, so both are read only after startTool has
    // returned.
    const tools::ToolOptions options = [&](const std::string& word, const tools::NextWord& next,
                                           std::string& why) {
        if (word == "--dither") {
            dither = true;
            return tools::OptionTaken::Yes;
        }
        return pic_png::takeKindOption(word, next, why, kind);
    };
    tools::CommandLine line;
    if (const auto done = tools::startTool(
            argc, argv, {"png2pic", Usage, 2, "IN.PNG and PICTURE are needed"}, options, line))
        return *done;
    std::string error;
    // The folder is that of PICTURE, the second argument, and not of the PNG. An explicit --kind
    // wins over it.
    if (!kind && !(kind = pic_png::pictureOfFolder(line.positional[1]))) {
        error = line.positional[1] +
                " lies in no BITS or TILES folder: give --kind background or --kind tiles";
        return *tools::answerCommandLine("png2pic", Usage, false, error, false, false);
    }
    const std::string& in = line.positional[0];
    const std::string& target = line.positional[1];

    kit::png::PngImage png;
    error = kit::png::readPngFile(in, png, kit::ScreenWidth, kit::ScreenHeight);
    // A PNG that cannot be read never opens the kit. A failed init sets error, which skips the
    // block below and with it the kit::close there.
    if (error.empty() && kit::init(pic_png::PictureLayers, 0, 0) != 0) error = kit::errorText();
    pic_png::ImportOutcome outcome;
    if (error.empty()) {
        // What the PNG leaves of the old picture stays; a new picture starts at colour 0.
        std::vector<uint8_t> picture(kit::LayerSize, 0);
        std::error_code missing;
        // The error code keeps exists() from throwing. A target that is not there leaves the zeros
        // in place, while one that is there but cannot be read ends the import, so its bytes are
        // not replaced by a picture built on zeros.
        if (std::filesystem::exists(target, missing)) error = pic_png::readPicture(target, picture);
        if (error.empty()) error = pic_png::importPng(png, *kind, dither, picture, outcome);
        // Skipped when the import failed, which leaves the old file untouched.
        if (error.empty()) error = pic_png::writePicture(target, picture);
        kit::close();
    }
    if (!error.empty()) return tools::failTool("png2pic", error);
    // The import takes one of two paths, so indicesKept and reduced are not both set. With neither
    // set, the art's colours fitted as they were. For example, 100 colours brought down to 64
    // print "100 colours reduced to 64", and ", dithered" follows when --dither was given.
    if (outcome.indicesKept)
        std::printf("%s: %d colours, indices kept\n", target.c_str(), outcome.colours);
    else if (outcome.reduced)
        std::printf("%s: %d colours reduced to %d%s\n", target.c_str(), outcome.pngColours,
                    outcome.colours, dither ? ", dithered" : "");
    else
        std::printf("%s: %d colours\n", target.c_str(), outcome.colours);
    return 0;
}

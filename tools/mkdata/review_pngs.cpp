/*
 * Turns the starter data into PNG files by loading each picture with the kit, showing it in its
 * own colours and dumping the screen. The interface pages are loaded first, because their colours
 * are the base palette for each picture. The list of pictures decides which file gets which extra
 * colours. Errors travel as text, an empty string means success, and the first error ends the run.
 */
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "kit/kit.h"
#include "kit/scenario/screen_dump.h"
#include "level/data/interface_images.h"
#include "level/data/level_files.h"
#include "level/data/world.h"
#include "tools/mkdata/art_rects.h"
#include "tools/mkdata/pictures.h"
#include "tools/mkdata/starter_data.h"

namespace mkdata {

namespace {

struct Picture {
    std::string file; // DOS path in the starter directory
    std::string png;
    int pictureColours; // 0 none, else the first colour its rows bring (64 or 128)
    // Set for the title page alone, whose colours are computed instead of read.
    bool titleRamp;
};

std::vector<Picture> reviewedPictures() {
    std::vector<Picture> pictures;
    for (char page = 'A'; page <= 'D'; ++page) {
        pictures.push_back(
            {level::interfacePageFile(page), std::string("page_") + page + ".png", 0, false});
    }
    pictures.push_back({std::string(level::TitlePageFile), "title_L2.png", 0, true});
    pictures.push_back({std::string(level::SaveDataFile), "savedata.png", 0, false});
    for (int n = 0; n < BackgroundCount; ++n) {
        // The single leading 0 gives two digits only while the counts stay at 10 or below.
        const std::string digits = "0" + std::to_string(n);
        pictures.push_back(
            {"BITS\\" + digits + ".BIT", "background_" + digits + ".png", 64, false});
    }
    for (int n = 0; n < TileSetCount; ++n) {
        const std::string digits = "0" + std::to_string(n);
        pictures.push_back({"TILES\\" + digits + ".TIL", "tileset_" + digits + ".png", 128, false});
    }
    for (int plane = 0; plane < level::MapPlanes; ++plane) {
        pictures.push_back(
            {level::mapFile('A', plane), "map_A" + std::to_string(plane) + ".png", 0, false});
    }
    return pictures;
}

std::string show(const Picture& picture, const level::Palette& interfaceColours) {
    constexpr int Layer = ScratchLayer;
    uint8_t unused[768];
    int width = 0;
    int height = 0;
    if (kit::loadImage(Layer, 0, 0, picture.file, unused, &width, &height) != 0) {
        return "cannot read " + picture.file + ": " + kit::errorText();
    }
    // Starts from a fresh copy, so the colours of one picture do not carry over to the next.
    level::Palette palette = interfaceColours;
    if (picture.titleRamp) {
        // Stops at 254, as colour 255 is set separately below.
        for (int i = 0; i < 255; ++i) level::setTitleRampColour(palette, i);
        level::setColour(palette, 255, 63, 63, 63);
    }
    if (picture.pictureColours)
        level::readPaletteRows(Layer, palette, picture.pictureColours, level::PictureColours);
    kit::setPalette(palette.data(), 0, level::PaletteColours);
    // The dump that follows in writeReviewPngs takes the screen, so the picture has to be copied
    // there from the scratch layer.
    kit::copyLayer(Layer, kit::Screen);
    return "";
}

} // namespace

std::string writeReviewPngs(const std::string& directory, const std::string& output) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(output, error);
    // Made absolute before the change of directory below; a relative output path would otherwise
    // end up inside the starter directory.
    const fs::path outputPath = fs::absolute(output, error);
    const fs::path previous = fs::current_path(error);
    fs::current_path(directory, error);
    if (error) return "cannot enter " + directory + ": " + error.message();
    std::string result;
    if (kit::init(GeneratorLayers, 0, 0) != 0) {
        result = std::string("cannot open the kit: ") + kit::errorText();
    } else {
        kit::setVideoMode(kit::VideoMode::Graphics);
        level::Palette interfaceColours{};
        for (char page = 'A'; page <= 'D' && result.empty(); ++page) {
            uint8_t unused[768];
            int width = 0;
            int height = 0;
            if (kit::loadImage(level::interfacePageLayer(page), 0, 0,
                               level::interfacePageFile(page), unused, &width, &height) != 0) {
                result = "cannot read " + level::interfacePageFile(page);
            }
        }
        // Runs only when all four pages have loaded.
        if (result.empty()) level::takeInterfaceColours(interfaceColours);
        for (const Picture& picture : reviewedPictures()) {
            if (!result.empty()) break;
            result = show(picture, interfaceColours);
            if (result.empty())
                result = kit::scenario::dumpScreen((outputPath / picture.png).string());
        }
        // Reached after a failed picture as well, so a kit that was opened is also closed.
        kit::close();
    }
    // Puts the caller's working directory back whether or not the run succeeded, and leaves the
    // result as it is.
    fs::current_path(previous, error);
    return result;
}

} // namespace mkdata

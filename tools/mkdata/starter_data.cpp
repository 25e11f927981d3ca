/*
 * Builds the complete starter directory: small files, interface pages, pictures, maps and music,
 * each painted into kit layers or encoded in memory and then written out. writeStarterData makes
 * the folders, enters the directory, opens the kit, runs the writers in turn, then closes the kit
 * and goes back. The writers use paths relative to the directory entered, so they work only in
 * between. Each step returns an empty string when done or a message saying what failed, and the
 * first message ends the run. Backgrounds, tile sets and maps reuse their layers, so each is
 * dumped before the next is painted.
 */
#include "tools/mkdata/starter_data.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <system_error>

#include "kit/kit.h"
#include "level/data/level_files.h"
#include "level/data/save_data_page.h"
#include "level/data/settings_file.h"
#include "level/data/world.h"
#include "music/store/cas_file.h"
#include "music/store/cxe_compiler.h"
#include "tools/mkdata/art_rects.h"
#include "tools/mkdata/font_tables.h"
#include "tools/mkdata/interface_palette.h"
#include "tools/mkdata/music_data.h"
#include "tools/mkdata/pages.h"
#include "tools/mkdata/pictures.h"
#include "tools/mkdata/starter_state.h"
#include "tools/mkdata/worlds.h"

namespace mkdata {

namespace {

namespace fs = std::filesystem;

// Host paths below the starter directory (the current directory while writing).
std::string writeBytes(const std::string& path, std::span<const uint8_t> bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in a failed state, so this one test covers opening,
    // writing and pushing out the buffered bytes.
    return file.flush() ? "" : "cannot write " + path;
}

std::string writeText(const std::string& path, const std::string& text) {
    return writeBytes(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// Takes a DOS path with backslashes, which the kit translates, while writeBytes and writeText take
// host paths with slashes.
std::string dump(int layer, const std::string& dosPath) {
    return kit::dumpLayer(layer, dosPath) == 0 ? "" : "cannot write " + kit::hostPath(dosPath);
}

std::string twoDigits(int number) {
    // Right for 0 to 99 only: 3 gives "03" and 12 gives "12".
    return std::string(1, static_cast<char>('0' + number / 10)) +
           static_cast<char>('0' + number % 10);
}

std::string writeSmallFiles() {
    const std::vector<uint8_t> blank(321, 128);
    const auto settings = level::encodeEditorSettings(starterEditorState());
    // All four files are written while the list is being built, before the loop looks at the first
    // result. A failure does not hold back the later files; the first one in list order is
    // reported.
    for (std::string error :
         {writeText("SOUND.INI", "1\n220\n5\n1\n"), writeBytes("BLANK", blank),
          writeBytes("SMALL.FNT", SmallFontFile), writeBytes("ZONEEDIT.INI", settings)}) {
        if (!error.empty()) return error;
    }
    return "";
}

std::string writeInterfacePages() {
    const level::Palette palette = interfacePalette();
    struct Page {
        int layer;
        void (*paint)(int layer);
        int first, count;
        char letter;
    };
    // Page A carries colours 0..23, B 24..47, C 48..63 and D 192..223. The gap from 64 to 191
    // belongs to the backgrounds and tile sets.
    const Page pages[] = {{PageA, paintPageA, 0, 24, 'A'},
                          {PageB, paintPageB, 24, 24, 'B'},
                          {PageC, paintPageC, 48, 16, 'C'},
                          {PageD, paintPageD, 192, 32, 'D'}};
    for (const Page& page : pages) {
        page.paint(page.layer);
        // The palette goes in after the painting, so that nothing the painter draws can cover its
        // rows.
        level::writePaletteRows(page.layer, palette, page.first, page.count);
        if (std::string error = dump(page.layer, level::interfacePageFile(page.letter));
            !error.empty()) {
            return error;
        }
    }
    paintTitlePage(TitlePage);
    if (std::string error = dump(TitlePage, std::string(level::TitlePageFile)); !error.empty())
        return error;

    // paintSaveDataArt draws over whatever the layer holds, unlike paintTitlePage, which clears
    // its own layer first.
    kit::clearLayer(level::SaveDataLayer);
    paintSaveDataArt(level::SaveDataLayer);
    writeOverviews(starterOverviews());
    level::writeDemoVariables(starterDemoVariables());
    return dump(level::SaveDataLayer, std::string(level::SaveDataFile));
}

std::string writePictures() {
    level::Palette palette{};
    for (int number = 0; number < BackgroundCount; ++number) {
        paintBackground(level::BackgroundLayer, number, palette);
        if (std::string error = dump(level::BackgroundLayer, "BITS\\" + twoDigits(number) + ".BIT");
            !error.empty()) {
            return error;
        }
    }
    for (int number = 0; number < TileSetCount; ++number) {
        paintTileSet(level::TileSetLayer, number, palette);
        if (std::string error = dump(level::TileSetLayer, "TILES\\" + twoDigits(number) + ".TIL");
            !error.empty()) {
            return error;
        }
    }
    return "";
}

std::string writeMaps() {
    for (int world = 0; world < level::WorldCount; ++world) {
        // Every world is laid in the same plane layers, so all its planes must be on disk before
        // the next one is laid.
        layWorld(world);
        for (int plane = 0; plane < level::MapPlanes; ++plane) {
            const std::string file = level::mapFile(level::worldLetter(world), plane);
            if (std::string error = dump(level::MapPlaneLayer + plane, file); !error.empty())
                return error;
        }
    }
    return "";
}

std::string writeMusic() {
    for (const Sample& sample : demoSamples()) {
        if (std::string error = writeBytes("MUSIC/" + sample.name, sample.wav); !error.empty())
            return error;
    }
    // One store serves all songs and is refilled by each buildSong, so the project and the
    // compiled bytes are both taken before the next round.
    auto store = std::make_unique<music::TrackStore>();
    const std::vector<Song> songs = demoSongs();
    for (int number = 0; number < SongCount; ++number) {
        const Song& song = songs[static_cast<size_t>(number)];
        buildSong(number, *store);
        std::vector<uint8_t> cxe;
        // Compiling comes before any write, so a song that fails leaves neither a project nor a
        // CXE from this run.
        if (!music::compileCxeBytes(*store, cxe))
            return "song " + song.project + " does not compile";
        // The compiled song is stored twice, under its project's name and under the short name the
        // levels use.
        for (std::string error : {writeBytes("MUSIC/" + song.project, music::casBytes(*store)),
                                  writeBytes("MUSIC/" + music::cxeNameFor(song.project), cxe),
                                  writeBytes("MUSIC/" + song.levelCxe, cxe)}) {
            if (!error.empty()) return error;
        }
    }
    return "";
}

std::string writeEverything() {
    for (auto step : {writeSmallFiles, writeInterfacePages, writePictures, writeMaps, writeMusic}) {
        if (std::string error = step(); !error.empty()) return error;
    }
    return "";
}

} // namespace

std::string writeStarterData(const std::string& directory) {
    std::error_code error;
    // The empty name stands for the directory itself. Folders that already exist are no error, so
    // a second run into the same place works.
    for (const char* folder : {"", "MAPS", "BITS", "TILES", "MAINPAGE", "MUSIC"}) {
        fs::create_directories(fs::path(directory) / folder, error);
        if (error)
            return "cannot create " + (fs::path(directory) / folder).string() + ": " +
                   error.message();
    }
    const fs::path previous = fs::current_path(error);
    fs::current_path(directory, error);
    if (error) return "cannot enter " + directory + ": " + error.message();
    // From here on a failure is kept in result instead of returned, because the current directory
    // still has to be restored below.
    std::string result;
    if (kit::init(GeneratorLayers, 0, 0) != 0) {
        result = std::string("cannot open the kit: ") + kit::errorText();
    } else if (std::string unfinished; kit::finishFileSets(&unfinished) != 0) {
        // A save cut short here would otherwise complete over the new files later.
        result = "cannot write " + unfinished;
        kit::close();
    } else {
        result = writeEverything();
        kit::close();
    }
    // If the work failed, that message wins over a failure to get back to the previous directory.
    fs::current_path(previous, error);
    if (!result.empty()) return result + " (in " + directory + ")";
    return error ? "cannot return to " + previous.string() : "";
}

} // namespace mkdata

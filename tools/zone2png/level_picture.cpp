#include "tools/zone2png/level_picture.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "kit/kit.h"
#include "kit/text/graphics_screen_render.h"
#include "level/controls/animation.h"
#include "level/controls/drawing.h"
#include "level/data/fatal_error.h"
#include "level/data/interface_images.h"
#include "level/data/level_files.h"
#include "level/data/level_loading.h"
#include "level/data/level_saving.h"
#include "level/data/map_planes.h"
#include "level/data/world.h"
#include "level/palette/blend_table.h"
#include "level/shell/angle_tables.h"
#include "level/shell/pass.h"
#include "level/shell/tile_set_render.h"

namespace zone2png {

namespace {

std::string fatalMessage;

void keepFatalMessage(std::string_view message) {
    fatalMessage = message;
}

// Closes the kit and goes back to the folder the tool started in, whatever happens.
struct Session {
    std::filesystem::path previous;
    level::FatalHandler handler = nullptr;
    ~Session() {
        if (kit::isOpen()) kit::close();
        level::setFatalHandler(handler);
        std::error_code ignored;
        if (!previous.empty()) std::filesystem::current_path(previous, ignored);
    }
};

// What start-up reads, in its order, for one level; false with fatalMessage set.
bool loadLevelData(level::LevelData& data, const LevelPictureRequest& request) {
    using namespace level;
    if (!finishInterruptedSaves() || !loadEditorFont() || !loadInterfacePages()) return false;
    if (!loadPicture(SaveDataLayer, SaveDataFile)) return false;
    takeInterfaceColours(data.basePalette);
    copyBaseToWork(data);
    takeInterfaceImages(data); // pastes into the save-data page: it is read again below
    if (!loadWorld(data, worldLetter(request.world))) return false;
    LevelSettings record{};
    std::string text;
    readSectorRecord(request.sectorX, request.sectorY, record, text);
    if (record[SectorsAcross] == 0) {
        fatalMessage = "no level covers sector " + std::to_string(request.sectorX) + "," +
                       std::to_string(request.sectorY) + " of world " + worldLetter(request.world);
        return false;
    }
    loadLevel(data, request.sectorX, request.sectorY);
    if (!loadBackground(data) || !loadDemoVariables(data) || !loadTileSet(data)) return false;
    renderTileSet(data);
    computeBlendTable(data);
    fillAngleTables(data.cosTable, data.sinTable);
    return true;
}

} // namespace

std::string drawLevelPicture(const LevelPictureRequest& request, LevelPicture& picture) {
    using namespace level;
    Session session;
    std::error_code error;
    session.previous = std::filesystem::current_path(error);
    std::filesystem::current_path(request.gameDirectory, error);
    if (error) return "cannot enter " + request.gameDirectory + ": " + error.message();
    fatalMessage.clear();
    session.handler = setFatalHandler(keepFatalMessage);
    if (kit::init(EditorLayers, 0, 0) != 0 || kit::allocBaseLayer(FrameLayer) != 0)
        return kit::errorText();

    auto data = std::make_unique<LevelData>(); // large
    if (!loadLevelData(*data, request)) return fatalMessage;
    AnimationCounters counters;
    // The editor's pass n advances the counters before it draws and the level effects after,
    // so it draws the drifts of n - 1 passes and shows them with the colours of n.
    for (long pass = 1; pass <= request.tick; ++pass) {
        stepAnimation(counters);
        if (pass > 1) runLevelEffects(*data);
    }
    if (request.tick >= 1) {
        const LevelSettings drawn = data->settings;
        runLevelEffects(*data);
        data->settings = drawn;
    }

    // A damaged record cannot make the picture larger than the map holds.
    const int across = std::clamp<int>(data->settings[SectorsAcross], 1, MaxSectorsPerLevel);
    const int down = std::clamp<int>(data->settings[SectorsDown], 1, MaxSectorsPerLevel);
    picture.width = across * SectorPixelsAcross;
    picture.height = down * SectorPixelsDown;
    picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, 0);
    std::vector<uint32_t> rgb(kit::LayerSize);
    for (int sy = 0; sy < down; ++sy) {
        for (int sx = 0; sx < across; ++sx) {
            kit::clearLayer(FrameLayer);
            drawSectorView(*data, counters, sx * SectorPixelsAcross, sy * SectorPixelsDown,
                           request.parts);
            kit::text::renderIndexedPixels(kit::mapLayer(FrameLayer), data->workPalette.data(),
                                           rgb.data());
            // The field of the preview: x 16..303, y 16..175.
            for (int y = 0; y < SectorPixelsDown; ++y) {
                const uint32_t* from = rgb.data() + (16 + y) * kit::ScreenWidth + 16;
                uint32_t* to = picture.pixels.data() +
                               static_cast<size_t>(sy * SectorPixelsDown + y) * picture.width +
                               sx * SectorPixelsAcross;
                std::copy(from, from + SectorPixelsAcross, to);
            }
        }
    }
    return "";
}

} // namespace zone2png

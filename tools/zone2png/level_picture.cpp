#include "tools/zone2png/level_picture.h"

#include <algorithm>
#include <memory>

#include "kit/kit.h"
#include "kit/text/graphics_screen_render.h"
#include "level/controls/animation.h"
#include "level/controls/drawing.h"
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
#include "tools/level_session/game_session.h"

namespace zone2png {

namespace {

// What the editor's start-up reads, in its order, for one level; false with `problem` set.
bool loadLevelData(level::LevelData& data, const LevelPictureRequest& request,
                   std::string& problem) {
    using namespace level;
    if (!finishInterruptedSaves()) return false;
    // The editor's own message for a missing font names no file; the tool's does.
    if (!loadEditorFont()) {
        problem = tools::gameSessionMessage() + ": " + std::string(FontFile);
        return false;
    }
    problem = "";
    if (!loadInterfacePages()) return false;
    if (!loadPicture(SaveDataLayer, SaveDataFile)) return false;
    takeInterfaceColours(data.basePalette);
    copyBaseToWork(data);
    takeInterfaceImages(data); // pastes into the save-data page: it is read again below
    if (!loadWorld(data, worldLetter(request.world))) return false;
    LevelSettings record{};
    std::string text;
    readSectorRecord(request.sectorX, request.sectorY, record, text);
    if (record[SectorsAcross] == 0) {
        problem = "no level covers sector " + std::to_string(request.sectorX) + "," +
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
    tools::GameSession session;
    if (std::string problem = tools::startGameSession(session, request.gameDirectory);
        !problem.empty())
        return problem;

    auto data = std::make_unique<LevelData>(); // large
    if (std::string problem; !loadLevelData(*data, request, problem))
        return (problem.empty() ? tools::gameSessionMessage() : problem) + " (in " +
               request.gameDirectory + ")";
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

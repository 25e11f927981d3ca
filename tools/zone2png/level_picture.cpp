#include "tools/zone2png/level_picture.h"

#include <algorithm>
#include <memory>

#include "kit/kit.h"
#include "kit/text/graphics_screen_render.h"
#include "level/controls/animation.h"
#include "level/controls/drawing.h"
#include "level/data/world.h"
#include "level/shell/pass.h"
#include "tools/level_session/game_session.h"
#include "tools/level_session/level_session.h"

namespace zone2png {

std::string drawLevelPicture(const LevelPictureRequest& request, LevelPicture& picture) {
    using namespace level;
    tools::GameSession session;
    if (std::string problem = tools::startGameSession(session, request.gameDirectory);
        !problem.empty())
        return problem;

    auto data = std::make_unique<LevelData>(); // large
    if (std::string problem =
            tools::loadLevelAsShown(*data, request.world, request.sectorX, request.sectorY);
        !problem.empty())
        return problem + " (in " + request.gameDirectory + ")";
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

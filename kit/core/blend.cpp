#include "kit/core/block.h"
#include "kit/core/reset.h"
#include "kit/kit.h"

#include <algorithm>
#include <array>

namespace kit {

namespace {

constexpr int BlendMaps = 8; // maps 0..7

struct BlendMap {
    bool created = false;
    int first = 0, last = -1;
    std::array<uint8_t, 256 * 256> result{}; // [foreground * 256 + background]
};
std::array<BlendMap, BlendMaps> maps;

BlendMap* findMap(int map) {
    return map >= 0 && map < BlendMaps ? &maps[map] : nullptr;
}

} // namespace

// A new map draws every foreground as itself until entries are set.
void createBlendMap(int map, int first, int last) {
    BlendMap* blend = findMap(map);
    if (!blend) return;
    blend->created = true;
    blend->first = std::clamp(std::min(first, last), 0, 255);
    blend->last = std::clamp(std::max(first, last), 0, 255);
    for (int foreground = 0; foreground < 256; ++foreground)
        for (int background = 0; background < 256; ++background)
            blend->result[foreground * 256 + background] = static_cast<uint8_t>(foreground);
}

void setBlendEntry(int map, int foreground, int background, int result) {
    BlendMap* blend = findMap(map);
    if (!blend || !blend->created || foreground < blend->first || foreground > blend->last ||
        background < 0 || background > 255)
        return;
    blend->result[foreground * 256 + background] = static_cast<uint8_t>(result);
}

// Foreground pixels in the map's first..last range become map[foreground][background];
// every other pixel is drawn as put draws it (colour 0 skipped in transparent mode). Without
// a created map the call is a plain put.
void blendedPut(int layer, int x, int y, const uint8_t* buffer, int map) {
    uint8_t* memory = mapLayer(layer);
    if (!memory || !buffer) return;
    const BlendMap* blend = findMap(map);
    if (blend && !blend->created) blend = nullptr;
    const bool transparent = draw::transparentPut();
    block::drawClipped(memory, x, y, buffer, [&](uint8_t& target, uint8_t pixel) {
        if (blend && pixel >= blend->first && pixel <= blend->last)
            target = blend->result[pixel * 256 + target];
        else if (pixel != 0 || !transparent)
            target = pixel;
    });
}

void reset::blendMaps() {
    for (BlendMap& blend : maps) {
        blend.created = false;
        blend.first = 0;
        blend.last = -1;
    }
}

} // namespace kit

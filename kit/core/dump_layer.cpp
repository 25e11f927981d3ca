#include "kit/kit.h"

#include <array>
#include <vector>

namespace kit {

namespace {

// Screen dump header: 0xFD, segment 0xA000, offset 0, length 64000.
constexpr std::array<uint8_t, 7> DumpHeader{0xFD, 0x00, 0xA0, 0x00, 0x00, 0x00, 0xFA};

} // namespace

int dumpLayer(int layer, std::string_view file) {
    if (!mapLayer(layer) || !mapLayer(Screen)) return static_cast<int>(Status::BadLayer);
    copyLayer(layer, Screen);
    std::vector<uint8_t> bytes(DumpHeader.begin(), DumpHeader.end());
    const uint8_t* screen = mapLayer(Screen);
    bytes.insert(bytes.end(), screen, screen + LayerSize);
    return writeFile(file, bytes.data(), bytes.size());
}

} // namespace kit

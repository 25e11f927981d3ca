/*
 * Builds screen dumps, a 7-byte header followed by LayerSize bytes, and returns them or hands them
 * to the file writers. Both writing calls pass each layer through Screen, replacing what it held,
 * while layerDumpBytes reads the layer directly.
 */
#include "kit/kit.h"

#include <array>
#include <vector>

namespace kit {

namespace {

// Screen dump header: 0xFD, segment 0xA000, offset 0, length 64000.
constexpr std::array<uint8_t, 7> DumpHeader{0xFD, 0x00, 0xA0, 0x00, 0x00, 0x00, 0xFA};

// The layer through the screen, as the dump form is the screen's bytes.
std::vector<uint8_t> dumpBytes(int layer) {
    copyLayer(layer, Screen);
    std::vector<uint8_t> bytes(DumpHeader.begin(), DumpHeader.end());
    // Not tested for null here, so callers must check mapLayer(Screen) first.
    const uint8_t* screen = mapLayer(Screen);
    bytes.insert(bytes.end(), screen, screen + LayerSize);
    return bytes;
}

} // namespace

std::vector<uint8_t> layerDumpBytes(int layer) {
    const uint8_t* memory = mapLayer(layer);
    // An unmapped layer gives an empty vector, not a bare header.
    if (!memory) return {};
    std::vector<uint8_t> bytes(DumpHeader.begin(), DumpHeader.end());
    bytes.insert(bytes.end(), memory, memory + LayerSize);
    return bytes;
}

int dumpLayer(int layer, std::string_view file) {
    if (!mapLayer(layer) || !mapLayer(Screen)) return static_cast<int>(Status::BadLayer);
    const std::vector<uint8_t> bytes = dumpBytes(layer);
    return writeFile(file, bytes.data(), bytes.size());
}

int dumpLayers(std::span<const LayerDump> dumps, size_t* failed) {
    if (!mapLayer(Screen)) return static_cast<int>(Status::BadLayer);
    std::vector<std::vector<uint8_t>> contents;
    std::vector<FileSetFile> files;
    // Every layer is converted before writeFileSet runs, so a bad third entry sets *failed to 2
    // and returns with no file written, though Screen already holds the second entry's layer.
    for (size_t i = 0; i < dumps.size(); ++i) {
        if (!mapLayer(dumps[i].layer)) {
            if (failed) *failed = i;
            setStatus(Status::BadLayer);
            return static_cast<int>(Status::BadLayer);
        }
        contents.push_back(dumpBytes(dumps[i].layer));
    }
    for (size_t i = 0; i < dumps.size(); ++i) files.push_back({dumps[i].file, contents[i]});
    return writeFileSet(files, failed);
}

} // namespace kit

#include "kit/kit.h"

#include <array>
#include <vector>

#include "kit/core/file_replace.h"

namespace kit {

namespace {

// Screen dump header: 0xFD, segment 0xA000, offset 0, length 64000.
constexpr std::array<uint8_t, 7> DumpHeader{0xFD, 0x00, 0xA0, 0x00, 0x00, 0x00, 0xFA};

// The layer through the screen, as the dump form is the screen's bytes.
std::vector<uint8_t> dumpBytes(int layer) {
    copyLayer(layer, Screen);
    std::vector<uint8_t> bytes(DumpHeader.begin(), DumpHeader.end());
    const uint8_t* screen = mapLayer(Screen);
    bytes.insert(bytes.end(), screen, screen + LayerSize);
    return bytes;
}

int failedAt(size_t index, size_t* failed) {
    if (failed) *failed = index;
    setStatus(Status::FileWriteError);
    return static_cast<int>(Status::FileWriteError);
}

} // namespace

std::vector<uint8_t> layerDumpBytes(int layer) {
    const uint8_t* memory = mapLayer(layer);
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
    for (size_t i = 0; i < dumps.size(); ++i) {
        if (!mapLayer(dumps[i].layer)) {
            if (failed) *failed = i;
            setStatus(Status::BadLayer);
            return static_cast<int>(Status::BadLayer);
        }
    }
    std::vector<FileReplacement> replacements(dumps.size());
    const auto abandonAll = [&] {
        for (FileReplacement& replacement : replacements) abandonReplacement(replacement);
    };
    for (size_t i = 0; i < dumps.size(); ++i) {
        const std::vector<uint8_t> bytes = dumpBytes(dumps[i].layer);
        if (!beginReplacement(hostPath(dumps[i].file), replacements[i]) ||
            !writeReplacement(replacements[i], bytes.data(), bytes.size())) {
            abandonAll();
            return failedAt(i, failed);
        }
    }
    for (size_t i = 0; i < dumps.size(); ++i) {
        if (!commitReplacement(replacements[i])) {
            for (size_t later = i + 1; later < dumps.size(); ++later)
                abandonReplacement(replacements[later]);
            return failedAt(i, failed);
        }
    }
    setStatus(Status::Ok);
    return 0;
}

} // namespace kit

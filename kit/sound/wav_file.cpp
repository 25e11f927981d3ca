#include "kit/sound/wav_file.h"

#include "kit/sound/mixer.h"

#include <cstring>

namespace kit::sound {

namespace {

// A sound holds at most 65535 bytes; this leaves room for any chunks before its data. Bytes
// past it are not read, so a WAV whose data lies beyond counts as cut short.
constexpr size_t MaxWavFileBytes = 1024 * 1024;

uint32_t le32(const uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}
uint16_t le16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

bool playableFormat(const uint8_t* format) {
    const uint16_t tag = le16(format);
    const uint16_t channels = le16(format + 2);
    const uint32_t rate = le32(format + 4);
    const uint16_t bits = le16(format + 14);
    return tag == 1 && channels == 1 && bits == 8 && rate >= 1 && rate <= MaxWavRate;
}

struct WavLayout {
    bool haveFormat = false;
    bool formatPlayable = false;
    bool haveData = false;
    bool truncated = false; // a chunk runs past the end of the file
    std::size_t dataOffset = 0;
    uint32_t dataSize = 0;
};

// Walks the chunks after the 12-byte RIFF header until both "fmt " and "data" are found.
// The RIFF size field is not trusted (writers often get it wrong); the file's size is.
WavLayout walkChunks(const uint8_t* bytes, std::size_t size) {
    WavLayout layout;
    std::size_t position = 12;
    while (!(layout.haveFormat && layout.haveData)) {
        // Fewer than 8 bytes left: no further chunk (some writers leave a stray pad byte).
        if (size - position < 8) break;
        const uint8_t* header = bytes + position;
        const uint32_t chunkSize = le32(header + 4);
        position += 8;
        const bool fits = chunkSize <= size - position;
        if (std::memcmp(header, "data", 4) == 0 && !layout.haveData) {
            layout.haveData = true;
            layout.dataOffset = position;
            layout.dataSize = chunkSize;
        } else if (std::memcmp(header, "fmt ", 4) == 0 && !layout.haveFormat && fits) {
            layout.haveFormat = true;
            // Shorter than the 16 bytes of a PCM format: nothing we can play.
            layout.formatPlayable = chunkSize >= 16 && playableFormat(bytes + position);
        }
        if (!fits) {
            layout.truncated = true;
            break;
        }
        // Chunks start on even offsets: an odd-sized chunk is followed by one pad byte.
        position += chunkSize + (chunkSize & 1u);
        if (position > size) break;
    }
    return layout;
}

} // namespace

Status parseWav(const uint8_t* bytes, std::size_t size, std::vector<uint8_t>& samples) {
    if (size < 4 || std::memcmp(bytes, "RIFF", 4) != 0) return Status::BadFileFormat;
    if (size < 12) return Status::FileReadError;
    if (std::memcmp(bytes + 8, "WAVE", 4) != 0) return Status::BadFileFormat;

    const WavLayout layout = walkChunks(bytes, size);
    if (!layout.haveFormat) return layout.truncated ? Status::FileReadError : Status::BadFileFormat;
    if (!layout.formatPlayable || !layout.haveData) return Status::BadFileFormat;
    if (layout.dataSize > MaxSoundBytes) return Status::SoundTooLarge;
    if (layout.dataSize > size - layout.dataOffset) return Status::FileReadError;
    samples.assign(bytes + layout.dataOffset, bytes + layout.dataOffset + layout.dataSize);
    return Status::Ok;
}

Status readWav(std::string_view dosPath, std::vector<uint8_t>& samples) {
    std::vector<uint8_t> file;
    if (const int status = readFile(dosPath, MaxWavFileBytes, file); status != 0)
        return static_cast<Status>(status);
    return parseWav(file.data(), file.size(), samples);
}

Status readRaw(std::string_view dosPath, long offset, long length, std::vector<uint8_t>& samples) {
    // Only the range is needed; bytes after it are not read.
    const bool validRange = offset >= 0 && length >= 0 && length <= MaxSoundBytes;
    const size_t needed = validRange ? size_t(offset) + size_t(length) : 0;
    std::vector<uint8_t> file;
    if (const int status = readFile(dosPath, needed, file); status != 0)
        return static_cast<Status>(status);
    if (length > MaxSoundBytes) return Status::SoundTooLarge;
    if (!validRange || size_t(offset) > file.size() ||
        size_t(length) > file.size() - size_t(offset))
        return Status::FileReadError;
    samples.assign(file.begin() + offset, file.begin() + offset + length);
    return Status::Ok;
}

std::vector<uint8_t> playableWavBytes(const std::vector<uint8_t>& samples, int rate) {
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + samples.size());
    const auto text = [&](const char* four) { bytes.insert(bytes.end(), four, four + 4); };
    const auto word = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    const auto count = static_cast<uint32_t>(samples.size());
    text("RIFF");
    word(36 + count + (count & 1), 4);
    text("WAVE");
    text("fmt ");
    word(16, 4);
    word(1, 2); // PCM
    word(1, 2); // mono
    word(static_cast<uint32_t>(rate), 4);
    word(static_cast<uint32_t>(rate), 4); // bytes per second
    word(1, 2);                           // block align
    word(8, 2);
    text("data");
    word(count, 4);
    bytes.insert(bytes.end(), samples.begin(), samples.end());
    if (count & 1) bytes.push_back(0); // chunks are padded to an even length
    return bytes;
}

} // namespace kit::sound

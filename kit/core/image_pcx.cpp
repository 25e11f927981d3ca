#include "kit/core/file_bytes.h"
#include "kit/core/image_forms.h"

namespace kit {

namespace {

// Run-length decodes `total` pixels from file[at..], calling put(index, pixel) for each one;
// returns the offset after the data, or 0 when the file ends first.
template <class Put>
size_t decode(const std::vector<uint8_t>& file, size_t at, long long total, Put put) {
    long long produced = 0;
    while (produced < total) {
        if (at >= file.size()) return 0;
        const uint8_t code = file[at++];
        long long repeat = 1;
        uint8_t pixel = code;
        if (code >= 192) {
            if (at >= file.size()) return 0;
            repeat = code - 192;
            pixel = file[at++];
        }
        // A run may cross into the next row; one past the last row is dropped.
        for (; repeat > 0 && produced < total; --repeat) put(produced++, pixel);
    }
    return at;
}

} // namespace

// Version 5, run-length encoded, 8 bits per pixel: 128-byte header, the rows (each rounded
// up to an even byte count, the padding not drawn), one skipped byte, 768 palette bytes.
Status image::loadPcx(const std::vector<uint8_t>& file, const Target& target, int& width,
                      int& height) {
    constexpr size_t Header = 128;
    if (file.size() < 4) return Status::FileReadError;
    if (file[1] != 5 || file[2] != 1 || file[3] != 8) return Status::BadFileFormat;
    if (file.size() < Header) return Status::FileReadError;
    const long long fileWidth =
        static_cast<long long>(files::word(file, 8)) - files::word(file, 4) + 1;
    const long long fileHeight =
        static_cast<long long>(files::word(file, 10)) - files::word(file, 6) + 1;
    if (fileWidth <= 0 || fileHeight <= 0) return Status::BadFileFormat;
    const long long rowBytes = (fileWidth + 1) & ~1LL;
    const long long total = rowBytes * fileHeight;

    // Checked in full first, so that a truncated file leaves the layer as it was.
    const size_t end = decode(file, Header, total, [](long long, uint8_t) {});
    if (end == 0 || file.size() < end + 1 + 768) return Status::FileReadError;

    width = static_cast<int>(fileWidth);
    height = static_cast<int>(fileHeight);
    decode(file, Header, total, [&](long long index, uint8_t pixel) {
        const long long column = index % rowBytes;
        if (column < fileWidth) drawRow(target, column, index / rowBytes, &pixel, 1);
    });
    if (target.palette)
        for (size_t index = 0; index < 768; ++index)
            target.palette[index] = file[end + 1 + index] / 4;
    return Status::Ok;
}

} // namespace kit

#include "kit/core/file_bytes.h"
#include "kit/core/image_forms.h"

namespace kit {

// 8-bit uncompressed bitmap: 54-byte header, 256 palette entries (blue, green, red, unused),
// then the rows bottom-up. Rows are padded to an even byte count, not to four bytes as in
// the common bitmap form: the level files were written this way (the two agree for the
// 320-pixel pictures). The pixels start right after the palette whatever the header's data
// offset says, and a top-down (negative) height is not part of the form.
Status image::loadBmp(const std::vector<uint8_t>& file, const Target& target, int& width,
                      int& height) {
    constexpr size_t Header = 54, PaletteBytes = 256 * 4;
    if (file.size() < 2) return Status::FileReadError;
    if (file[1] != 'M') return Status::BadFileFormat;
    if (file.size() < Header) return Status::FileReadError;
    const auto fileWidth = static_cast<int32_t>(files::doubleWord(file, 18));
    const auto fileHeight = static_cast<int32_t>(files::doubleWord(file, 22));
    if (files::word(file, 26) != 1 || files::word(file, 28) != 8 ||
        files::doubleWord(file, 30) != 0 || fileWidth <= 0 || fileHeight <= 0)
        return Status::BadFileFormat;
    const long long rowBytes = (static_cast<long long>(fileWidth) + 1) & ~1LL;
    if (static_cast<long long>(file.size()) <
        static_cast<long long>(Header + PaletteBytes) + rowBytes * fileHeight)
        return Status::FileReadError;

    width = fileWidth;
    height = fileHeight;
    const uint8_t* rows = file.data() + Header + PaletteBytes;
    for (long long row = 0; row < fileHeight; ++row)
        drawRow(target, 0, fileHeight - 1 - row, rows + row * rowBytes, fileWidth);
    if (target.palette)
        for (size_t colour = 0; colour < 256; ++colour) {
            const uint8_t* entry = file.data() + Header + colour * 4;
            target.palette[colour * 3] = entry[2] / 4;
            target.palette[colour * 3 + 1] = entry[1] / 4;
            target.palette[colour * 3 + 2] = entry[0] / 4;
        }
    return Status::Ok;
}

} // namespace kit

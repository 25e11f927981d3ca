#include "kit/core/file_bytes.h"
#include "kit/core/image_forms.h"
#include "kit/kit.h"

#include <algorithm>

namespace kit {

namespace {

// Far more than any picture the programs draw (a 320 x 200 dump is 64775 bytes with its
// palette); a larger file is read only this far, and its picture is then cut short.
constexpr size_t MaxImageFileBytes = 16 * 1024 * 1024;

} // namespace

void image::drawRow(const Target& target, long long x, long long y, const uint8_t* pixels,
                    long long count) {
    const long long row = target.y + y;
    if (row < 0 || row >= ScreenHeight) return;
    const long long start = target.x + x;
    const long long first = std::max(start, 0LL);
    const long long last = std::min(start + count, static_cast<long long>(ScreenWidth));
    if (first < last)
        std::copy(pixels + (first - start), pixels + (last - start),
                  target.layer + row * ScreenWidth + first);
}

// Screen dump (segment 0xA000) or block dump, both behind a 7-byte header: 0xFD, segment,
// offset, length. The palette follows the data when the file holds 768 more bytes; a shorter
// tail (such as an end-of-file mark) is ignored.
Status image::loadDump(const std::vector<uint8_t>& file, const Target& target, int& width,
                       int& height) {
    constexpr size_t Header = 7;
    if (file.size() < Header) return Status::FileReadError;
    const unsigned segment = files::word(file, 1), offset = files::word(file, 3);
    const size_t length = files::word(file, 5);
    if (file.size() < Header + length) return Status::FileReadError;
    const uint8_t* data = file.data() + Header;
    if (segment == 0xA000) {
        width = ScreenWidth;
        height = ScreenHeight;
        // The data lands at the offset within the screen, as loading to that address would.
        for (size_t index = 0; index < length && offset + index < LayerSize;) {
            const size_t at = offset + index;
            const size_t run =
                std::min({length - index, ScreenWidth - at % ScreenWidth, LayerSize - at});
            drawRow(target, at % ScreenWidth, at / ScreenWidth, data + index, run);
            index += run;
        }
    } else {
        if (length < 4) return Status::FileReadError;
        const int blockWidth = static_cast<int>(files::word(file, Header) / 8);
        const int blockHeight = static_cast<int>(files::word(file, Header + 2));
        if (4 + static_cast<size_t>(blockWidth) * blockHeight > length)
            return Status::FileReadError;
        width = blockWidth;
        height = blockHeight;
        for (int row = 0; row < blockHeight; ++row)
            drawRow(target, 0, row, data + 4 + static_cast<size_t>(row) * blockWidth, blockWidth);
    }
    if (target.palette && file.size() >= Header + length + 768)
        for (size_t index = 0; index < 768; ++index)
            target.palette[index] = file[Header + length + index] & 63;
    return Status::Ok;
}

// The form is chosen by the first byte: 0xFD dump, "BM" bitmap, 0x0A PCX.
int loadImage(int layer, int x, int y, std::string_view file, uint8_t* palette, int* width,
              int* height) {
    uint8_t* memory = mapLayer(layer);
    if (!memory) return static_cast<int>(Status::BadLayer);
    std::vector<uint8_t> bytes;
    Status status = static_cast<Status>(readFile(file, MaxImageFileBytes, bytes));
    int pictureWidth = 0, pictureHeight = 0;
    if (status == Status::Ok) {
        const image::Target target{memory, x, y, palette};
        if (bytes.empty())
            status = Status::FileReadError;
        else if (bytes[0] == 0xFD)
            status = image::loadDump(bytes, target, pictureWidth, pictureHeight);
        else if (bytes[0] == 'B')
            status = image::loadBmp(bytes, target, pictureWidth, pictureHeight);
        else if (bytes[0] == 0x0A)
            status = image::loadPcx(bytes, target, pictureWidth, pictureHeight);
        else
            status = Status::BadFileFormat;
    }
    if (status == Status::Ok) {
        if (width) *width = pictureWidth;
        if (height) *height = pictureHeight;
    }
    setStatus(status);
    return static_cast<int>(status);
}

} // namespace kit

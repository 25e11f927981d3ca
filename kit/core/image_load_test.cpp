/*
 * Checks the picture loader against files built here byte by byte: screen and block dumps, bitmaps
 * and PCX. The builders draw their contents from the same pixel formula and palette that the tests
 * later compare with, so a wrong row order, padding or offset shows up as a differing pixel. Files
 * go to the test's folder and are loaded into layer 1 through one helper, which fills the outputs
 * with marker values beforehand. The failure tests damage or cut these same files and expect the
 * right status and an untouched layer.
 */
#include "kit/core/test_support.h"

#include <algorithm>
#include <vector>

namespace {

using kit::Status;
using Bytes = std::vector<uint8_t>;
using ImageLoad = kit::testing::InTempFolder;

// Stores the low byte first, so 0xA000 becomes 00 A0. Both bytes must already exist, as the vector
// is not grown, and bits above the sixteenth are dropped.
void word(Bytes& bytes, size_t at, unsigned value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

// Pixel (x, y) of the test pictures.
uint8_t pixel(int x, int y) {
    // The result lies in 1..250 and is never 0, so a drawn pixel always differs from a cleared
    // layer. Some values reach 192 and more, such as 193 at (64, 0), which PCX cannot store as a
    // plain byte.
    return static_cast<uint8_t>(1 + (x * 3 + y * 7) % 250);
}

// Components stay in 0..63, the range the loader hands back, so multiplying by 4 for a file (at
// most 252) and dividing again loses nothing.
Bytes testPalette() {
    Bytes palette(768);
    for (size_t i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(i % 64);
    return palette;
}

Bytes dump(unsigned segment, const Bytes& data, const Bytes& palette = {}) {
    // Sized first and then filled: growing the 7-byte header makes g++ 12 -O3 report a false
    // array-bounds overflow.
    Bytes bytes(7 + data.size() + palette.size());
    bytes[0] = 0xFD;
    word(bytes, 1, segment);
    // The length counts the data alone; the loader finds a palette by the bytes left over behind
    // it. Bytes 3 and 4, the offset, stay zero, so a screen dump starts at the top left corner.
    word(bytes, 5, static_cast<unsigned>(data.size()));
    std::copy(data.begin(), data.end(), bytes.begin() + 7);
    std::copy(palette.begin(), palette.end(), bytes.begin() + 7 + std::ptrdiff_t(data.size()));
    return bytes;
}

Bytes screenPixels() {
    Bytes data;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) data.push_back(pixel(x, y));
    return data;
}

Bytes blockData(int width, int height) {
    Bytes data(4);
    // The width is stored times 8, as the loader divides it by 8: a width of 5 is written as 40.
    word(data, 0, width * 8);
    word(data, 2, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) data.push_back(pixel(x, y));
    return data;
}

// Bottom-up rows padded to even length; palette entries blue, green, red, 0 (times 4).
Bytes bmp(int width, int height) {
    Bytes bytes(54);
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Width and height are read as four bytes each; the upper two are already zero.
    word(bytes, 18, width);
    word(bytes, 22, height);
    word(bytes, 26, 1);
    word(bytes, 28, 8);
    const Bytes palette = testPalette();
    // The palette holds red, green, blue, so walking the components 2, 1, 0 writes blue first, and
    // -1 stands for the unused fourth byte.
    for (int colour = 0; colour < 256; ++colour)
        for (int component : {2, 1, 0, -1})
            bytes.push_back(
                component < 0 ? 0 : static_cast<uint8_t>(palette[colour * 3 + component] * 4));
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) bytes.push_back(pixel(x, y));
        // The padding is not zero, so that it would be visible if it were drawn.
        if (width % 2) bytes.push_back(0xEE);
    }
    return bytes;
}

// Run-length rows padded to even length, the 0x0C byte, the palette times 4.
Bytes pcx(int width, int height) {
    Bytes bytes(128);
    bytes[0] = 0x0A;
    bytes[1] = 5;
    bytes[2] = 1;
    bytes[3] = 8;
    // The minimum corner is (10, 20) and not the origin, so the size only comes out right as
    // maximum - minimum + 1: a width of 7 is stored as 10 and 16.
    word(bytes, 4, 10);
    word(bytes, 6, 20);
    word(bytes, 8, 10 + width - 1);
    word(bytes, 10, 20 + height - 1);
    Bytes stream;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            stream.push_back(x < 4 ? 200 : pixel(x, y)); // a run, then singles
        if (width % 2) stream.push_back(0xEE);
    }
    // Runs are taken over the whole stream and may cross rows: a 4 x 2 picture is eight pixels of
    // 200, coded as the two bytes 192 + 8 and 200. A run stops at 63 because 192 + 63 is the
    // largest count byte.
    for (size_t at = 0; at < stream.size();) {
        size_t run = 1;
        while (at + run < stream.size() && stream[at + run] == stream[at] && run < 63) ++run;
        // A lone pixel of 192 or more needs a count of 1 in front, or the decoder would take it
        // for a count itself.
        if (run > 1 || stream[at] >= 192) bytes.push_back(static_cast<uint8_t>(192 + run));
        bytes.push_back(stream[at]);
        at += run;
    }
    bytes.push_back(0x0C);
    for (uint8_t component : testPalette()) bytes.push_back(static_cast<uint8_t>(component * 4));
    return bytes;
}

struct Loaded {
    int result, width, height;
    Bytes palette;
};

// The markers show what the loader wrote: -1 is no valid size, and 99 lies above the largest
// palette component, 63.
Loaded load(int x, int y, const char* file) {
    Loaded loaded{0, -1, -1, Bytes(768, 99)};
    loaded.result =
        kit::loadImage(1, x, y, file, loaded.palette.data(), &loaded.width, &loaded.height);
    return loaded;
}

TEST_F(ImageLoad, ScreenDumpWithAndWithoutPalette) {
    write("A.PAG", dump(0xA000, screenPixels()));
    Loaded loaded = load(0, 0, "a.pag");
    ASSERT_EQ(loaded.result, 0);
    EXPECT_EQ(loaded.width, 320);
    EXPECT_EQ(loaded.height, 200);
    EXPECT_EQ(loaded.palette, Bytes(768, 99));
    EXPECT_EQ(Bytes(kit::mapLayer(1), kit::mapLayer(1) + kit::LayerSize), screenPixels());

    write("B.PAG", dump(0xA000, screenPixels(), testPalette()));
    loaded = load(0, 0, "B.PAG");
    ASSERT_EQ(loaded.result, 0);
    EXPECT_EQ(loaded.palette, testPalette());
}

TEST_F(ImageLoad, BlockDumpDrawsAtThePointCutToTheLayer) {
    write("BLOCK.DMP", dump(0x9000, blockData(5, 3)));
    const Loaded loaded = load(317, 198, "BLOCK.DMP");
    ASSERT_EQ(loaded.result, 0);
    EXPECT_EQ(loaded.width, 5);
    EXPECT_EQ(loaded.height, 3);
    EXPECT_EQ(kit::getByte(1, 317, 198), pixel(0, 0));
    EXPECT_EQ(kit::getByte(1, 319, 199), pixel(2, 1));
    EXPECT_EQ(kit::getByte(1, 0, 199), 0); // nothing wrapped
    const uint8_t* memory = kit::mapLayer(1);
    // Columns 317 to 319 on rows 198 and 199 are 6 pixels. Counting zeros works because no test
    // pixel is 0.
    EXPECT_EQ(std::count(memory, memory + kit::LayerSize, 0), kit::LayerSize - 6);
}

TEST_F(ImageLoad, BmpOfWidth320AndOddWidth) {
    for (int width : {320, 5}) {
        // The 320-wide picture also covers column 7, which has to be 0 again for the padding check
        // of the narrow one.
        kit::clearLayer(1);
        write("PIC.BMP", bmp(width, 7));
        const Loaded loaded = load(2, 3, "PIC.BMP");
        ASSERT_EQ(loaded.result, 0) << width;
        EXPECT_EQ(loaded.width, width);
        EXPECT_EQ(loaded.height, 7);
        EXPECT_EQ(loaded.palette, testPalette());
        // Drawn from column 2, the wide picture loses its last two columns, so x stops at 317; the
        // narrow one is compared whole.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x + 2 < std::min(width + 2, 320); ++x)
                ASSERT_EQ(kit::getByte(1, 2 + x, 3 + y), pixel(x, y))
                    << width << ": " << x << "," << y;
        if (width == 5) {
            EXPECT_EQ(kit::getByte(1, 7, 3), 0); // the padding byte is not drawn
        }
    }
}

TEST_F(ImageLoad, PcxOddWidthReadsOneExtraBytePerRow) {
    for (int width : {7, 320}) {
        kit::clearLayer(1);
        write("PIC.PCX", pcx(width, 4));
        const Loaded loaded = load(0, 0, "PIC.PCX");
        ASSERT_EQ(loaded.result, 0) << width;
        EXPECT_EQ(loaded.width, width);
        EXPECT_EQ(loaded.height, 4);
        EXPECT_EQ(loaded.palette, testPalette());
        // A row 7 wide takes 8 bytes in the stream. If the padding were not skipped, row 1 would
        // begin with 0xEE and every later row would shift.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(kit::getByte(1, x, y), x < 4 ? 200 : pixel(x, y))
                    << width << ": " << x << "," << y;
        if (width == 7) {
            EXPECT_EQ(kit::getByte(1, 7, 0), 0); // nor is the PCX padding byte
        }
    }
}

TEST_F(ImageLoad, BadFirstByteOrHeaderIsABadFormat) {
    auto bmpWith = [](size_t at, unsigned value) {
        Bytes bytes = bmp(4, 2);
        word(bytes, at, value);
        return bytes;
    };
    auto pcxWith = [](size_t at, uint8_t value) {
        Bytes bytes = pcx(4, 2);
        bytes[at] = value;
        return bytes;
    };
    Bytes notBm = bmp(4, 2);
    notBm[1] = 'X';
    Bytes pcxEmpty = pcx(4, 2);
    word(pcxEmpty, 8, 5); // x-max below x-min
    // Each picture here is complete and has one wrong field, so the refusal comes from that field
    // and not from a short file.
    const Bytes cases[] = {
        Bytes{'G', 'I', 'F', '8'},
        notBm,
        bmpWith(26, 2),
        bmpWith(28, 24),
        bmpWith(30, 1),
        bmpWith(18, 0),
        pcxWith(1, 3),
        pcxWith(2, 0),
        pcxWith(3, 4),
        pcxEmpty,
    };
    int index = 0;
    for (const Bytes& file : cases) {
        write("BAD.PIC", file);
        EXPECT_EQ(load(0, 0, "BAD.PIC").result, static_cast<int>(Status::BadFileFormat)) << index++;
        EXPECT_STREQ(kit::errorText(), "Unknown or bad file format");
    }
    const uint8_t* memory = kit::mapLayer(1);
    EXPECT_EQ(std::count(memory, memory + kit::LayerSize, 0), kit::LayerSize);
}

TEST_F(ImageLoad, TruncatedFilesAreReadErrorsAndDrawNothing) {
    const Bytes whole[] = {dump(0xA000, screenPixels()), dump(0x9000, blockData(8, 8)), bmp(6, 6),
                           pcx(6, 6)};
    // The cuts fall at different stages of reading: 1 and 3 bytes are less than any header, 60 is
    // past the bitmap's 54 but inside the PCX header's 128, and the last cut drops a single byte,
    // which for PCX belongs to the palette.
    for (const Bytes& file : whole)
        for (size_t cut : {size_t{1}, size_t{3}, size_t{60}, file.size() / 2, file.size() - 1}) {
            write("CUT.PIC", Bytes(file.begin(), file.begin() + static_cast<long>(cut)));
            kit::clearLayer(1);
            const Loaded loaded = load(0, 0, "CUT.PIC");
            EXPECT_EQ(loaded.result, static_cast<int>(Status::FileReadError)) << "cut at " << cut;
            // Sizes are handed back only on success, so the marker is still there.
            EXPECT_EQ(loaded.width, -1);
            const uint8_t* memory = kit::mapLayer(1);
            EXPECT_EQ(std::count(memory, memory + kit::LayerSize, 0), kit::LayerSize)
                << "cut at " << cut;
        }
}

TEST_F(ImageLoad, BlockLongerThanTheDumpsDataIsAReadError) {
    Bytes data = blockData(4, 4);
    word(data, 2, 5); // claims a fifth row the data does not hold
    // Five rows need 4 + 4 * 5 = 24 bytes and the dump's length says 20. The palette behind it
    // makes the file long enough, so only a check against that length can refuse it; otherwise
    // palette bytes would be drawn as pixels.
    write("BLOCK.DMP", dump(0x9000, data, testPalette()));
    EXPECT_EQ(load(0, 0, "BLOCK.DMP").result, static_cast<int>(Status::FileReadError));
}

TEST_F(ImageLoad, ShortTailAfterADumpIsNotAPalette) {
    Bytes file = dump(0xA000, screenPixels());
    file.push_back(0x1A);
    write("EOF.PAG", file);
    const Loaded loaded = load(0, 0, "EOF.PAG");
    EXPECT_EQ(loaded.result, 0);
    EXPECT_EQ(loaded.palette, Bytes(768, 99));
}

TEST_F(ImageLoad, MissingFileAndBadLayer) {
    EXPECT_EQ(load(0, 0, "NONE.BMP").result, static_cast<int>(Status::UnableToOpenFile));
    EXPECT_STREQ(kit::errorText(), "Unable to open file");
    // A folder has to be reported in the same way as a missing file.
    std::filesystem::create_directory("FOLDER");
    EXPECT_EQ(load(0, 0, "FOLDER").result, static_cast<int>(Status::UnableToOpenFile));
    write("A.PAG", dump(0xA000, screenPixels()));
    EXPECT_EQ(kit::loadImage(50, 0, 0, "A.PAG", nullptr, nullptr, nullptr),
              static_cast<int>(Status::BadLayer));
    // Palette, width and height are optional outputs, each of which may be null.
    EXPECT_EQ(kit::loadImage(1, 0, 0, "A.PAG", nullptr, nullptr, nullptr), 0);
}

} // namespace

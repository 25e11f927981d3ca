// Build tool: turns two X11 misc-fixed bitmap fonts (PCF, already unpacked) into the editor's
// proportional SMALL.FNT and the tiny capitals font that labels the interface art, and writes
// them as a C++ source, so that no glyph bitmap is kept in the repository.
// Usage: font_generator SMALL_PCF TINY_PCF OUTPUT_CPP
#include "kit/text/cp437.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// A glyph as rows of bits, bit 7 the leftmost pixel, aligned on the font's cell.
struct Glyph {
    std::vector<uint8_t> rows;
};

struct Font {
    int ascent = 0;
    int descent = 0;
    std::map<char32_t, Glyph> glyphs;
};

constexpr uint32_t PcfAccelerators = 1 << 1;
constexpr uint32_t PcfMetrics = 1 << 2;
constexpr uint32_t PcfBitmaps = 1 << 3;
constexpr uint32_t PcfEncodings = 1 << 5;
constexpr uint32_t PcfBdfAccelerators = 1 << 8;
constexpr uint32_t PcfCompressedMetrics = 0x100;

struct Reader {
    const std::vector<uint8_t>& bytes;
    size_t at = 0;
    bool bigEndian = false;
    bool ok = true;

    uint32_t get(int size) {
        if (at + static_cast<size_t>(size) > bytes.size()) {
            ok = false;
            return 0;
        }
        uint32_t value = 0;
        for (int i = 0; i < size; ++i) {
            const uint32_t byte = bytes[at + static_cast<size_t>(i)];
            value |= bigEndian ? byte << (8 * (size - 1 - i)) : byte << (8 * i);
        }
        at += static_cast<size_t>(size);
        return value;
    }
    int32_t i32() { return static_cast<int32_t>(get(4)); }
    int16_t i16() { return static_cast<int16_t>(get(2)); }
    // Each table starts with its format word, always little-endian.
    uint32_t startTable(size_t offset) {
        at = offset;
        bigEndian = false;
        const uint32_t format = get(4);
        bigEndian = (format & 4) != 0;
        return format;
    }
};

struct Metric {
    int left, right, width, ascent, descent;
};

bool readPcf(const char* path, Font& font) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    Reader reader{bytes};
    if (reader.get(4) != 0x70636601) return false; // "\1fcp"
    std::map<uint32_t, size_t> tables;
    const int32_t count = reader.i32();
    for (int32_t i = 0; i < count && reader.ok; ++i) {
        const uint32_t type = reader.get(4);
        reader.get(4); // format, repeated in the table itself
        reader.get(4); // size
        tables[type] = reader.get(4);
    }
    if (!reader.ok || !tables.count(PcfMetrics) || !tables.count(PcfBitmaps) ||
        !tables.count(PcfEncodings)) {
        return false;
    }

    const uint32_t accelerators =
        tables.count(PcfBdfAccelerators) ? PcfBdfAccelerators : PcfAccelerators;
    if (!tables.count(accelerators)) return false;
    reader.startTable(tables[accelerators]);
    reader.at += 8; // flags
    font.ascent = reader.i32();
    font.descent = reader.i32();

    std::vector<Metric> metrics;
    const uint32_t metricFormat = reader.startTable(tables[PcfMetrics]);
    if (metricFormat & PcfCompressedMetrics) {
        const int n = reader.i16();
        for (int i = 0; i < n; ++i) {
            Metric m{};
            for (int* field : {&m.left, &m.right, &m.width, &m.ascent, &m.descent}) {
                *field = static_cast<int>(reader.get(1)) - 0x80;
            }
            metrics.push_back(m);
        }
    } else {
        const int32_t n = reader.i32();
        for (int32_t i = 0; i < n; ++i) {
            Metric m{};
            for (int* field : {&m.left, &m.right, &m.width, &m.ascent, &m.descent}) {
                *field = reader.i16();
            }
            reader.get(2); // attributes
            metrics.push_back(m);
        }
    }

    const uint32_t bitmapFormat = reader.startTable(tables[PcfBitmaps]);
    const int32_t glyphCount = reader.i32();
    std::vector<uint32_t> offsets;
    for (int32_t i = 0; i < glyphCount; ++i) offsets.push_back(reader.get(4));
    reader.at += 16; // bitmap sizes for the four paddings
    const size_t bitmapStart = reader.at;
    const int pad = 1 << (bitmapFormat & 3);
    const int scanUnit = 1 << ((bitmapFormat >> 4) & 3);
    const bool msbBitFirst = (bitmapFormat & 8) != 0;
    const bool msbByteFirst = (bitmapFormat & 4) != 0;

    const uint32_t encodingFormat = reader.startTable(tables[PcfEncodings]);
    (void)encodingFormat;
    const int firstCol = reader.i16();
    const int lastCol = reader.i16();
    const int firstRow = reader.i16();
    const int lastRow = reader.i16();
    reader.i16(); // default character
    if (!reader.ok || metrics.size() != static_cast<size_t>(glyphCount)) return false;

    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col) {
            const uint32_t index = reader.get(2);
            if (!reader.ok) return false;
            if (index == 0xFFFF || index >= static_cast<uint32_t>(glyphCount)) continue;
            const Metric& m = metrics[index];
            const int width = m.right - m.left;
            const int height = m.ascent + m.descent;
            const int stride = ((width + 7) / 8 + pad - 1) / pad * pad;
            Glyph glyph;
            glyph.rows.assign(static_cast<size_t>(font.ascent + font.descent), 0);
            for (int y = 0; y < height; ++y) {
                std::vector<uint8_t> line(static_cast<size_t>(stride));
                for (int b = 0; b < stride; ++b) {
                    const size_t at =
                        bitmapStart + offsets[index] + static_cast<size_t>(y * stride + b);
                    line[static_cast<size_t>(b)] = at < bytes.size() ? bytes[at] : 0;
                }
                if (!msbBitFirst) {
                    for (uint8_t& byte : line) {
                        uint8_t reversed = 0;
                        for (int bit = 0; bit < 8; ++bit) {
                            if (byte & (1 << bit)) reversed |= static_cast<uint8_t>(0x80 >> bit);
                        }
                        byte = reversed;
                    }
                }
                if (msbByteFirst != msbBitFirst && scanUnit > 1) {
                    for (size_t unit = 0; unit + static_cast<size_t>(scanUnit) <= line.size();
                         unit += static_cast<size_t>(scanUnit)) {
                        std::reverse(line.begin() + static_cast<long>(unit),
                                     line.begin() + static_cast<long>(unit) + scanUnit);
                    }
                }
                const int cellRow = font.ascent - m.ascent + y;
                if (cellRow < 0 || cellRow >= font.ascent + font.descent) continue;
                // Move the ink to its place in the cell (left bearing), keeping 8 columns.
                const int shift = m.left;
                const unsigned bits = line.empty() ? 0u : line[0];
                glyph.rows[static_cast<size_t>(cellRow)] =
                    static_cast<uint8_t>(shift >= 0 ? bits >> shift : bits << -shift);
            }
            font.glyphs[static_cast<char32_t>(row * 256 + col)] = glyph;
        }
    }
    return true;
}

// The glyph of a CP437 code, or an empty one; codes below 32 have no printable form here.
Glyph glyphFor(const Font& font, int code) {
    const auto found = font.glyphs.find(kit::text::cp437Unicode[code]);
    Glyph glyph;
    glyph.rows.assign(static_cast<size_t>(font.ascent + font.descent), 0);
    if (code >= 32 && found != font.glyphs.end()) glyph = found->second;
    return glyph;
}

// Proportional form: the ink moved to the left edge, the advance its width plus one column of
// space. A glyph without ink (the space) advances by half the cell.
int proportional(Glyph& glyph, int cellWidth) {
    uint8_t ink = 0;
    for (uint8_t row : glyph.rows) ink |= row;
    if (ink == 0) return (cellWidth + 1) / 2;
    int left = 0;
    while (!(ink & (0x80 >> left))) ++left;
    int right = 7;
    while (!(ink & (0x80 >> right))) --right;
    for (uint8_t& row : glyph.rows) row = static_cast<uint8_t>(row << left);
    return right - left + 2;
}

std::string hexByte(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value & 0xFF);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SMALL_PCF TINY_PCF OUTPUT_CPP\n", argv[0]);
        return 2;
    }
    Font small;
    Font tiny;
    for (auto [path, font] : {std::pair{argv[1], &small}, std::pair{argv[2], &tiny}}) {
        if (!readPcf(path, *font) || font->ascent + font->descent > 8 || font->glyphs.empty()) {
            std::fprintf(stderr, "%s: not a PCF bitmap font of at most 8 rows\n", path);
            return 1;
        }
    }
    const int smallHeight = small.ascent + small.descent;
    const int tinyHeight = tiny.ascent + tiny.descent;

    std::array<uint8_t, 2305> file{};
    std::array<uint8_t, 256 * 8> tinyRows{};
    std::array<uint8_t, 256> tinyWidths{};
    for (int code = 0; code < 256; ++code) {
        Glyph glyph = glyphFor(small, code);
        file[2048 + code] = static_cast<uint8_t>(proportional(glyph, 5));
        for (int row = 0; row < smallHeight; ++row) file[code * 8 + row] = glyph.rows[row];
        Glyph label = glyphFor(tiny, code);
        tinyWidths[code] = static_cast<uint8_t>(proportional(label, 4));
        for (int row = 0; row < tinyHeight; ++row) tinyRows[code * 8 + row] = label.rows[row];
    }
    file[2304] = static_cast<uint8_t>(smallHeight);

    std::string out = "// Generated by font_generator from the X11 misc-fixed fonts. Do not edit.\n"
                      "#include \"tools/mkdata/font_tables.h\"\n\n"
                      "namespace mkdata {\n\n"
                      "const std::array<uint8_t, SmallFontBytes> SmallFontFile = {\n";
    for (size_t i = 0; i < file.size(); ++i) {
        out += hexByte(file[i]) + (i % 16 == 15 ? ",\n" : ", ");
    }
    out += "};\n\nconst std::array<uint8_t, 256 * 8> TinyGlyphRows = {\n";
    for (size_t i = 0; i < tinyRows.size(); ++i) {
        out += hexByte(tinyRows[i]) + (i % 16 == 15 ? ",\n" : ", ");
    }
    out += "};\n\nconst std::array<uint8_t, 256> TinyGlyphWidths = {\n";
    for (size_t i = 0; i < tinyWidths.size(); ++i) {
        out += hexByte(tinyWidths[i]) + (i % 16 == 15 ? ",\n" : ", ");
    }
    out += "};\n\nconst int TinyGlyphHeight = " + std::to_string(tinyHeight) +
           ";\n\n} // namespace mkdata\n";
    std::ofstream output(argv[3], std::ios::binary);
    output << out;
    if (!output.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}

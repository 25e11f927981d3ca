/*
 * Packs a RecoveryCopy into one block of bytes and unpacks it again. A text head names the
 * program, version, game and time and has a line with size, checksum and name for each file; after
 * the line "end" the contents follow without separators, in the order of those lines. decodeCopy
 * reads the head through HeadReader, then uses the sizes to cut up the rest and the checksums to
 * test each piece.
 */
#include "kit/recovery/recovery_copy.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace kit::recovery {

namespace {

constexpr std::string_view Magic = "VELORA RECOVERY 1";
constexpr size_t MostFiles = 64;

// CRC-32 with a table of one entry per byte value, built on the first call. The shifts bind
// tighter than ^, so each step shifts first and then combines. Empty input gives 0, written as
// "00000000" in the head.
uint32_t crc32(std::span<const uint8_t> bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit)
                value = value & 1 ? 0xEDB88320u ^ value >> 1 : value >> 1;
            entries[i] = value;
        }
        return entries;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (const uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ crc >> 8;
    return crc ^ 0xFFFFFFFFu;
}

struct HeadReader {
    std::span<const uint8_t> bytes;
    size_t at = 0;

    // Gives the text up to the next newline and moves at behind it. A last line without a newline
    // is refused and at stays put. The text is a view into bytes, valid only as long as they are.
    bool line(std::string_view& text) {
        for (size_t end = at; end < bytes.size(); ++end) {
            if (bytes[end] != '\n') continue;
            text = std::string_view(reinterpret_cast<const char*>(bytes.data()) + at, end - at);
            at = end + 1;
            return true;
        }
        return false;
    }
    // "key value": the value after "key ".
    bool field(std::string_view key, std::string& value) {
        std::string_view text;
        if (!line(text) || text.size() < key.size() + 1 || text.substr(0, key.size()) != key ||
            text[key.size()] != ' ')
            return false;
        // Everything after the one space belongs to the value, so it may contain spaces or be
        // empty.
        value = std::string(text.substr(key.size() + 1));
        return true;
    }
};

// Accepts the text only if from_chars uses all of it and the number fits the type.
template <typename Number> bool parse(std::string_view text, Number& value, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::vector<uint8_t> encodeCopy(const RecoveryCopy& copy) {
    std::string head = std::string(Magic) + "\n";
    head += "program " + copy.program + "\n";
    head += "version " + copy.version + "\n";
    head += "game " + copy.game + "\n";
    head += "time " + std::to_string(copy.time) + "\n";
    for (const CopiedFile& file : copy.files) {
        // Eight hex digits and the closing zero.
        char crc[9];
        std::snprintf(crc, sizeof crc, "%08x", crc32(file.bytes));
        // The name stands last because it may contain spaces; the reader takes the rest of the
        // line for it.
        head += "file " + std::to_string(file.bytes.size()) + " " + crc + " " + file.name + "\n";
    }
    head += "end\n";
    std::vector<uint8_t> bytes(head.begin(), head.end());
    for (const CopiedFile& file : copy.files)
        bytes.insert(bytes.end(), file.bytes.begin(), file.bytes.end());
    return bytes;
}

// The copy is emptied first and filled along the way, so after a false return it may hold only a
// part.
bool decodeCopy(std::span<const uint8_t> bytes, RecoveryCopy& copy, std::string& error) {
    copy = {};
    HeadReader head{bytes};
    std::string_view magic;
    std::string time;
    if (!head.line(magic) || magic != Magic) {
        error = "not a recovery copy";
        return false;
    }
    if (!head.field("program", copy.program) || !head.field("version", copy.version) ||
        !head.field("game", copy.game) || !head.field("time", time) || !parse(time, copy.time)) {
        error = "its head is damaged";
        return false;
    }
    struct Expected {
        size_t size;
        uint32_t crc;
    };
    std::vector<Expected> expected;
    for (;;) {
        std::string_view text;
        // The count is tested before each line is used, "end" included: 64 files pass, while a
        // 65th is read but makes the next round fail.
        if (!head.line(text) || expected.size() > MostFiles) {
            error = "its head is damaged";
            return false;
        }
        if (text == "end") break;
        // "file SIZE CRC NAME"
        const size_t sizeEnd = text.find(' ', 5), crcEnd = text.find(' ', sizeEnd + 1);
        Expected file{};
        if (text.substr(0, 5) != "file " || sizeEnd == std::string_view::npos ||
            crcEnd == std::string_view::npos || !parse(text.substr(5, sizeEnd - 5), file.size) ||
            !parse(text.substr(sizeEnd + 1, crcEnd - sizeEnd - 1), file.crc, 16)) {
            error = "its head is damaged";
            return false;
        }
        expected.push_back(file);
        // The name is stored now with empty contents; expected and copy.files grow together, so
        // index i means the same file in both.
        copy.files.push_back({std::string(text.substr(crcEnd + 1)), {}});
    }
    size_t at = head.at;
    for (size_t i = 0; i < expected.size(); ++i) {
        // Compared with what is left instead of adding size to at, since a huge size from the head
        // could overflow the sum. at never exceeds bytes.size(), so the subtraction cannot wrap.
        if (expected[i].size > bytes.size() - at) {
            error = "it is cut short";
            return false;
        }
        const auto part = bytes.subspan(at, expected[i].size);
        if (crc32(part) != expected[i].crc) {
            error = "its contents are damaged";
            return false;
        }
        copy.files[i].bytes.assign(part.begin(), part.end());
        at += expected[i].size;
    }
    // The contents must end exactly where the bytes do; with files of 10 and 5 bytes, at has to be
    // 15 past the head.
    if (at != bytes.size()) {
        error = "it has bytes past its end";
        return false;
    }
    return true;
}

// Returns the first file of that name, or nullptr. The pointer leads into copy.files and lasts
// only until that vector changes or goes away.
const CopiedFile* findCopiedFile(const RecoveryCopy& copy, const std::string& name) {
    for (const CopiedFile& file : copy.files)
        if (file.name == name) return &file;
    return nullptr;
}

} // namespace kit::recovery

/*
 * Converts text between CP437 bytes and UTF-8 through cp437Unicode, a table indexed by the CP437
 * code. Towards UTF-8, each byte is looked up and its code point encoded. The other way,
 * decodeUtf8 takes one code point at a time and unicodeToCp437 searches the table for it, so a
 * malformed sequence or a character without a code ends the conversion.
 */
#include "kit/text/cp437.h"

namespace kit::text {

namespace {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Every CP437 character lies in the basic multilingual plane.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads one code point at `at`, advancing it; returns false on a malformed sequence.
bool decodeUtf8(std::string_view text, size_t& at, char32_t& codePoint) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    if (lead < 0x80) {
        codePoint = lead;
        length = 1;
    } else if ((lead & 0xE0) == 0xC0) {
        codePoint = lead & 0x1F;
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        codePoint = lead & 0x0F;
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        codePoint = lead & 0x07;
        length = 4;
    } else {
        return false;
    }
    // Tested before the continuation bytes are read, which would otherwise run past the view: a
    // lone C3 needs 2 bytes and has 1.
    if (at + length > text.size()) return false;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return false;
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by sequence length. C0 A0 decodes to 0x20, below the 0x80 that two bytes must reach,
    // so it is refused.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length]) return false; // overlong form
    at += length;
    return true;
}

} // namespace

std::string cp437ToUtf8(uint8_t character) {
    std::string out;
    appendUtf8(out, cp437Unicode[character]);
    return out;
}

std::string cp437ToUtf8(std::string_view characters) {
    std::string out;
    for (char c : characters) appendUtf8(out, cp437Unicode[static_cast<uint8_t>(c)]);
    return out;
}

int unicodeToCp437(char32_t codePoint) {
    // Code 0 is skipped: it also maps to a space, and a typed space is code 32.
    for (int code = 1; code < 256; ++code) {
        if (cp437Unicode[code] == codePoint) return code;
    }
    return -1;
}

// On failure cp437 keeps what was converted before the bad character, so its contents count only
// when the result is true.
bool utf8ToCp437(std::string_view utf8, std::string& cp437) {
    cp437.clear();
    size_t at = 0;
    while (at < utf8.size()) {
        char32_t codePoint = 0;
        if (!decodeUtf8(utf8, at, codePoint)) return false;
        const int code = unicodeToCp437(codePoint);
        if (code < 0) return false;
        cp437 += static_cast<char>(code);
    }
    return true;
}

} // namespace kit::text

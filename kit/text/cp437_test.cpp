/*
 * Checks the conversions between CP437 and UTF-8 at chosen characters, the reverse lookup over
 * codes 1 to 255, and the glyph table. The glyph test relies on shapes that are certain whatever
 * the font's style, such as blank cells and full blocks.
 */
#include "kit/text/cp437.h"
#include "kit/text/cp437_glyphs.h"

#include <gtest/gtest.h>

namespace kit::text {
namespace {

TEST(Cp437, ToUtf8CoversGraphicsAndLineCharacters) {
    // The cases reach each encoded length: A takes one byte, Ç two and █ three.
    const struct {
        uint8_t code;
        const char* utf8;
    } cases[] = {
        {0x00, " "}, {0x01, "☺"}, {0x1F, "▼"}, {'A', "A"},       {0x7F, "⌂"},
        {0x80, "Ç"}, {0xB0, "░"}, {0xB9, "╣"}, {0xCC, "╠"},      {0xC4, "─"},
        {0xDB, "█"}, {0xE1, "ß"}, {0xFE, "■"}, {0xFF, "\u00A0"},
    };
    for (const auto& c : cases) EXPECT_EQ(cp437ToUtf8(c.code), c.utf8) << int(c.code);
    EXPECT_EQ(cp437ToUtf8(std::string_view("\xB9 OK \xCC")), "╣ OK ╠");
}

// The lookup returns the lowest matching code, so the loop fails if two codes from 1 up share a
// character.
TEST(Cp437, UnicodeMapIsOneToOneApartFromTheBlank) {
    for (int code = 1; code < 256; ++code) {
        EXPECT_EQ(unicodeToCp437(cp437Unicode[code]), code) << code;
    }
    EXPECT_EQ(unicodeToCp437(U' '), 0x20);
    EXPECT_EQ(unicodeToCp437(U'€'), -1);
}

TEST(Cp437, Utf8ToCp437RejectsForeignAndMalformedText) {
    std::string codes;
    ASSERT_TRUE(utf8ToCp437("▒▓█ Ä", codes));
    EXPECT_EQ(codes, "\xB1\xB2\xDB \x8E");
    EXPECT_FALSE(utf8ToCp437("price €", codes));
    EXPECT_FALSE(utf8ToCp437("\xC3", codes));     // cut short
    EXPECT_FALSE(utf8ToCp437("\xC0\xA0", codes)); // overlong space
}

TEST(Cp437Glyphs, ComeFromTheFont) {
    for (int row = 0; row < GlyphHeight; ++row) {
        EXPECT_EQ(cp437Glyphs[0][row], 0) << row;       // blank cell
        EXPECT_EQ(cp437Glyphs[0x20][row], 0) << row;    // space
        EXPECT_EQ(cp437Glyphs[0xDB][row], 0xFF) << row; // full block
    }
    // Rows are ORed together because a letter's exact pixels are the font's choice; one set pixel
    // is enough.
    int letterBits = 0;
    for (int row = 0; row < GlyphHeight; ++row) letterBits |= cp437Glyphs[0x41][row];
    EXPECT_NE(letterBits, 0);
    // Upper half block: top 8 lines set, bottom 8 clear.
    EXPECT_EQ(cp437Glyphs[0xDF][0], 0xFF);
    EXPECT_EQ(cp437Glyphs[0xDF][15], 0x00);
}

} // namespace
} // namespace kit::text

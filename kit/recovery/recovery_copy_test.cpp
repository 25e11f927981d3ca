/*
 * Checks that a recovery copy survives encoding and decoding unchanged, and that a damaged one is
 * refused with a reason. Both tests start from the same sample. The damage test treats its encoded
 * bytes as text, so that each case can alter one spot of the head or of the contents.
 */
#include "kit/recovery/recovery_copy.h"

#include <gtest/gtest.h>

namespace {

using kit::recovery::RecoveryCopy;

// One file holds a line feed and a zero byte and another is empty, so a decoder that split
// contents at lines or stopped at a zero would fail.
RecoveryCopy sample() {
    return {"zoneedit",
            "0.1.0",
            "/home/me/game",
            1798900000,
            {{"MAPS\\A0.MAP", {1, 2, 3, '\n', 0}}, {"ZONEEDIT.INI", {}}, {"NAME", {'A'}}}};
}

TEST(RecoveryCopy, RoundTripsEveryField) {
    RecoveryCopy back;
    std::string error;
    ASSERT_TRUE(kit::recovery::decodeCopy(kit::recovery::encodeCopy(sample()), back, error))
        << error;
    EXPECT_EQ(back, sample());
    ASSERT_NE(kit::recovery::findCopiedFile(back, "NAME"), nullptr);
    EXPECT_EQ(kit::recovery::findCopiedFile(back, "NONE"), nullptr);
}

TEST(RecoveryCopy, RefusesEveryKindOfDamage) {
    const std::vector<uint8_t> good = kit::recovery::encodeCopy(sample());
    const std::string text(good.begin(), good.end());
    const auto bytes = [](const std::string& s) {
        return std::vector<uint8_t>(s.begin(), s.end());
    };
    std::string flipped = text;
    // The contents are 5 + 0 + 1 = 6 bytes, so size - 4 is the third byte of the first file: 3
    // becomes 0x43.
    flipped[flipped.size() - 4] ^= 0x40; // a byte of the first file's contents
    std::string badSize = text;
    // The head now asks for 9 + 0 + 1 = 10 bytes while 6 follow.
    badSize.replace(badSize.find("file 5 "), 7, "file 9 ");
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"another magic", bytes("VELORA RECOVERY 2\n" + text.substr(text.find('\n') + 1))},
        {"cut in the head", bytes(text.substr(0, text.find("time")))},
        {"cut in the contents", bytes(text.substr(0, text.size() - 2))},
        {"a byte past the end", bytes(text + "x")},
        {"a changed byte", bytes(flipped)},
        {"a size that does not add up", bytes(badSize)},
        {"a time that is no number", bytes(text.substr(0, text.find("time ")) + "time soon\n")},
    };
    for (const auto& c : cases) {
        RecoveryCopy back;
        std::string error;
        EXPECT_FALSE(kit::recovery::decodeCopy(c.bytes, back, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

} // namespace

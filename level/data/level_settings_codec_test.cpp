/*
 * Checks the settings codec against a second, separately written table that gives each word's
 * number and the field it belongs to. The tests use that table to read and set fields by word, so
 * they can compare single fields with single bytes of an encoded record. They cover the place of
 * each word, the cut to the low byte in a record, and the full 16 bits in the word array.
 */
#include "level/data/level_settings_codec.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

namespace level {
namespace {

// Every field by the name of its documented word, with that word's number: written from the
// table of the level's words, not from the codec, so a swapped or lost word shows here.
struct NamedWord {
    const char* name;
    int word;
    // Returns a reference, so one accessor serves both to read a decoded field and to set a field
    // before encoding.
    std::function<int16_t&(LevelSettings&)> field;
};

std::vector<NamedWord> namedWords() {
    // The entries for words 0..45 stand at the index equal to their number, and a test below picks
    // some by index. Words 70 and 71 follow at indexes 46 and 47, and the colours are appended
    // after them. Each lambda spells out its reference return type, because a deduced one would
    // return a copy of the field.
    std::vector<NamedWord> words = {
        {"LevelSectorX", 0, [](LevelSettings& s) -> int16_t& { return s.sectorX; }},
        {"LevelSectorY", 1, [](LevelSettings& s) -> int16_t& { return s.sectorY; }},
        {"SectorsAcross", 2, [](LevelSettings& s) -> int16_t& { return s.sectorsAcross; }},
        {"SectorsDown", 3, [](LevelSettings& s) -> int16_t& { return s.sectorsDown; }},
        {"background digit 1", 4,
         [](LevelSettings& s) -> int16_t& { return s.backgroundDigits[0]; }},
        {"background digit 2", 5,
         [](LevelSettings& s) -> int16_t& { return s.backgroundDigits[1]; }},
        {"tile set digit 1", 6, [](LevelSettings& s) -> int16_t& { return s.tileSetDigits[0]; }},
        {"tile set digit 2", 7, [](LevelSettings& s) -> int16_t& { return s.tileSetDigits[1]; }},
        {"MusicName", 8, [](LevelSettings& s) -> int16_t& { return s.musicName; }},
        {"BgScrollMode", 9, [](LevelSettings& s) -> int16_t& { return s.backgroundScroll.mode; }},
        {"BgScrollSpeed", 10,
         [](LevelSettings& s) -> int16_t& { return s.backgroundScroll.speed; }},
        {"BgScrollLeft", 11, [](LevelSettings& s) -> int16_t& { return s.backgroundScroll.left; }},
        {"BgScrollPos", 12,
         [](LevelSettings& s) -> int16_t& { return s.backgroundScroll.position; }},
        {"TilesOverObjects", 13, [](LevelSettings& s) -> int16_t& { return s.tilesOverObjects; }},
        {"TileFadeStep", 14, [](LevelSettings& s) -> int16_t& { return s.tileFade.step; }},
        {"TileFadePhase", 15, [](LevelSettings& s) -> int16_t& { return s.tileFade.phase; }},
        {"BgFadeStep", 16, [](LevelSettings& s) -> int16_t& { return s.backgroundFade.step; }},
        {"BgFadePhase", 17, [](LevelSettings& s) -> int16_t& { return s.backgroundFade.phase; }},
        {"BgFadeOn", 18, [](LevelSettings& s) -> int16_t& { return s.backgroundFade.on; }},
        {"BgFadeSteps", 19, [](LevelSettings& s) -> int16_t& { return s.backgroundFade.steps; }},
        {"BgFadeRed", 20, [](LevelSettings& s) -> int16_t& { return s.backgroundFade.target[0]; }},
        {"BgFadeGreen", 21,
         [](LevelSettings& s) -> int16_t& { return s.backgroundFade.target[1]; }},
        {"BgFadeBlue", 22, [](LevelSettings& s) -> int16_t& { return s.backgroundFade.target[2]; }},
        {"TileFadeOn", 23, [](LevelSettings& s) -> int16_t& { return s.tileFade.on; }},
        {"TileFadeSteps", 24, [](LevelSettings& s) -> int16_t& { return s.tileFade.steps; }},
        {"TileFadeRed", 25, [](LevelSettings& s) -> int16_t& { return s.tileFade.target[0]; }},
        {"TileFadeGreen", 26, [](LevelSettings& s) -> int16_t& { return s.tileFade.target[1]; }},
        {"TileFadeBlue", 27, [](LevelSettings& s) -> int16_t& { return s.tileFade.target[2]; }},
        {"BgRotateOn", 28, [](LevelSettings& s) -> int16_t& { return s.backgroundRotation.on; }},
        {"BgRotateFirst", 29,
         [](LevelSettings& s) -> int16_t& { return s.backgroundRotation.first; }},
        {"BgRotateLast", 30,
         [](LevelSettings& s) -> int16_t& { return s.backgroundRotation.last; }},
        {"BgRotateLeft", 31,
         [](LevelSettings& s) -> int16_t& { return s.backgroundRotation.left; }},
        {"TileRotateOn", 32, [](LevelSettings& s) -> int16_t& { return s.tileRotation.on; }},
        {"TileRotateFirst", 33, [](LevelSettings& s) -> int16_t& { return s.tileRotation.first; }},
        {"TileRotateLast", 34, [](LevelSettings& s) -> int16_t& { return s.tileRotation.last; }},
        {"TileRotateLeft", 35, [](LevelSettings& s) -> int16_t& { return s.tileRotation.left; }},
        {"SecondLayerMode", 36, [](LevelSettings& s) -> int16_t& { return s.secondLayer.mode; }},
        {"SecondLayerDepth", 37, [](LevelSettings& s) -> int16_t& { return s.secondLayer.depth; }},
        {"WrapSectorsX", 38,
         [](LevelSettings& s) -> int16_t& { return s.secondLayer.wrapSectorsX; }},
        {"WrapSectorsY", 39,
         [](LevelSettings& s) -> int16_t& { return s.secondLayer.wrapSectorsY; }},
        {"DriftSpeedX", 40, [](LevelSettings& s) -> int16_t& { return s.secondLayer.driftSpeedX; }},
        {"DriftSpeedY", 41, [](LevelSettings& s) -> int16_t& { return s.secondLayer.driftSpeedY; }},
        {"DriftLeft", 42, [](LevelSettings& s) -> int16_t& { return s.secondLayer.driftLeft; }},
        {"DriftUp", 43, [](LevelSettings& s) -> int16_t& { return s.secondLayer.driftUp; }},
        {"DriftPosX", 44, [](LevelSettings& s) -> int16_t& { return s.secondLayer.driftX; }},
        {"DriftPosY", 45, [](LevelSettings& s) -> int16_t& { return s.secondLayer.driftY; }},
        {"word 70", 70, [](LevelSettings& s) -> int16_t& { return s.unusedWords[0]; }},
        {"word 71", 71, [](LevelSettings& s) -> int16_t& { return s.unusedWords[1]; }},
    };
    for (int k = 0; k < TranslucentColours; ++k) {
        // k is captured by value, and this lambda is copied into the three below, because the
        // accessors are called after the loop has ended.
        const auto colour = [k](LevelSettings& s) -> TranslucentColour& {
            return translucentColour(s, k);
        };
        // Colour k starts at word 46 + 3k: colour 0 takes 46..48 and colour 7 takes 67..69.
        words.push_back({"TransOpacity", 46 + 3 * k,
                         [colour](LevelSettings& s) -> int16_t& { return colour(s).opacity; }});
        words.push_back({"TransFirst", 47 + 3 * k,
                         [colour](LevelSettings& s) -> int16_t& { return colour(s).first; }});
        words.push_back({"TransLast", 48 + 3 * k,
                         [colour](LevelSettings& s) -> int16_t& { return colour(s).last; }});
    }
    return words;
}

// A different byte in every word of the record.
LevelRecord distinctRecord() {
    LevelRecord record{};
    // The largest value is 3 * 71 + 7 = 220, so no byte wraps round and all 72 differ. Two swapped
    // words therefore cannot go unnoticed.
    for (size_t k = 0; k < record.size(); ++k) record[k] = static_cast<uint8_t>(3 * k + 7);
    return record;
}

TEST(LevelSettingsCodec, EveryNamedFieldReadsAndWritesItsOwnWord) {
    const std::vector<NamedWord> words = namedWords();
    // Together with the check of seen below, this proves that the table names each word exactly
    // once: 72 entries that cover 72 words leave no room for a duplicate.
    ASSERT_EQ(words.size(), size_t(LevelSettingsWords));
    const LevelRecord record = distinctRecord();
    LevelSettings settings = decodeLevelRecord(record);
    std::vector<bool> seen(LevelSettingsWords);
    for (const NamedWord& w : words) {
        EXPECT_EQ(w.field(settings), record[size_t(w.word)])
            << w.name << " (word " << w.word << ")";
        seen[size_t(w.word)] = true;
    }
    for (int word = 0; word < LevelSettingsWords; ++word) EXPECT_TRUE(seen[size_t(word)]) << word;
    // The bytes are all below 256, so decoding and encoding again must give back the same record.
    EXPECT_EQ(encodeLevelRecord(settings), record);

    // A field set alone lands in its word and nowhere else.
    for (const NamedWord& w : words) {
        // A fresh level is all zeros, so a nonzero byte anywhere else is a field written to the
        // wrong place.
        LevelSettings one;
        // 200 fits in a byte and so survives encoding whole; it is also above 127, where a signed
        // byte would turn negative.
        w.field(one) = 200;
        const LevelRecord written = encodeLevelRecord(one);
        for (int word = 0; word < LevelSettingsWords; ++word)
            EXPECT_EQ(written[size_t(word)], word == w.word ? 200 : 0) << w.name << " in " << word;
        // The 16-bit array must use the same numbering as the record.
        EXPECT_EQ(settingsWords(one)[size_t(w.word)], 200) << w.name;
    }
}

TEST(LevelSettingsCodec, RecordKeepsTheLowByteAndReadsBackAsZeroTo255) {
    struct Case {
        int16_t value;
        uint8_t stored;
    };
    // The stored byte is the value modulo 256: 5119 is 0x13FF and leaves 255, -256 is 0xFF00 and
    // leaves 0, and -32768 is 0x8000 and leaves 0 as well.
    const Case cases[] = {
        {0, 0},      {1, 1},    {255, 255}, {256, 0},    {300, 44},
        {5119, 255}, {-1, 255}, {-256, 0},  {-32768, 0}, {32767, 255},
    };
    const std::vector<NamedWord> words = namedWords();
    // A sample from different parts of the table: LevelSectorX, BgScrollPos, DriftPosX and, as the
    // last entry, TransLast of colour 7, which is word 69.
    for (const NamedWord& w : {words.front(), words[12], words[44], words.back()}) {
        for (const Case& c : cases) {
            LevelSettings settings;
            w.field(settings) = c.value;
            const LevelRecord record = encodeLevelRecord(settings);
            EXPECT_EQ(record[size_t(w.word)], c.stored) << w.name << " = " << c.value;
            LevelSettings back = decodeLevelRecord(record);
            // The comparison is with the stored byte and not with the value set: a field set to -1
            // comes back as 255.
            EXPECT_EQ(w.field(back), c.stored) << w.name << " = " << c.value << " reads back";
        }
    }
    // Bytes of 128 and more are values, not negative numbers.
    LevelRecord high{};
    // Read as signed bytes these would all come back as -1.
    high.fill(0xFF);
    for (const int16_t word : settingsWords(decodeLevelRecord(high))) EXPECT_EQ(word, 255);
}

TEST(LevelSettingsCodec, WordsKeepAllSixteenBitsBothWays) {
    LevelSettingsWordArray words{};
    // Even words get 1000k + 7 and odd ones -k - 300, so both signs occur and nearly all the
    // values need more than a byte. From k = 34 on the even values exceed 32767 and wrap in the
    // cast, which does no harm, as the round trip is compared with the wrapped values.
    for (size_t k = 0; k < words.size(); ++k)
        words[k] = static_cast<int16_t>(k % 2 == 0 ? 1000 * k + 7 : -static_cast<int>(k) - 300);
    const LevelSettings settings = settingsFromWords(words);
    EXPECT_EQ(settingsWords(settings), words);
    // The round trip alone would also pass if two fields had swapped words in both directions, so
    // two fields are checked by name: word 12 holds 12 * 1000 + 7 = 12007 and word 45 holds -45 -
    // 300 = -345.
    EXPECT_EQ(settings.backgroundScroll.position, 12007);
    EXPECT_EQ(settings.secondLayer.driftY, -345);
    EXPECT_EQ(settingsWords(LevelSettings{}), LevelSettingsWordArray{}) << "a new level is all 0";
}

} // namespace
} // namespace level

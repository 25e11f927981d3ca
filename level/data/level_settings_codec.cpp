/*
 * Moves a level's settings between their named fields and their numbered words, either as 16-bit
 * values or as one byte each. A single walk over the fields pairs each with its number, and the
 * four public functions hand it a small visitor that copies one way. Encoding and decoding
 * therefore cannot disagree about a word's place.
 */
#include "level/data/level_settings_codec.h"

#include <cstddef>

namespace level {

namespace {

// Every field with its word: the one list both directions of the codec walk.
template <typename Settings, typename Visit> void eachWord(Settings& s, Visit&& visit) {
    // Settings is deduced as const when a level is encoded and as non-const when one is decoded,
    // so the same list yields fields to read or fields to assign.
    visit(0, s.sectorX);
    visit(1, s.sectorY);
    visit(2, s.sectorsAcross);
    visit(3, s.sectorsDown);
    visit(4, s.backgroundDigits[0]);
    visit(5, s.backgroundDigits[1]);
    visit(6, s.tileSetDigits[0]);
    visit(7, s.tileSetDigits[1]);
    visit(8, s.musicName);
    visit(9, s.backgroundScroll.mode);
    visit(10, s.backgroundScroll.speed);
    visit(11, s.backgroundScroll.left);
    visit(12, s.backgroundScroll.position);
    visit(13, s.tilesOverObjects);
    visit(14, s.tileFade.step);
    visit(15, s.tileFade.phase);
    visit(16, s.backgroundFade.step);
    visit(17, s.backgroundFade.phase);
    visit(18, s.backgroundFade.on);
    visit(19, s.backgroundFade.steps);
    for (int c = 0; c < 3; ++c) visit(20 + c, s.backgroundFade.target[static_cast<size_t>(c)]);
    visit(23, s.tileFade.on);
    visit(24, s.tileFade.steps);
    for (int c = 0; c < 3; ++c) visit(25 + c, s.tileFade.target[static_cast<size_t>(c)]);
    // From here the number runs on by itself, so the order of the lists below is part of the
    // format: 2 rotations of 4 fields take 28..35, the 10 fields of the second layer 36..45, and 8
    // colours of 3 fields 46..69, which ends just before 70.
    int word = 28;
    for (auto* rotation : {&s.backgroundRotation, &s.tileRotation}) {
        visit(word++, rotation->on);
        visit(word++, rotation->first);
        visit(word++, rotation->last);
        visit(word++, rotation->left);
    }
    auto& layer = s.secondLayer;
    for (auto* field :
         {&layer.mode, &layer.depth, &layer.wrapSectorsX, &layer.wrapSectorsY, &layer.driftSpeedX,
          &layer.driftSpeedY, &layer.driftLeft, &layer.driftUp, &layer.driftX, &layer.driftY})
        visit(word++, *field);
    for (auto& colour : s.translucent) {
        visit(word++, colour.opacity);
        visit(word++, colour.first);
        visit(word++, colour.last);
    }
    visit(70, s.unusedWords[0]);
    visit(71, s.unusedWords[1]);
}

} // namespace

LevelSettingsWordArray settingsWords(const LevelSettings& settings) {
    LevelSettingsWordArray words{};
    eachWord(settings, [&](int word, int16_t value) { words[static_cast<size_t>(word)] = value; });
    return words;
}

LevelSettings settingsFromWords(const LevelSettingsWordArray& words) {
    LevelSettings settings;
    eachWord(settings, [&](int word, int16_t& field) { field = words[static_cast<size_t>(word)]; });
    return settings;
}

LevelSettings decodeLevelRecord(const LevelRecord& record) {
    LevelSettings settings;
    eachWord(settings,
             [&](int word, int16_t& field) { field = record[static_cast<size_t>(word)]; });
    return settings;
}

LevelRecord encodeLevelRecord(const LevelSettings& settings) {
    LevelRecord record{};
    eachWord(settings, [&](int word, int16_t value) {
        // 300 is 0x12C and is stored as 0x2C, which is 44; -1 is stored as 255.
        record[static_cast<size_t>(word)] = static_cast<uint8_t>(value & 0xFF);
    });
    return record;
}

} // namespace level

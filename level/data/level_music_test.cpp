#include "level/data/level_music.h"

#include <gtest/gtest.h>

#include <sstream>

#include "level/data/test_music.h"

namespace level::test {
namespace {

using LevelMusicTest = MusicKit;

TEST_F(LevelMusicTest, TwoNotesOnePassApartRestartVoiceThirteen) {
    writeMusic('7', cxeFileBytes({"RAMP.WAV"}, {37, 1, 37, 2, 0}));
    ASSERT_TRUE(load('7'));
    calls().clear();
    const std::vector<int16_t> out = renderedPasses(5);
    ASSERT_EQ(out.size(), size_t(5 * kit::SamplesPerPass));
    const int pass = kit::SamplesPerPass;
    EXPECT_NE(out[0], 0);
    // The ramp at full volume from its start; the second note starts it again on the same
    // voice, where a second voice would have added to the first.
    for (int i = 0; i < 3 * pass; ++i) {
        const int sinceNote = i < pass ? i : i - pass;
        ASSERT_EQ(out[size_t(i)], (1 + sinceNote % 100) * 64) << i;
    }
    // After a wait of one pass the zero byte ends the piece and silences voice 13.
    for (int i = 3 * pass; i < 5 * pass; ++i) ASSERT_EQ(out[size_t(i)], 0) << i;
    const std::vector<std::string> plays = callsOf("play");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].substr(plays[0].find(':')), ": play 22 13 22050 0");
    EXPECT_EQ(std::stoi(plays[1]) - std::stoi(plays[0]), 1);
    EXPECT_FALSE(data->music.on);
}

TEST_F(LevelMusicTest, WaitOperandsCountPasses) {
    // 106 with A = 0 runs the next operation on the next pass, A = 1 one pass later; 124 and
    // 141 take their 16- and 24-bit operands.
    writeMusic('W', cxeFileBytes({"RAMP.WAV"},
                                 {37, 106, 0, 38, 106, 1, 39, 124, 2, 0, 40, 141, 1, 0, 0, 41}));
    ASSERT_TRUE(load('W'));
    calls().clear();
    const uint64_t start = kit::passCount();
    passes(8);
    const std::vector<std::string> plays = callsOf("play");
    ASSERT_EQ(plays.size(), 4u);
    const auto at = [&](size_t i) { return std::stoull(plays[i]) - start; };
    EXPECT_EQ(at(0), 1u); // passes() runs its step after the first retrace
    EXPECT_EQ(at(1), 2u);
    EXPECT_EQ(at(2), 4u);
    EXPECT_EQ(at(3), 7u);
    EXPECT_NE(plays[1].find("play 23 14 22050 0"), std::string::npos);
}

TEST_F(LevelMusicTest, BlankNameFieldLeavesItsSlotAlone) {
    // Slot 22 holds LOW.WAV from an earlier piece; the next piece's first field is 12 spaces.
    writeMusic('1', cxeFileBytes({"LOW.WAV"}, {1}));
    ASSERT_TRUE(load('1'));
    writeMusic('2', cxeFileBytes({"            ", "RAMP.WAV"}, {37, 1, 0}));
    ASSERT_TRUE(load('2'));
    const std::vector<int16_t> out = renderedPasses(1);
    ASSERT_FALSE(out.empty());
    EXPECT_LT(out[0], 0); // LOW.WAV lies below the centre, RAMP.WAV above it
    EXPECT_TRUE(fatalTexts().empty());
}

TEST_F(LevelMusicTest, TheEndOfThePieceTurnsTheMusicOff) {
    writeMusic('E', cxeFileBytes({"RAMP.WAV"}, {37, 2, 0}));
    ASSERT_TRUE(load('E'));
    EXPECT_TRUE(data->music.on);
    passes(2);
    EXPECT_TRUE(data->music.on);
    calls().clear();
    passes(1);
    EXPECT_FALSE(data->music.on);
    EXPECT_EQ(callsOf("stop").size(), 16u);
    EXPECT_EQ(callsOf("volume").size(), 16u);
    EXPECT_NE(callsOf("stop").front().find("stop 13"), std::string::npos);
    EXPECT_NE(callsOf("volume").back().find("volume 28 63"), std::string::npos);
}

TEST_F(LevelMusicTest, RunsAndJumpsPastTheStoreStopTheMusic) {
    // A jump far beyond the store, and a store full of one-pass waits that runs off its end.
    writeMusic('J', cxeFileBytes({}, {190, 0x40, 0x0D, 0x03}));
    ASSERT_TRUE(load('J'));
    musicStep(data->music);
    EXPECT_FALSE(data->music.on);

    writeMusic('R', cxeFileBytes({}, std::vector<uint8_t>(music::CxeStoreBytes + 500, 1)));
    ASSERT_TRUE(load('R'));
    for (uint32_t i = 0; i < music::CxeStoreBytes; ++i) musicStep(data->music);
    EXPECT_TRUE(data->music.on);
    EXPECT_EQ(data->music.machine.pointer, music::CxeStoreBytes);
    musicStep(data->music);
    EXPECT_FALSE(data->music.on);
}

TEST_F(LevelMusicTest, ToggleStopsAndRestartsFromTheFirstByte) {
    writeMusic('T', cxeFileBytes({"RAMP.WAV"}, {37, 5, 38, 5, 34}));
    ASSERT_TRUE(load('T'));
    passes(8);
    EXPECT_GT(data->music.machine.pointer, 0u);
    toggleMusic(data->music);
    EXPECT_FALSE(data->music.on);
    EXPECT_EQ(data->music.machine.pointer, 0u);
    passes(3);
    EXPECT_EQ(data->music.machine.pointer, 0u);
    calls().clear();
    toggleMusic(data->music);
    EXPECT_TRUE(data->music.on);
    passes(1);
    ASSERT_EQ(callsOf("play").size(), 1u);
    EXPECT_NE(callsOf("play")[0].find("play 22 13"), std::string::npos);

    // Without sound neither the toggle nor a load does anything.
    data->music.soundPresent = false;
    toggleMusic(data->music);
    EXPECT_TRUE(data->music.on);
    calls().clear();
    EXPECT_TRUE(load('Z'));
    passes(2);
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(fatalTexts().empty());
}

TEST_F(LevelMusicTest, ACharacterBelowZeroKeepsThePlayingMusic) {
    writeMusic('K', cxeFileBytes({"RAMP.WAV"}, {37, 1, 37, 1, 37}));
    ASSERT_TRUE(load('K'));
    passes(1);
    EXPECT_TRUE(load(' '));
    EXPECT_TRUE(data->music.on);
    calls().clear();
    passes(1);
    EXPECT_EQ(callsOf("play").size(), 1u);
}

TEST_F(LevelMusicTest, ALevelWhoseCharacterIsNoneOfTheNamesHasNoMusic) {
    // No file is looked for, so a missing one is no start-up failure.
    for (const int character : {int('a'), int(':'), int('_'), 0x7F, 0x141}) {
        data->settings.musicName = int16_t(character);
        EXPECT_TRUE(loadLevelMusic(*data)) << character;
        EXPECT_FALSE(data->music.on) << character;
    }
    EXPECT_TRUE(fatalTexts().empty());
    EXPECT_TRUE(calls().empty()) << "no voice is touched";
}

TEST_F(LevelMusicTest, LoadFailuresAreFatalWithTheirTexts) {
    std::vector<uint8_t> badMagic = cxeFileBytes({"RAMP.WAV"}, {37});
    badMagic[7] = 0xFF;
    writeMusic('B', badMagic);
    writeMusic('S', cxeFileBytes({"RAMP.WAV", "GONE.WAV"}, {37}));
    writeMusic('U', cxeFileBytes({"..\\SECRET"}, {37}));
    writeMusic('0', {});
    writeBytes(folder.path / "SECRET", wav(ramp(10)));
    const struct {
        char name;
        std::string text;
    } cases[] = {
        {'M', "Music file not found: MUSIC\\M.CXE"},
        {'0', "Music file not found: MUSIC\\0.CXE"}, // empty
        {'B', "Invalid file: MUSIC\\B.CXE"},
        {'S', "Sound file missing: GONE.WAV in music file: MUSIC\\S.CXE"},
        // A name that leads out of the music folder is not loaded.
        {'U', "Sound file missing: ..\\SECRET in music file: MUSIC\\U.CXE"},
    };
    for (const auto& c : cases) {
        fatalTexts().clear();
        EXPECT_FALSE(load(c.name)) << c.name;
        ASSERT_EQ(fatalTexts().size(), 1u) << c.name;
        EXPECT_EQ(fatalTexts()[0], c.text);
        EXPECT_FALSE(data->music.on) << c.name;
    }
    // An empty file is left where it was.
    EXPECT_TRUE(std::filesystem::exists(folder.path / "MUSIC" / "0.CXE"));
}

TEST_F(LevelMusicTest, AShortFileReadsOnAsZeroBytes) {
    std::vector<uint8_t> bytes = cxeFileBytes({"RAMP.WAV"}, {});
    bytes.resize(30); // the first name and part of the second field
    writeMusic('H', bytes);
    ASSERT_TRUE(load('H'));
    EXPECT_TRUE(data->music.on);
    musicStep(data->music);
    EXPECT_FALSE(data->music.on);
}

// What a pass of sound calls did, with voice and slot counted from the player's first ones.
struct Sounded {
    uint64_t pass;
    std::string call;
    bool operator==(const Sounded&) const = default;
};

std::vector<Sounded> relativeCalls(uint64_t start, int firstVoice, int firstSlot) {
    std::vector<Sounded> out;
    for (const std::string& line : calls()) {
        std::istringstream in(line.substr(line.find(':') + 2));
        std::string kind;
        int a = 0, b = 0, c = 0, d = 0;
        in >> kind >> a;
        std::string call = kind;
        if (kind == "play") {
            in >> b >> c >> d;
            call += " slot " + std::to_string(a - firstSlot) + " voice " +
                    std::to_string(b - firstVoice) + " " + std::to_string(c) + " " +
                    std::to_string(d);
        } else {
            in >> b;
            call += " voice " + std::to_string(a - firstVoice) + " " + std::to_string(b);
        }
        out.push_back({std::stoull(line) - start, call});
    }
    return out;
}

TEST_F(LevelMusicTest, PlaysWithTheTimingsOfTheMusicEditorsPlayerOnItsOwnVoices) {
    const std::vector<uint8_t> code = {85,  3,       // LoopVal = 3
                                       37,  106,  2, // offset 2: sound 1 on voice 1, wait 2
                                       108, 12,   3, // sound 2 on voice 2 at pitch 12, wait 2
                                       36,  158,  2,  0,
                                       0,             // LoopVal - 1, back to offset 2 while above 0
                                       123, 0x21, 56, // sound 2 on voice 3 at pitch 24, looping
                                       124, 5,    0,  // wait 5
                                       94,  40,   89, 2, // volume 40 on voice 5, stop voice 3
                                       141, 0,    1,  0, // wait 256
                                       53,  69,   0};    // the slower fixed rates, then the end
    writeMusic('S', cxeFileBytes({"RAMP.WAV", "LOW.WAV"}, code));
    ASSERT_TRUE(load('S'));
    calls().clear();
    uint64_t start = kit::passCount();
    while (data->music.on && kit::passCount() - start < 400) musicPass(*data);
    ASSERT_FALSE(data->music.on);
    std::vector<Sounded> level = relativeCalls(start, MusicFirstVoice, MusicFirstSlot);
    // The end of the piece silences the level's voices; the player's caller does its own.
    level.resize(level.size() - 2 * MusicVoices);

    // The music editor's player: the same machine with its own voices and slots from 1.
    std::vector<uint8_t> page(music::CxePageBytes, 0);
    std::copy(code.begin(), code.end(), page.begin());
    music::CxeMachine player;
    player.store.pages = {page.data(), nullptr, nullptr};
    player.sound = loggedKitCalls();
    player.pitchTable = data->pitchTable;
    calls().clear();
    start = kit::passCount();
    for (;;) {
        kit::waitRetrace(1);
        if (music::CxeRunPass(player) == music::CxeStep::End) break;
    }
    const std::vector<Sounded> editor =
        relativeCalls(start, player.mapping.firstVoice, player.mapping.firstSlot);
    ASSERT_FALSE(editor.empty());
    EXPECT_EQ(level, editor);
    EXPECT_EQ(level.back().pass, 1u + 3 * 6 + 6 + 257); // three rounds of six passes
}

TEST_F(LevelMusicTest, PitchBendsSetAnyVoiceToTheWholeOperand) {
    // The music editor bends only sounding voices, within 15 bits; the level's player sets
    // the frequency of any of its voices to the operand as it stands.
    writeMusic('F', cxeFileBytes({}, {125, 0x40, 0x9C, 140, 0x22, 0x56, 1, 0}));
    ASSERT_TRUE(load('F'));
    calls().clear();
    passes(1);
    const std::vector<std::string> bends = callsOf("frequency");
    ASSERT_EQ(bends.size(), 2u);
    EXPECT_NE(bends[0].find("frequency 13 40000"), std::string::npos);
    EXPECT_NE(bends[1].find("frequency 28 22050"), std::string::npos);
}

} // namespace
} // namespace level::test

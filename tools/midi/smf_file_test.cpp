/*
 * Checks the conversion between MidiSong and Standard MIDI File bytes in both directions. A small
 * two-track song is written and read back to compare events and timing, and its bytes also supply
 * a truncated input for the refusal test. Hand-built byte arrays cover input that the writer does
 * not produce. Together the refusals reach three stages of readMidiBytes: the chunk length check,
 * the trial load in a child process, and libsmf's own refusal.
 */
#include "tools/midi/smf_file.h"

#include <gtest/gtest.h>

#include "tools/midi/midi_test_support.h"

namespace midi {
namespace {

MidiSong twoTrackSong() {
    MidiSong song;
    song.pulsesPerQuarter = 96;
    song.tracks.resize(2);
    song.tracks[0].events = {{0, textMessage(MetaTrackName, "Song")},
                             {0, metaMessage(MetaTempo, {0x07, 0xA1, 0x20})}, // 500000
                             {192, textMessage(MetaMarker, "RepeatMusic")},
                             {384, metaMessage(MetaEndOfTrack, {})}};
    // Two events share pulse 96, so the comparison after reading also pins their order within the
    // pulse.
    song.tracks[1].events = {{0, channelMessage(ProgramChange, 3, 5)},
                             {0, channelMessage(NoteOn, 3, 60, 100)},
                             {96, channelMessage(NoteOff, 3, 60, 0)},
                             {96, pitchWheelMessage(3, 12000)},
                             {384, metaMessage(MetaEndOfTrack, {})}};
    return song;
}

TEST(SmfFile, WritesTheSongAndReadsItBackWithSeconds) {
    const MidiSong song = twoTrackSong();
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(writeMidiBytes(song, bytes, error)) << error;
    // MThd, length 6, format 1, two tracks, 96 pulses a quarter.
    ASSERT_GE(bytes.size(), 14u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 14),
              (std::vector<uint8_t>{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0, 96}));

    MidiSong read;
    ASSERT_TRUE(readMidiBytes(bytes, read, error)) << error;
    EXPECT_EQ(read.format, 1);
    EXPECT_EQ(read.pulsesPerQuarter, 96);
    ASSERT_EQ(read.tracks.size(), 2u);
    // The tempo sits in the first track but times both: 500000 microseconds is 0.5 s a quarter, so
    // pulse 192 falls at 1 s and pulse 384 at 2 s.
    for (size_t track = 0; track < 2; ++track) {
        EXPECT_EQ(test::describe(read.tracks[track]), test::describe(song.tracks[track]));
        for (const MidiEvent& event : read.tracks[track].events)
            EXPECT_DOUBLE_EQ(event.seconds, event.pulse / 96.0 * 0.5) << test::describe(event);
    }
}

TEST(SmfFile, RefusesBytesThatAreNoMidiFileQuietly) {
    std::vector<uint8_t> good;
    std::string error;
    ASSERT_TRUE(writeMidiBytes(twoTrackSong(), good, error));
    // All three fail in guardedCopy, before libsmf sees them. The 30 bytes are the 14 of the
    // header chunk, 8 of a track chunk's header and 8 of its data, fewer than its length field
    // claims.
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {'R', 'I', 'F', 'F', 0, 0, 0, 4, 'W', 'A', 'V', 'E'},
        std::vector<uint8_t>(good.begin(), good.begin() + 30), // the second track cut off
    };
    for (const std::vector<uint8_t>& bytes : bad) {
        MidiSong song;
        error.clear();
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(readMidiBytes(bytes, song, error)) << bytes.size();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(error.empty()) << bytes.size();
    }
}

TEST(SmfFile, FilesTimedInFramesAndCutShortAreRefusedWithTheReason) {
    // Format 0, one track, 25 frames a second of 40 pulses: a timing libsmf does not read.
    const std::vector<uint8_t> frames = {
        'M', 'T', 'h', 'd', 0, 0,    0,  6,   0,    0,    0,    1,  0xE7, 40, 'M',  'T',  'r', 'k',
        0,   0,   0,   13,  0, 0x90, 60, 100, 0x87, 0x68, 0x80, 60, 0,    0,  0xFF, 0x2F, 0};
    MidiSong song;
    std::string error;
    // The chunks fit and the child exits normally with its refusal code, so the load is repeated
    // in this process, where LibraryMessages catches libsmf's reason.
    EXPECT_FALSE(readMidiBytes(frames, song, error));
    EXPECT_NE(error.find("FPS timing"), std::string::npos) << error;
    // A track chunk that claims more bytes than the file holds.
    std::vector<uint8_t> cut = frames;
    // The track still claims 13 bytes but 12 remain, so the length check answers before the timing
    // is looked at.
    cut.resize(cut.size() - 1);
    EXPECT_FALSE(readMidiBytes(cut, song, error));
    EXPECT_EQ(error, "cut short (a chunk runs past its end)");
}

// libsmf fails an assertion on an escaped event and on a track without an end: the first is
// refused, the second read as if it had its end, and this process goes on either way.
TEST(SmfFile, FilesLibsmfWouldStopOnAreRefusedOrMended) {
    // The length goes into the lowest byte alone, so the events must stay under 256 bytes.
    const auto oneTrack = [](std::vector<uint8_t> events) {
        std::vector<uint8_t> file = {
            'M', 'T', 'h', 'd', 0,   0,   0,   6, 0, 0, 0,
            1,   0,   96,  'M', 'T', 'r', 'k', 0, 0, 0, uint8_t(events.size())};
        file.insert(file.end(), events.begin(), events.end());
        return file;
    };
    MidiSong song;
    std::string error;
    EXPECT_FALSE(readMidiBytes(oneTrack({0, 0xF7, 1, 0xF8, 0, 0xFF, 0x2F, 0}), song, error));
    EXPECT_EQ(error, "damaged: libsmf stops on it");

    // The appended end-of-track events have delta 0, so the first ends the track at pulse 96, and
    // just one is reported.
    ASSERT_TRUE(readMidiBytes(oneTrack({0, 0x90, 60, 100, 96, 0x80, 60, 0}), song, error)) << error;
    ASSERT_EQ(song.tracks.size(), 1u);
    EXPECT_EQ(test::describe(song.tracks[0]),
              (std::vector<std::string>{"0 on 0 60", "96 off 0 60", "96 end"}));
}

} // namespace
} // namespace midi

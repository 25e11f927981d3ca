/*
 * Checks the conversion from project to MIDI on small hand-made projects. Each test inserts events
 * into an empty store, converts it and compares whole tracks as lines of text, each starting with
 * the pulse, so that order within a pulse is checked too. The loss counters are compared as well,
 * which shows that what was changed or dropped was also reported.
 */
#include "tools/midi/project_to_midi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "tools/midi/midi_test_support.h"

namespace midi {
namespace {

using Lines = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so store and counters start fresh.
class ProjectToMidi : public ::testing::Test {
  protected:
    std::unique_ptr<music::TrackStore> store = std::make_unique<music::TrackStore>();
    Losses losses;

    void add(int track, uint32_t time, uint8_t kind, uint8_t a = 0, uint8_t b = 0, uint8_t c = 0,
             uint8_t d = 0) {
        // Before the events of the same time already there, as the store inserts.
        ASSERT_TRUE(music::InsertEvent(*store, track, time, kind, a, b, c, d));
    }
    MidiSong convert() { return midiFromProject(*store, losses); }
    int lossTotal() const {
        int total = 0;
        for (const int count : losses.counts) total += count;
        return total;
    }
};

TEST_F(ProjectToMidi, TheConductorCarriesTheProjectValuesAndTheMasterEvents) {
    store->tickSignature = 128;
    store->description = "Song";
    store->sampleNames[0] = "KICK.WAV";
    store->sampleNames[4] = "LEAD.WAV";
    add(0, 0, music::MeasureBreak);
    add(0, 255, music::IfLessGoto, 2, 1);
    add(1, 0, music::PlayNote, 0, 0, 24);
    const MidiSong song = convert();
    EXPECT_EQ(song.format, 1);
    // A measure of 128 passes has four quarters of 32, at one pulse to a pass.
    EXPECT_EQ(song.pulsesPerQuarter, 32);
    ASSERT_EQ(song.tracks.size(), 2u);
    // The last event lies in measure 1, so the song ends with it, at 256.
    EXPECT_EQ(test::describe(song.tracks[0]),
              (Lines{"0 name Song", "0 time 4 2 24 8", "0 tempo 457143",
                     "0 text Sample 1: KICK.WAV", "0 text Sample 5: LEAD.WAV",
                     "0 marker MeasureBreak 0", "255 marker IfLessGoto 2 1", "256 end"}));
    // Nothing stops this note, so it rings to the end of the song, and its note-off precedes the
    // end of the track at the same pulse.
    EXPECT_EQ(test::describe(song.tracks[1]),
              (Lines{"0 name KICK.WAV", "0 program 0 0", "0 on 0 60", "256 off 0 60", "256 end"}));
    EXPECT_EQ(lossTotal(), 0);
}

TEST_F(ProjectToMidi, ANoteLastsToTheNextNoteOrStopOfItsChannel) {
    add(2, 10, music::PlayNote, 1, 1, 24);
    // The same sample as before, so no program change is expected at 20. The one at 30 comes from
    // the switch to sample 3, which still holds for the note at 50 although a stop lies between.
    add(2, 20, music::PlayNote, 1, 1, 12);
    add(2, 30, music::PlayNote, 3, 1, 30);
    add(2, 40, music::StopChannel, 1);
    add(2, 50, music::PlayNote, 3, 1, 0);
    // Another track's note on another voice leaves voice 1 alone.
    add(5, 35, music::PlayNote, 4, 4, 24);
    const MidiSong song = convert();
    ASSERT_EQ(song.tracks.size(), 3u);
    EXPECT_EQ(test::describe(song.tracks[1]),
              (Lines{"0 name Track 2", "10 program 1 1", "10 on 1 60", "20 off 1 60", "20 on 1 48",
                     "30 off 1 48", "30 program 1 3", "30 on 1 66", "40 off 1 66", "50 on 1 36",
                     "256 off 1 36", "256 end"}));
    EXPECT_EQ(test::describe(song.tracks[2]),
              (Lines{"0 name Track 5", "35 program 4 4", "35 on 4 60", "256 off 4 60", "256 end"}));
    EXPECT_EQ(lossTotal(), 0);
}

// Six passes to a measure: a pass is two pulses, a quarter three.
TEST_F(ProjectToMidi, VolumesAndMasterStopsOnAShortMeasure) {
    store->tickSignature = 6;
    add(1, 0, music::PlayNote, 0, 0, 24);
    add(1, 1, music::PlayNote, 0, 1, 24);
    // A master event silences notes begun on track 1: both note-offs are expected there at pulse
    // 6, in channel order, while the marker goes to the conductor.
    add(0, 3, music::StopVoices);
    add(1, 4, music::ChannelVolume, 0, 63);
    add(1, 5, music::ChannelVolume, 1, 0);
    // Added last, so it comes before the volume of channel 1 at the same time. 30 of 63 becomes 60
    // of 127.
    add(1, 5, music::ChannelVolume, 0, 30);
    // The last event is at pass 5, so the song ends after one measure of 6 passes, at pulse 12.
    const MidiSong song = convert();
    EXPECT_EQ(song.pulsesPerQuarter, 3);
    EXPECT_EQ(test::describe(song.tracks[1]),
              (Lines{"0 name Track 1", "0 program 0 0", "0 on 0 60", "2 program 1 0", "2 on 1 60",
                     "6 off 0 60", "6 off 1 60", "8 cc 0 7 127", "10 cc 0 7 60", "10 cc 1 7 0",
                     "12 end"}));
    EXPECT_THAT(test::describe(song.tracks[0]), ::testing::Contains("6 marker StopVoices"));
}

TEST_F(ProjectToMidi, BendsWithinTwoSemitonesOfTheirNoteAreWheelChanges) {
    add(1, 0, music::PlayNote, 0, 0, 24);
    add(1, 10, music::PitchBend, 0, 24750 & 0xFF, 24750 >> 8); // 2 semitones above 22050 Hz
    // About 0.73 semitones up: 0.73 / 2 * 8192 is about 2991, and with the centre of 8192 that
    // makes 11183.
    add(1, 15, music::PitchBend, 0, 23000 & 0xFF, 23000 >> 8);
    // Counted and not written, so the wheel stays where the bend at 15 left it and the note at 30
    // still has to reset it.
    add(1, 20, music::PitchBend, 0, 11025 & 0xFF, 11025 >> 8); // an octave: beyond the range
    add(1, 30, music::PlayNote, 0, 0, 24);
    add(1, 40, music::StopChannel, 0);
    // The stop at 40 has silenced the channel, so this bend and the stop at 60 each count a loss
    // and write nothing.
    add(1, 50, music::PitchBend, 0, 0x10, 0x20);
    add(1, 60, music::StopChannel, 0);
    const MidiSong song = convert();
    // The new note at 30 plays at its own rate, so the wheel goes back to the centre first.
    EXPECT_EQ(
        test::describe(song.tracks[1]),
        (Lines{"0 name Track 1", "0 program 0 0", "0 on 0 60", "10 bend 0 16383", "15 bend 0 11183",
               "30 off 0 60", "30 bend 0 8192", "30 on 0 60", "40 off 0 60", "256 end"}));
    EXPECT_EQ(lossCount(losses, Loss::BendBeyondRange), 1);
    EXPECT_EQ(lossCount(losses, Loss::BendOfSilentChannel), 1);
    EXPECT_EQ(lossCount(losses, Loss::StopOfSilentChannel), 1);
    EXPECT_EQ(lossTotal(), 3);
}

TEST_F(ProjectToMidi, WhatAFileCannotSayIsCounted) {
    add(1, 0, music::PlayNote, 0, 0, 24, 1); // looping
    add(1, 10, music::PlayNote, 0, 0, 31);   // plays as note 30
    // Two operands are out of range here but count once; with note 31 above that makes the two
    // expected. The key is 8 - 24 + 60 = 44.
    add(1, 20, music::PlayNote, 17, 0, 40);  // slot 1, note 8
    add(1, 30, music::StopChannel, 0, 1);    // B unused
    // An unknown kind is counted as such alone: its operands do not add to the unused ones. The
    // master event of kind 0 is the second unknown.
    add(1, 40, 7, 1, 2, 3, 4);               // no such kind
    add(0, 50, 0);
    add(0, 60, music::GotoMeasure, 1, 5); // B unused
    const MidiSong song = convert();
    EXPECT_EQ(test::describe(song.tracks[1]),
              (Lines{"0 name Track 1", "0 program 0 0", "0 on 0 60", "10 off 0 60", "10 on 0 66",
                     "20 off 0 66", "20 program 0 1", "20 on 0 44", "30 off 0 44", "256 end"}));
    EXPECT_EQ(lossCount(losses, Loss::LoopedNote), 1);
    EXPECT_EQ(lossCount(losses, Loss::OperandOutOfRange), 2);
    EXPECT_EQ(lossCount(losses, Loss::UnusedOperand), 2);
    EXPECT_EQ(lossCount(losses, Loss::UnknownKind), 2);
}

// With no events the end is still one measure on, and no note track is made.
TEST_F(ProjectToMidi, AnEmptyProjectIsOneEmptyBar) {
    const MidiSong song = convert();
    ASSERT_EQ(song.tracks.size(), 1u);
    EXPECT_EQ(test::describe(song.tracks[0]).back(), "256 end");
    EXPECT_EQ(lossTotal(), 0);
}

} // namespace
} // namespace midi

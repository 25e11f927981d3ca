/*
 * Checks the conversion from songs written as short lists of events. The fixture's convert puts a
 * tempo in front, sends the song through the bytes of a file so that the events get their seconds,
 * and fills the store. Tests then compare a track as lines of text from trackLines and look at the
 * loss counts. Times in the events are pulses and those in the expected lines are passes, so at
 * the starting tempo the numbers halve.
 */
#include "tools/midi/midi_to_project.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "tools/midi/master_markers.h"
#include "tools/midi/midi_test_support.h"

namespace midi {
namespace {

using Lines = std::vector<std::string>;

// 70 pulses to a quarter at 120 quarters a minute: a pulse is half a pass.
constexpr int PulsesPerQuarter = 70;

// Leaves seconds at 0; they are filled in when the song is read back from its file bytes.
MidiEvent at(uint32_t pulse, std::vector<uint8_t> message) {
    return {pulse, std::move(message)};
}
MidiEvent on(uint32_t pulse, int channel, int key, int velocity = 100) {
    return at(pulse, channelMessage(NoteOn, channel, key, velocity));
}
MidiEvent off(uint32_t pulse, int channel, int key) {
    return at(pulse, channelMessage(NoteOff, channel, key, 0));
}
MidiEvent tempo(uint32_t pulse, int microseconds) {
    // A tempo is three bytes, the highest first: 500000 is 07 A1 20.
    return at(pulse, metaMessage(MetaTempo, {uint8_t(microseconds >> 16),
                                             uint8_t(microseconds >> 8), uint8_t(microseconds)}));
}
MidiEvent text(uint32_t pulse, uint8_t type, const std::string& words) {
    return at(pulse, textMessage(type, words));
}

// One line per event: "time play slot voice note", "time stop voice", "time volume voice v",
// "time bend voice Hz", a master event as its marker text.
Lines trackLines(const music::TrackStore& store, int track) {
    Lines lines;
    for (int index = 0; index < store.tracks[size_t(track)].eventCount; ++index) {
        const music::TrackEvent e = music::readEvent(store, track, index);
        std::string line = std::to_string(e.time) + " ";
        if (track == music::MasterTrack) {
            line += markerText(e);
        } else if (e.kind == music::PlayNote) {
            line += "play " + std::to_string(e.sample()) + " " + std::to_string(e.noteChannel()) +
                    " " + std::to_string(e.note()) + (e.loopFlag() ? " loop" : "");
        } else if (e.kind == music::StopChannel) {
            line += "stop " + std::to_string(e.channel());
        } else if (e.kind == music::ChannelVolume) {
            line += "volume " + std::to_string(e.channel()) + " " + std::to_string(e.volume());
        } else if (e.kind == music::PitchBend) {
            line += "bend " + std::to_string(e.channel()) + " " + std::to_string(e.bendFrequency());
        }
        lines.push_back(line);
    }
    return lines;
}

class MidiToProject : public ::testing::Test {
  protected:
    std::unique_ptr<music::TrackStore> store = std::make_unique<music::TrackStore>();
    Losses losses;

    // The conductor (tempo 500000 at 0 unless given) and the tracks, read through a file.
    void convert(std::vector<std::vector<MidiEvent>> tracks, ImportOptions options = {}) {
        MidiSong song;
        song.pulsesPerQuarter = PulsesPerQuarter;
        // The first track must exist to take the tempo, even in a song given as empty.
        if (tracks.empty()) tracks.emplace_back();
        // Goes in front, so a tempo a test sets at pulse 0 comes after it and wins.
        tracks[0].insert(tracks[0].begin(), tempo(0, 500000));
        for (std::vector<MidiEvent>& events : tracks) song.tracks.push_back({std::move(events)});
        projectFromMidi(test::throughFile(song), options, *store, losses);
    }
    // Adds up the counts by kind; events dropped by the track limit are kept in pastTrackLimit and
    // aren't part of it.
    int lossTotal() const {
        int total = 0;
        for (const int count : losses.counts) total += count;
        return total;
    }
};

TEST_F(MidiToProject, NotesOfAChannelGoToItsTrackWithTheSampleOfItsProgram) {
    // The first note has no program and takes slot 2 from its channel; the second follows the
    // program change on the same pulse and takes slot 7. The end-of-track at pulse 200 keeps the
    // last note-off away from the end of the song, where its stop would be left out.
    convert({{},
             {on(0, 2, 60), off(20, 2, 60), at(20, channelMessage(ProgramChange, 2, 7)),
              on(20, 2, 62), off(42, 2, 62), at(200, metaMessage(MetaEndOfTrack, {}))}});
    // The first note-off is met by the next note; the second is a stop.
    EXPECT_EQ(trackLines(*store, 3), (Lines{"0 play 2 2 24", "10 play 7 2 26", "21 stop 2"}));
    for (int track = 0; track < music::TrackCount; ++track)
        EXPECT_EQ(store->tracks[size_t(track)].eventCount, track == 3 ? 3 : 0) << track;
    EXPECT_EQ(lossTotal(), 0);
}

TEST_F(MidiToProject, KeysFoldByOctavesIntoTheNotesATrackHolds) {
    // A key less 36 is the note before folding: 64, -36, 30, 31 and 0. The values 30 and 0 are the
    // two ends of the range and stay, so three of the five are folded.
    convert({{}, {on(0, 0, 100), on(10, 0, 0), on(20, 0, 66), on(30, 0, 67), on(40, 0, 36)}});
    EXPECT_EQ(trackLines(*store, 1), (Lines{"0 play 0 0 28", "5 play 0 0 0", "10 play 0 0 30",
                                            "15 play 0 0 19", "20 play 0 0 0"}));
    EXPECT_EQ(lossCount(losses, Loss::NoteFolded), 3);
    EXPECT_EQ(lossCount(losses, Loss::NoteCutShort), 4); // none of them was released
}

TEST_F(MidiToProject, ANoteOffStopsItsNoteUnlessTheSoundEndsAnyway) {
    // The marker is on the first track, so on pulse 100 it is met before the note-off of the
    // second. That release is then already accounted for and writes no stop.
    convert({{text(100, MetaMarker, "StopVoices")},
             {on(0, 0, 60), off(0, 0, 60),        // stopped a pass after its start
              on(20, 0, 60), off(40, 0, 60),      // met by the next note at pass 20
              on(40, 0, 62), off(100, 0, 62),     // silenced by the StopVoices at pass 50
              on(120, 0, 64), off(200, 0, 64)}}); // at the end of the song
    EXPECT_EQ(trackLines(*store, 1), (Lines{"0 play 0 0 24", "1 stop 0", "10 play 0 0 24",
                                            "20 play 0 0 26", "60 play 0 0 28"}));
    EXPECT_EQ(trackLines(*store, 0), (Lines{"50 StopVoices"}));
    // Notes silenced by StopVoices don't count as cut short.
    EXPECT_EQ(lossTotal(), 0);
}

TEST_F(MidiToProject, AChannelPlaysOneNoteAtATime) {
    // The release of key 60 comes while 64 sounds and is swallowed; without that, the stop would
    // belong to the wrong note. Key 67 is never released and needs no stop, as it lasts to the end
    // of the song.
    convert({{},
             {on(0, 0, 60), on(0, 0, 64), off(40, 0, 60), off(40, 0, 64), on(60, 0, 67),
              at(100, metaMessage(MetaEndOfTrack, {}))}});
    // The chord's first note is cut by the second, whose release is the stop.
    EXPECT_EQ(trackLines(*store, 1),
              (Lines{"0 play 0 0 24", "0 play 0 0 28", "20 stop 0", "30 play 0 0 19"}));
    EXPECT_EQ(lossCount(losses, Loss::NoteCutShort), 1);
    EXPECT_EQ(lossCount(losses, Loss::NoteFolded), 1);
}

TEST_F(MidiToProject, VolumeAndBendsAreKeptOtherControllersCounted) {
    // Half the upward wheel travel at a range of 2 is one semitone, 22050 Hz to 23361 Hz. With the
    // range at 12, the top position 8191 of 8192 falls just short of an octave, hence 22048 and
    // not 22050. The same bend on note 24 would be nearly 44100 Hz, beyond the highest rate.
    convert({{},
             {at(0, channelMessage(ControlChange, 1, 7, 127)),
              at(2, channelMessage(ControlChange, 1, 7, 60)),
              at(4, channelMessage(ControlChange, 1, 10, 64)), // pan
              at(6, pitchWheelMessage(1, PitchWheelCentre + 4096)),
              on(10, 1, 60),                                  // bent a semitone at once
              at(20, pitchWheelMessage(1, PitchWheelCentre)), // back to its own rate
              // The bend range of RPN 0 to 12 semitones, then a bend to the top.
              at(30, channelMessage(ControlChange, 1, 101, 0)),
              at(30, channelMessage(ControlChange, 1, 100, 0)),
              at(30, channelMessage(ControlChange, 1, 6, 12)), on(40, 1, 48),
              at(50, pitchWheelMessage(1, 16383)), on(60, 1, 60),
              at(70, pitchWheelMessage(1, 16383)), // 44095 Hz: no such rate
              at(80, channelMessage(ControlChange, 1, 64, 127))}});
    EXPECT_EQ(trackLines(*store, 2),
              (Lines{"0 volume 1 63", "1 volume 1 30", "5 play 1 1 24", "5 bend 1 23361",
                     "10 bend 1 22050", "20 play 1 1 12", "25 bend 1 22048", "30 play 1 1 24"}));
    // Pan and controller 64. The three messages that set the bend range are used, so they aren't
    // counted.
    EXPECT_EQ(lossCount(losses, Loss::Controller), 2);
    EXPECT_EQ(lossCount(losses, Loss::BendOutsideRates), 2); // the held bend on note 24, then 70
    // The four are the two controllers and the two bends; the notes, none of them released, add
    // their own losses.
    EXPECT_EQ(lossTotal(), 4 + lossCount(losses, Loss::NoteCutShort));
}

TEST_F(MidiToProject, TimesFollowTheTempoMap) {
    // A quarter of 0.5 s, then quarters of 0.25 s from pulse 70 on.
    convert({{tempo(70, 250000)}, {on(70, 0, 60), on(105, 0, 60), on(139, 0, 60)}});
    EXPECT_EQ(trackLines(*store, 1), (Lines{"35 play 0 0 24", "44 play 0 0 24", "52 play 0 0 24"}));
}

TEST_F(MidiToProject, TheTickSignatureIsAMeasureInPasses) {
    const auto timeSignature = [](uint32_t pulse, uint8_t numerator, uint8_t power) {
        return at(pulse, metaMessage(MetaTimeSignature, {numerator, power, 24, 8}));
    };
    // A 3/4 bar at half a second a quarter is 1.5 s, or 105 passes. In the last case the measure
    // stays at the signature of pulse 0, and both later changes are counted.
    const struct {
        std::vector<MidiEvent> conductor;
        ImportOptions options;
        int tickSignature;
        int clamped, changes;
    } cases[] = {
        {{}, {}, 140, 0, 0},                        // 4/4 at 120
        {{timeSignature(0, 3, 2)}, {}, 105, 0, 0},  // 3/4
        {{timeSignature(0, 3, 2)}, {96}, 96, 0, 0}, // as asked
        {{tempo(0, 1000000)}, {}, 256, 1, 0},       // 280 passes do not fit
        {{timeSignature(0, 4, 2), timeSignature(100, 6, 3), timeSignature(200, 4, 2)},
         {},
         140,
         0,
         2},
    };
    for (const auto& c : cases) {
        // Counts add up from one conversion to the next, whereas the store is emptied by the
        // conversion itself.
        losses = {};
        convert({c.conductor}, c.options);
        EXPECT_EQ(store->tickSignature, c.tickSignature);
        EXPECT_EQ(lossCount(losses, Loss::TickSignatureClamped), c.clamped);
        EXPECT_EQ(lossCount(losses, Loss::TimeSignatureChange), c.changes);
    }
}

TEST_F(MidiToProject, MarkersMakeTheMasterTrack) {
    // The first marker asks for number 5 but becomes 0, as breaks are numbered in the order they
    // come. The lower-case spelling is understood too, and "Chorus" is the one marker that names
    // no event.
    convert({{text(0, MetaMarker, "MeasureBreak 5"), text(0, MetaMarker, "SetAllVolume 60"),
              text(10, MetaMarker, "Chorus"), text(70, MetaMarker, "measurebreak"),
              text(140, MetaMarker, "IfLessGoto 2 1")}});
    EXPECT_EQ(trackLines(*store, 0), (Lines{"0 MeasureBreak 0", "0 SetAllVolume 60",
                                            "35 MeasureBreak 1", "70 IfLessGoto 2 1"}));
    EXPECT_EQ(lossCount(losses, Loss::MarkerNotUnderstood), 1);
    EXPECT_EQ(lossTotal(), 1);
}

TEST_F(MidiToProject, NamesGiveTheDescriptionAndTheSampleSlots) {
    // "Sample 3" is slot 2, as the texts count from 1. The name bass.wav goes to slot 4 through
    // the program change, and "Lead" isn't a WAV file name, so slot 1 stays unnamed.
    convert({{text(0, MetaTrackName, "  A song whose name is longer than forty characters"),
              text(0, MetaText, "Sample 3: SNARE.WAV"), text(0, MetaText, "made with care")},
             {text(0, MetaTrackName, "bass.wav"), at(0, channelMessage(ProgramChange, 0, 4)),
              on(0, 0, 60)},
             {text(0, MetaTrackName, "Lead"), on(0, 1, 60)},
             {text(0, MetaTrackName, "OTHER.WAV"), on(5, 2, 60)}}); // slot 2 is named already
    EXPECT_EQ(store->description, "A song whose name is longer than forty c");
    EXPECT_EQ(store->sampleNames[2], "SNARE.WAV");
    EXPECT_EQ(store->sampleNames[4], "bass.wav");
    EXPECT_EQ(store->sampleNames[1], "");
    EXPECT_EQ(lossCount(losses, Loss::DescriptionCut), 1);
    // The free text "made with care" names no slot.
    EXPECT_EQ(lossCount(losses, Loss::MetaEvent), 1);
}

TEST_F(MidiToProject, WhatAProjectCannotHoldIsCounted) {
    std::vector<MidiEvent> notes;
    // One note a pass and one more than a track holds, so just the last is dropped.
    for (uint32_t i = 0; i <= music::MaxEvents; ++i) notes.push_back(on(2 * i, 0, 60));
    notes.push_back(on(2 * uint32_t(music::MaxTime) + 2, 1, 60)); // a pass after the last
    // A release past the last pass loses nothing, so only the note-on before it is counted.
    notes.push_back(at(3 * uint32_t(music::MaxTime), channelMessage(NoteOff, 1, 60, 0)));
    convert({{at(0, metaMessage(0x59, {0, 0}))},
             {at(0, channelMessage(ProgramChange, 3, 20)), on(0, 3, 60, 64),
              at(0, channelMessage(ChannelPressure, 3, 10)), at(0, {0xF0, 0x7E, 0xF7})},
             notes});
    EXPECT_EQ(store->tracks[1].eventCount, music::MaxEvents);
    EXPECT_EQ(music::readEvent(*store, 1, music::MaxEvents - 1).time,
              uint32_t(music::MaxEvents - 1));
    EXPECT_EQ(losses.pastTrackLimit[1], 1);
    // The only note of channel 1 lies past the last pass.
    EXPECT_EQ(store->tracks[2].eventCount, 0);
    EXPECT_EQ(trackLines(*store, 4), (Lines{"0 play 3 3 24"}));
    EXPECT_EQ(lossCount(losses, Loss::PastLastPass), 1);
    EXPECT_EQ(lossCount(losses, Loss::ProgramAbove15), 1);
    EXPECT_EQ(lossCount(losses, Loss::Velocity), 1);
    EXPECT_EQ(lossCount(losses, Loss::Aftertouch), 1);
    EXPECT_EQ(lossCount(losses, Loss::SystemMessage), 1);
    EXPECT_EQ(lossCount(losses, Loss::MetaEvent), 1);
}

} // namespace
} // namespace midi

// cas2mid then mid2cas gives the project back: every event of every track, and the header.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "music/cxe/pitch_table.h"
#include "music/store/cas_file.h"
#include "tools/midi/master_markers.h"
#include "tools/midi/midi_test_support.h"
#include "tools/midi/midi_to_project.h"
#include "tools/midi/project_to_midi.h"
#include "tools/mkdata/music_data.h"

namespace midi {
namespace {

// Adds up both groups of counters, so a zero means that nothing at all was reported.
int lossTotal(const Losses& losses) {
    int total = 0;
    for (const int count : losses.counts) total += count;
    for (const int count : losses.pastTrackLimit) total += count;
    return total;
}

// The project through the bytes of a MIDI file and back.
std::unique_ptr<music::TrackStore> roundTrip(const music::TrackStore& store, Losses& there,
                                             Losses& back) {
    // Going through the file's bytes, not just the song in memory, also puts the writing and
    // reading of the format to the test.
    const MidiSong song = test::throughFile(midiFromProject(store, there));
    auto result = std::make_unique<music::TrackStore>();
    projectFromMidi(song, {}, *result, back);
    return result;
}

TEST(RoundTrip, EveryStarterSongComesBackByteForByte) {
    for (int number = 0; number < mkdata::SongCount; ++number) {
        auto store = std::make_unique<music::TrackStore>();
        mkdata::buildSong(number, *store);
        Losses there, back;
        const auto result = roundTrip(*store, there, back);
        // Equal bytes are not enough: a conversion that reports a loss for a project it keeps
        // whole fails too.
        EXPECT_EQ(lossTotal(there), 0) << number;
        EXPECT_EQ(lossTotal(back), 0) << number;
        int events = 0;
        for (const music::Track& track : store->tracks) events += track.eventCount;
        // Keeps the comparison from passing on a song that was built empty or nearly so.
        EXPECT_GT(events, 150) << number;
        EXPECT_EQ(music::casBytes(*result), music::casBytes(*store)) << "song " << number;
    }
}

// Every kind of event on eight tracks, over 20 hours of passes with a measure whose tempo is
// no whole number of microseconds (the bars' tempos must keep the passes exact).
TEST(RoundTrip, AProjectWithEveryKindOfEventComesBackByteForByte) {
    auto store = std::make_unique<music::TrackStore>();
    // A quarter is 25 passes, and at 70 passes a second that is 357142.857 microseconds.
    store->tickSignature = 100;
    store->description = "Every kind";
    store->sampleNames[3] = "PIANO.WAV";
    const music::PitchTableType rates = music::buildPitchTable();
    const auto add = [&](int track, uint32_t time, uint8_t kind, uint8_t a = 0, uint8_t b = 0,
                         uint8_t c = 0) {
        ASSERT_TRUE(music::InsertEvent(*store, track, time, kind, a, b, c, 0));
    };
    // Each track has a voice of its own, so no track's note cuts off another's and every bend and
    // stop below finds its note sounding. One that met a silent channel would be counted as a
    // loss.
    for (int track = 1; track <= 7; ++track) {
        const uint8_t voice = uint8_t(track - 1);
        for (uint32_t group = 0; group < 300; ++group) {
            const uint32_t time = group * 40 + uint32_t(track);
            // The remainder by 31 stays within notes 0 to 30, as a higher one would come back
            // changed.
            const uint8_t note = uint8_t((group * 7 + uint32_t(track)) % 31);
            // Inserted last, a volume lands before the note of its time.
            add(track, time, music::PlayNote, uint8_t((group + voice) % 16), voice, note);
            if (group % 5 == 0) add(track, time, music::ChannelVolume, voice, uint8_t(group % 64));
            if (group % 7 == 0) {
                // Five percent up is about 0.84 semitones, well inside the wheel's two. The
                // frequency is taken from the note's own rate because a bend is stored as a
                // frequency, low byte first.
                const int bent = int(std::lround(rates[note] * 1.05));
                add(track, time + 1, music::PitchBend, voice, uint8_t(bent), uint8_t(bent >> 8));
            }
            if (group % 11 == 0) add(track, time + 3, music::StopChannel, voice);
        }
    }
    // One note an hour at 70 passes a second; the last is at pass 4788013. Any drift in the tempos
    // would add up over this distance and move the late notes.
    for (uint32_t hour = 0; hour < 20; ++hour)
        add(8, hour * 70 * 3600 + 13, music::PlayNote, 7, 7, uint8_t(hour));
    for (uint32_t measure = 0; measure < 120; ++measure)
        add(0, measure * 100, music::MeasureBreak, uint8_t(measure));
    const uint8_t kinds[] = {music::StopVoices,    music::IncLoopVal,  music::DecLoopVal,
                             music::MovLoopVal,    music::AddLoopVal,  music::SubLoopVal,
                             music::SetAllVolume,  music::GotoMeasure, music::IfLessGoto,
                             music::IfGreaterGoto, music::IfEqualGoto, music::RepeatMusic,
                             music::StopMusic};
    // Operands differ from kind to kind and are not zero, so a lost or swapped one shows. Those a
    // kind does not use stay 0, or they would count as losses.
    for (size_t k = 0; k < std::size(kinds); ++k) {
        const int values = masterValueCount(kinds[k]);
        // 800 is a multiple of the 40 passes between groups, so each event falls 20 passes into a
        // group: after its last stop, at 7 + 3 = 10, and before the next group's first note at 41.
        // StopVoices and StopMusic therefore never silence a note that still awaits its bend or
        // stop.
        add(0, uint32_t(k) * 800 + 20, kinds[k], values > 0 ? uint8_t(k + 1) : 0,
            values > 1 ? uint8_t(k + 2) : 0);
    }
    music::NormalizeTrack(*store, 0);

    Losses there, back;
    const auto result = roundTrip(*store, there, back);
    EXPECT_EQ(lossTotal(there), 0);
    EXPECT_EQ(lossTotal(back), 0);
    // Names the losses behind a total that is not zero.
    for (const std::string& line : lossLines(there)) ADD_FAILURE() << "there: " << line;
    for (const std::string& line : lossLines(back)) ADD_FAILURE() << "back: " << line;
    // Comparing event by event first names the track, index and field that differ, where the byte
    // comparison at the end could only say that something does. The counts must agree before the
    // events of the result are read by the same index.
    for (int track = 0; track < music::TrackCount; ++track) {
        ASSERT_EQ(result->tracks[size_t(track)].eventCount, store->tracks[size_t(track)].eventCount)
            << track;
        for (int index = 0; index < store->tracks[size_t(track)].eventCount; ++index) {
            const music::TrackEvent want = music::readEvent(*store, track, index);
            const music::TrackEvent got = music::readEvent(*result, track, index);
            ASSERT_TRUE(want.time == got.time && want.kind == got.kind && want.a == got.a &&
                        want.b == got.b && want.c == got.c && want.d == got.d)
                << "track " << track << " event " << index << ": time " << got.time << " for "
                << want.time << ", kind " << int(got.kind) << " for " << int(want.kind);
        }
    }
    EXPECT_EQ(music::casBytes(*result), music::casBytes(*store));
}

} // namespace
} // namespace midi

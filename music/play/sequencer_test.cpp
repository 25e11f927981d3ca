/*
 * Drives the sequencer pass by pass without a mixer and checks which sound calls it makes, and
 * when. A test writes records into the store, starts the playback and runs a number of passes; the
 * sound calls land in a shared log whose lines begin with the pass number. Measure index rows are
 * filled by hand where a jump needs more than zeros. Pass number and current tick are separate
 * counts, and they drift apart once a jump or restart moves the tick.
 */
#include "music/play/sequencer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "music/cxe/sound_log_test_support.h"

namespace music {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SequencerTest : public testing::Test {
  protected:
    // Rewires the sound calls as well as clearing the log, so a test that replaces the playback
    // has to call this again.
    void SetUp() override {
        soundLog().reset();
        playback.sound = loggingSoundCalls();
    }

    // Appends in the order given, so events of one time keep the order the test wrote.
    void add(int track, uint32_t time, uint8_t kind, uint8_t a = 0, uint8_t b = 0, uint8_t c = 0,
             uint8_t d = 0) {
        Track& target = store->tracks[size_t(track)];
        // The record goes in at the old count. Times on one track must not decrease: the sequencer
        // waits at a record until the tick equals its time, so an earlier time behind a later one
        // would block the track.
        writeEvent(*store, track, target.eventCount++, TrackEvent{time, kind, a, b, c, d});
    }

    // Slot and voice count from 0 here but from 1 in the log: slot 0 on voice 2 is logged as "play
    // 1 3".
    void note(int track, uint32_t time, uint8_t slot, uint8_t voice, uint8_t pitch = 24) {
        add(track, time, PlayNote, slot, voice, pitch, 0);
    }

    // The main loop: one tick per pass while playing.
    void run(int passes) {
        for (int i = 0; i < passes; ++i) {
            // The log's pass advances even when playback has stopped, so later calls would still
            // show their true pass.
            if (playback.playing) SequencerTick(playback, *store, pitchTable, recording);
            soundLog().nextPass();
        }
    }

    void start() {
        togglePlaying(playback);
        ASSERT_TRUE(playback.playing);
    }

    std::unique_ptr<TrackStore> store = std::make_unique<TrackStore>();
    Playback playback;
    PitchTableType pitchTable = buildPitchTable();
    bool recording = false;
};

// The master track is visited before track 1 and its stop ends the tick, so the note at the same
// time stays silent. Passes 2 and 3 run no tick, which is why full volume is set only once per
// voice.
TEST_F(SequencerTest, StopMusicAtZeroStopsInTheFirstPass) {
    add(MasterTrack, 0, StopMusic);
    note(1, 0, 0, 0);
    start();
    run(3);
    EXPECT_FALSE(playback.playing);
    EXPECT_EQ(playback.currentTick, 0);
    EXPECT_EQ(playback.elapsedTicks, 0);
    EXPECT_THAT(soundLog().calls("play"), IsEmpty());
    // StopPlayback put the music voices back to full volume.
    EXPECT_EQ(soundLog().calls("volume").size(), size_t(MusicVoices));
}

// The restart ends the tick before the counters advance, so even 50 passes leave the elapsed time
// at 0.
TEST_F(SequencerTest, StopMusicWithAutoRepeatRestartsEveryPass) {
    add(MasterTrack, 0, StopMusic);
    playback.autoRepeat = true;
    start();
    run(50);
    EXPECT_TRUE(playback.playing);
    EXPECT_EQ(playback.currentTick, 0);
    EXPECT_EQ(playback.elapsedTicks, 0);
    EXPECT_EQ(playback.playbackPosition[MasterTrack], 0);
}

TEST_F(SequencerTest, NotesOfOneTickStartInOnePassInTrackThenStoredOrder) {
    note(1, 100, 0, 0, 24);
    note(1, 100, 1, 1, 12);
    note(2, 100, 2, 2, 0);
    start();
    // Passes count from 0, so 101 of them are needed to reach tick 100.
    run(101);
    EXPECT_THAT(
        soundLog().calls("play"),
        ElementsAre("100: play 1 1 22050 0", "100: play 2 2 11025 0", "100: play 3 3 5513 0"));
}

// Slot 17 gives 17 % 16 + 1 = 2 and voice 18 gives 3; channel 20 gives voice 5 and volume 70 gives
// 70 % 64 = 6; channel 34 gives voice 3. A bend adds 1 to its channel without wrapping it.
TEST_F(SequencerTest, TrackActionsReachTheMixer) {
    add(1, 0, PlayNote, 17, 18, 7, 1); // slot and voice wrap at 16, odd D loops
    add(1, 1, ChannelVolume, 20, 70);
    add(1, 2, PitchBend, 2, 0xFF, 0xFF); // voice 3 sounds: frequency masked to 15 bits
    add(1, 2, PitchBend, 5, 0x10, 0x00); // voice 6 is silent: no bend
    add(1, 3, StopChannel, 34);
    start();
    run(4);
    const std::string loopRate = std::to_string(pitchTable[7]);
    EXPECT_THAT(soundLog().all(), ElementsAre("0: play 2 3 " + loopRate + " 1", "1: volume 5 6",
                                              "2: frequency 3 32767", "3: stop 3"));
}

// Tick 500 is reached in passes 500, 1000 and 1500 with LoopVal rising to 1, 2 and 3. The first
// two jump back to tick 0; at 3 the condition 3 < 3 fails and the tune goes on to the note at 501.
TEST_F(SequencerTest, LoopPlaysTheMeasureThreeTimes) {
    add(MasterTrack, 0, MeasureBreak, 0);
    add(MasterTrack, 500, IncLoopVal);
    add(MasterTrack, 500, IfLessGoto, 3, 0);
    note(1, 0, 0, 0);
    note(1, 501, 1, 1);
    start();
    run(1502);
    // A backward jump fires the target tick's events in the same pass.
    EXPECT_THAT(soundLog().calls("play"),
                ElementsAre("0: play 1 1 22050 0", "500: play 1 1 22050 0",
                            "1000: play 1 1 22050 0", "1501: play 2 2 22050 0"));
    EXPECT_EQ(playback.loopVal, 3);
    EXPECT_EQ(playback.currentTick, 502);
    // Elapsed time counts all 1502 passes, as a jump moves only the current tick.
    EXPECT_EQ(playback.elapsedTicks, 1502);
}

TEST_F(SequencerTest, GotoMeasureUsesTheMeasureIndexRow) {
    for (uint8_t m = 0; m < 4; ++m) add(MasterTrack, 100u * m + 100, MeasureBreak, m);
    add(MasterTrack, 450, GotoMeasure, 2); // index 4
    note(1, 200, 0, 0);
    note(1, 300, 1, 1);
    note(1, 460, 2, 2);
    // The new tick is the time of this master record, not something worked out from the measure
    // number.
    store->measureIndex[2][MasterTrack] = 2; // the third break, at tick 300
    // Track 1 must resume at its note for tick 300. Entry 0 would point to the note at 200, whose
    // time has passed, and the track would stay stuck there.
    store->measureIndex[2][1] = 1;
    for (int t = 2; t < TrackCount; ++t) store->measureIndex[2][size_t(t)] = 0;
    start();
    run(452);
    EXPECT_THAT(
        soundLog().calls("play"),
        ElementsAre("200: play 1 1 22050 0", "300: play 2 2 22050 0", "450: play 2 2 22050 0"));
    // Pass 450 plays tick 300 after the jump and pass 451 plays tick 301, leaving 302 as the next.
    EXPECT_EQ(playback.currentTick, 302);
}

struct LoopValCase {
    uint8_t start;
    uint8_t kind;
    uint8_t operand;
    uint8_t expected;
};

class LoopValArithmetic : public SequencerTest, public testing::WithParamInterface<LoopValCase> {};

// Both records lie on tick 0, so one pass sets the start value and then applies the operation. 100
// + 200 = 300 wraps to 44, and 5 - 10 = -5 wraps to 251.
TEST_P(LoopValArithmetic, WrapsModulo256) {
    const LoopValCase& c = GetParam();
    add(MasterTrack, 0, MovLoopVal, c.start);
    add(MasterTrack, 0, c.kind, c.operand);
    start();
    run(1);
    EXPECT_EQ(playback.loopVal, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoopValArithmetic,
                         testing::Values(LoopValCase{0, DecLoopVal, 0, 255},
                                         LoopValCase{255, IncLoopVal, 0, 0},
                                         LoopValCase{100, AddLoopVal, 200, 44},
                                         LoopValCase{5, SubLoopVal, 10, 251},
                                         LoopValCase{9, MovLoopVal, 77, 77}));

// Pass 1000 restarts without counting itself, so the note sounds again in pass 1001. Elapsed time
// is 1000 from the first run plus 1 after the restart.
TEST_F(SequencerTest, RepeatMusicKeepsCountingElapsedTicks) {
    add(MasterTrack, 1000, RepeatMusic);
    note(1, 0, 0, 0);
    start();
    run(1002);
    EXPECT_THAT(soundLog().calls("play"),
                ElementsAre("0: play 1 1 22050 0", "1001: play 1 1 22050 0"));
    EXPECT_EQ(playback.currentTick, 1);
    EXPECT_EQ(playback.elapsedTicks, 1001);
    EXPECT_EQ(playback.loopVal, 0);
}

TEST_F(SequencerTest, TrackPastItsLastEventStaysSilent) {
    note(1, 10, 0, 0);
    note(2, 5, 1, 1);
    start();
    run(2000);
    EXPECT_THAT(soundLog().calls("play"),
                ElementsAre("5: play 2 2 22050 0", "10: play 1 1 22050 0"));
    EXPECT_EQ(playback.playbackPosition[1], 1);
    EXPECT_TRUE(playback.playing);
}

// An invalid kind breaks off the track before its position advances. The valid note behind it is
// never reached, while the ticks themselves go on.
TEST_F(SequencerTest, RecordOfAnInvalidKindHoldsItsTrack) {
    add(1, 10, 9);
    note(1, 10, 0, 0);
    add(MasterTrack, 10, 15);
    start();
    run(100);
    EXPECT_THAT(soundLog().all(), IsEmpty());
    EXPECT_EQ(playback.playbackPosition[1], 0);
    EXPECT_EQ(playback.playbackPosition[MasterTrack], 0);
}

// Passes 0 to 99 advance the tick; from pass 100 on, each jump lands on tick 100 again and ends
// the pass. Without that rule, the first such pass would never return.
TEST_F(SequencerTest, JumpOntoItsOwnTickEndsThePass) {
    add(MasterTrack, 100, MeasureBreak, 0);
    add(MasterTrack, 100, GotoMeasure, 0);
    store->measureIndex[0][MasterTrack] = 0;
    start();
    run(300);
    EXPECT_TRUE(playback.playing);
    EXPECT_EQ(playback.currentTick, 100);
    EXPECT_EQ(playback.elapsedTicks, 100);
}

// Passes 0 and 1 raise LoopVal to 1 and 2 and jump onto the same tick, ending it before track 1 is
// visited. In pass 2 the value is 3, the jump is not taken and the note finally sounds.
TEST_F(SequencerTest, ZeroLengthLoopCountsOncePerPass) {
    add(MasterTrack, 0, MeasureBreak, 0);
    add(MasterTrack, 0, IncLoopVal);
    add(MasterTrack, 0, IfLessGoto, 3, 0);
    note(1, 0, 0, 0);
    start();
    run(3);
    EXPECT_EQ(playback.loopVal, 3);
    EXPECT_EQ(playback.currentTick, 1);
    EXPECT_THAT(soundLog().calls("play"), ElementsAre("2: play 1 1 22050 0"));
}

TEST_F(SequencerTest, JumpsDuringRecordingStopPlayback) {
    recording = true;
    // With LoopVal 0 and operand 1 the less-than jump is taken, while the greater-than and equal
    // ones are not; playback must stop in either case.
    for (uint8_t kind : {GotoMeasure, IfLessGoto, IfGreaterGoto, IfEqualGoto}) {
        SCOPED_TRACE(int(kind));
        store = std::make_unique<TrackStore>();
        playback = Playback{};
        // A fresh Playback has lost the logging sound calls, and the log still holds the previous
        // kind's lines.
        SetUp();
        note(1, 0, 0, 0);
        add(MasterTrack, 10, kind, 1, 0);
        note(1, 10, 1, 1);
        start();
        run(20);
        // The jump itself is still carried out; no tick follows it.
        EXPECT_FALSE(playback.playing);
        EXPECT_THAT(soundLog().calls("play"), ElementsAre("0: play 1 1 22050 0"));
    }
}

// Every starter song opens with a measure break at tick 0: it only marks the measure, so a
// take goes on past it.
TEST_F(SequencerTest, MeasureBreaksDuringRecordingKeepPlaying) {
    recording = true;
    add(MasterTrack, 0, MeasureBreak, 0);
    note(1, 0, 0, 0);
    add(MasterTrack, 10, MeasureBreak, 1);
    note(1, 10, 1, 1);
    start();
    run(20);
    EXPECT_TRUE(playback.playing);
    EXPECT_EQ(playback.currentTick, 20);
    EXPECT_THAT(soundLog().calls("play"),
                ElementsAre("0: play 1 1 22050 0", "10: play 2 2 22050 0"));
}

TEST_F(SequencerTest, LoopValOperationsDoNotStopARecording) {
    recording = true;
    add(MasterTrack, 0, SetAllVolume, 70);
    add(MasterTrack, 1, IncLoopVal);
    start();
    run(5);
    EXPECT_TRUE(playback.playing);
    EXPECT_EQ(playback.loopVal, 1);
    // These calls come from the volume event alone; a stop would have added another call per
    // voice.
    EXPECT_EQ(soundLog().calls("volume").size(), size_t(MusicVoices));
    EXPECT_EQ(soundLog().calls("volume").front(), "0: volume 1 6");
}

TEST_F(SequencerTest, StopCommandSilencesSoundingVoicesOnly) {
    note(1, 0, 0, 2);
    start();
    run(1);
    soundLog().lines.clear(); // voice 3 still sounds
    togglePlaying(playback);
    EXPECT_FALSE(playback.playing);
    // The log already stands at pass 1 after the single run, hence the prefix. Volume is reset on
    // each music voice, sounding or not.
    EXPECT_THAT(soundLog().calls("stop"), ElementsAre("1: stop 3"));
    EXPECT_EQ(soundLog().calls("volume").size(), size_t(MusicVoices));
    EXPECT_EQ(playback.playbackPosition[1], 0);
    EXPECT_EQ(playback.elapsedTicks, 0);
}

TEST_F(SequencerTest, StartingResumesFromTheStoppedState) {
    // Set by hand, since a real stop would have zeroed both; starting may only raise the play
    // flag.
    playback.currentTick = 7;
    playback.loopVal = 4;
    togglePlaying(playback);
    EXPECT_TRUE(playback.playing);
    EXPECT_EQ(playback.currentTick, 7);
    EXPECT_EQ(playback.loopVal, 4);
    EXPECT_THAT(soundLog().all(), IsEmpty());
}

} // namespace
} // namespace music

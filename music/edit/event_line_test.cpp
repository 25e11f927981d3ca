/*
 * Checks the note names, then draws single events on the work page of a fresh editor and reads the
 * cells back. The layouts are compared as whole rows from a table, while colours, empty slots and
 * the column offset have tests of their own. Events are written straight into slot 0.
 */
#include "music/edit/event_line.h"

#include <gtest/gtest.h>

#include "music/edit/edit_test_support.h"

namespace music {
namespace {

using testing::attributeAt;
using testing::makeEditor;
using testing::textAt;

TEST(NoteName, PitchAndOctave) {
    EXPECT_EQ(NoteName(0), "C0");
    EXPECT_EQ(NoteName(13), "C#1");
    EXPECT_EQ(NoteName(24), "C2");
    EXPECT_EQ(NoteName(30), "F#2");
}

struct LineCase {
    int track;
    TrackEvent event;
    const char* line; // the row from column 1, with offset 0
};

// Box characters of code page 437 in the measure break line.
#define RULE8 "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"

// In the first case time 300 is one measure of 256 plus 44 ticks, so 00001:044, and channel 15
// shows as 16. Sample 3 of the second case has no name, so its column stays blank.
const LineCase LineCases[] = {
    {1, {300, PlayNote, 2, 15, 13, 1}, "  00001:044 PLAY C#1, PIANO.WAV   , 16, \x12 "},
    {1, {0, PlayNote, 3, 0, 30, 0}, "  00000:000 PLAY F#2,             , 1 , \x1A "},
    {1, {5, ChannelVolume, 9, 63, 0, 0}, "  00000:005 SET VOLUME Channel #10 to 63  "},
    {1, {5, StopChannel, 0, 0, 0, 0}, "  00000:005 STOP Channel #1               "},
    {1, {5, PitchBend, 11, 0x89, 0x15, 0}, "  00000:005 PITCH BEN Channel #12, 5513   "},
    {0, {256, StopMusic}, "  00001:000 Stop MUSIC                     "},
    {0, {256, StopVoices}, "  00001:000 Stop Voices                    "},
    {0, {256, RepeatMusic}, "  00001:000 Repeat MUSIC                   "},
    {0, {256, IncLoopVal, 7}, "  00001:000 INC LoopVal                    "},
    {0, {256, DecLoopVal}, "  00001:000 DEC LoopVal                    "},
    {0, {256, MovLoopVal, 7}, "  00001:000 MOV LoopVal, 7                 "},
    {0, {256, AddLoopVal, 255}, "  00001:000 ADD LoopVal, 255               "},
    {0, {256, SubLoopVal, 1}, "  00001:000 SUB LoopVal, 1                 "},
    {0, {256, SetAllVolume, 40}, "  00001:000 Set All Volume to: 40          "},
    {0, {256, GotoMeasure, 3}, "  00001:000 GOTO Measure: 3                "},
    {0, {256, IfLessGoto, 5, 12}, "  00001:000 LoopV < 5   GOTO Meas: 12"},
    {0, {256, IfGreaterGoto, 5, 12}, "  00001:000 LoopV > 5   GOTO Meas: 12"},
    {0, {256, IfEqualGoto, 200, 0}, "  00001:000 LoopV = 200 GOTO Meas: 0"},
    {0,
     {256, MeasureBreak, 17},
     "  00001:000 " RULE8 "\xB4 Measure # 17  \xC3\xC4\xC4\xC4\xC4\xC4"},
};

TEST(DrawEventLine, EveryLayoutOfBothKindsOfTrack) {
    for (const LineCase& c : LineCases) {
        auto editor = makeEditor();
        editor->store.sampleNames[2] = "PIANO.WAV";
        writeEvent(editor->store, c.track, 0, c.event);
        editor->store.tracks[size_t(c.track)].eventCount = 1;
        DrawEventLine(editor->store, c.track, 0, 7, 0);
        std::string expected = c.line; // blank to column 42
        // Trailing blanks are cut and the line is padded to 42 again, so table entries need not
        // have an exact length. The measure break is the widest layout and ends at column 42.
        expected.erase(expected.find_last_not_of(' ') + 1);
        expected.resize(42, ' ');
        EXPECT_EQ(textAt(WorkPage, 7, 1, 42), expected) << "kind " << int(c.event.kind);
    }
}

TEST(DrawEventLine, ColoursOfTimeKindAndOperands) {
    auto editor = makeEditor();
    // The track's event count stays 0 here: DrawEventLine reads the slot it is given and does not
    // check the count.
    writeEvent(editor->store, 1, 0, {5, ChannelVolume, 0, 20, 0, 0});
    DrawEventLine(editor->store, 1, 0, 9, 0);
    EXPECT_EQ(attributeAt(WorkPage, 9, 3), 0x09);  // time
    EXPECT_EQ(attributeAt(WorkPage, 9, 13), 0x0C); // kind text
    EXPECT_EQ(attributeAt(WorkPage, 9, 36), 0x0C); // "to"
    EXPECT_EQ(attributeAt(WorkPage, 9, 33), 0x0A); // channel
    // The volume text starts with a blank at column 38, so its first digit is at 39.
    EXPECT_EQ(attributeAt(WorkPage, 9, 39), 0x0A); // volume
}

TEST(DrawEventLine, AnEmptySlotAndTheColumnOffset) {
    auto editor = makeEditor();
    DrawEventLine(editor->store, 1, 0, 5, 0);
    EXPECT_EQ(textAt(WorkPage, 5, 1, 42), std::string(42, ' '));
    writeEvent(editor->store, 1, 0, {5, StopChannel, 1, 0, 0, 0});
    DrawEventLine(editor->store, 1, 0, 5, 10);
    // With offset 10 the time starts at column 10 + 3 = 13.
    EXPECT_EQ(textAt(WorkPage, 5, 13, 25), "00000:005 STOP Channel #2");
}

} // namespace
} // namespace music

/*
 * Checks that marker and sample texts are written and read as documented, and that near misses are
 * refused. The tables hold the edge values: operands 0 and 255, slots 1 and 16 with their
 * neighbours 0 and 17, and a name of 12 characters.
 */
#include "tools/midi/master_markers.h"

#include <gtest/gtest.h>

namespace midi {
namespace {

TEST(MasterMarkers, EveryMasterKindReadsBackFromItsMarker) {
    const struct {
        music::TrackEvent event;
        const char* text;
    } cases[] = {
        {{0, music::StopMusic}, "StopMusic"},
        {{0, music::StopVoices}, "StopVoices"},
        {{0, music::RepeatMusic}, "RepeatMusic"},
        {{0, music::IncLoopVal}, "IncLoopVal"},
        {{0, music::DecLoopVal}, "DecLoopVal"},
        {{0, music::MovLoopVal, 255}, "MovLoopVal 255"},
        {{0, music::AddLoopVal, 7}, "AddLoopVal 7"},
        {{0, music::SubLoopVal, 0}, "SubLoopVal 0"},
        {{0, music::SetAllVolume, 60}, "SetAllVolume 60"},
        {{0, music::GotoMeasure, 2}, "GotoMeasure 2"},
        {{0, music::IfLessGoto, 2, 1}, "IfLessGoto 2 1"},
        {{0, music::IfGreaterGoto, 200, 9}, "IfGreaterGoto 200 9"},
        {{0, music::IfEqualGoto, 0, 255}, "IfEqualGoto 0 255"},
        {{0, music::MeasureBreak, 3}, "MeasureBreak 3"},
    };
    for (const auto& c : cases) {
        // Both directions are held to the literal text, so a matching mistake in writer and reader
        // cannot cancel out.
        EXPECT_EQ(markerText(c.event), c.text);
        const std::optional<music::TrackEvent> back = markerEvent(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(back->kind, c.event.kind) << c.text;
        EXPECT_EQ(back->masterValue(), c.event.masterValue()) << c.text;
        // Kinds with fewer than two values compare their defaults here, which shows the reader
        // leaves unused operands alone.
        EXPECT_EQ(back->gotoMeasure(), c.event.gotoMeasure()) << c.text;
    }
}

TEST(MasterMarkers, ReadsAnyCaseAndBlanksButOnlyWholeEvents) {
    const std::optional<music::TrackEvent> loose = markerEvent("  ifLESSgoto   4  2 ");
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->kind, music::IfLessGoto);
    EXPECT_EQ(loose->masterValue(), 4);
    EXPECT_EQ(loose->gotoMeasure(), 2);
    const std::optional<music::TrackEvent> bareBreak = markerEvent("measurebreak");
    ASSERT_TRUE(bareBreak);
    EXPECT_EQ(bareBreak->kind, music::MeasureBreak);

    // An unknown name, a missing or surplus value, a number over 255, a sign and trailing letters
    // each refuse the whole marker; "GotoMeasure" fails where the bare "measurebreak" above
    // passes.
    for (const char* text :
         {"", "Verse", "GotoMeasure", "StopMusic 1", "IfLessGoto 2", "MovLoopVal 256",
          "MovLoopVal -1", "AddLoopVal 3x", "SetAllVolume 6 0"})
        EXPECT_FALSE(markerEvent(text)) << '"' << text << '"';
}

TEST(SampleTexts, NameSlotsCountedFromOne) {
    EXPECT_EQ(sampleText(0, "KICK.WAV"), "Sample 1: KICK.WAV");
    int slot = -1;
    std::string name;
    ASSERT_TRUE(readSampleText("Sample 16: lead.wav", slot, name));
    EXPECT_EQ(slot, 15);
    EXPECT_EQ(name, "lead.wav");
    // In turn: slots outside 1..16, no colon, a second name, a name without .WAV, and no name at
    // all.
    for (const char* text : {"Sample 0: A.WAV", "Sample 17: A.WAV", "Sample 1 A.WAV",
                             "Sample 1: A.WAV B.WAV", "Sample 1: PIANO", "Sample 1:"})
        EXPECT_FALSE(readSampleText(text, slot, name)) << text;
}

TEST(SampleTexts, AFileNameIsAShortWavName) {
    EXPECT_TRUE(isSampleFileName("KICK.WAV"));
    // Twelve characters, the longest name allowed.
    EXPECT_TRUE(isSampleFileName("12345678.wav"));
    // "LONGERNAME.WAV" has 14 characters; ".WAV" has nothing before the ending.
    for (const char* name : {"", ".WAV", "PIANO", "KICK.WAV2", "LONGERNAME.WAV", "MY KICK.WAV",
                             "[DRUM].WAV", "\xE9T\xC9.WAV"})
        EXPECT_FALSE(isSampleFileName(name)) << name;
}

} // namespace
} // namespace midi

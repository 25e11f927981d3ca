#include "music/store/sample_slots.h"

#include "kit/kit.h"
#include "kit/sound/audio_output.h"
#include "kit/sound/sound_slots.h"
#include "music/store/cas_file.h"
#include "music/store/store_test_support.h"

namespace music {
namespace {

using Bytes = std::vector<uint8_t>;

using testing::wavFile;

// The kit open with the editor's 17 sound slots, in a scratch folder.
class SampleSlots : public testing::InTempFolder {
  protected:
    void SetUp() override {
        InTempFolder::SetUp();
        kit::backend::addSubsystem(kit::sound::soundSubsystem());
        ASSERT_EQ(kit::init(1, 17, 0), 0);
    }
    void TearDown() override {
        kit::close();
        InTempFolder::TearDown();
    }
    static Bytes slot(int number) { return *kit::sound::slotSamples(number); }
    // The scratch folder as the shell names its start-up directory: "C:\...\".
    std::string startupDirectory() const {
        std::string path = "C:" + folder.string() + "\\";
        std::replace(path.begin(), path.end(), '/', '\\');
        return path;
    }

    std::unique_ptr<TrackStore> store = testing::newStore();
};

TEST_F(SampleSlots, PlaceholdersFillSlots1To16FromBlank) {
    Bytes blank(321, 128);
    blank[0] = 0; // byte 0 is not part of the sound
    blank[1] = 7;
    blank[320] = 9;
    write("BLANK", blank);
    std::filesystem::create_directory("MUSIC");
    std::filesystem::current_path("MUSIC"); // BLANK is found in the start-up directory
    ASSERT_TRUE(LoadPlaceholders(startupDirectory()).done());
    for (int number = 1; number <= 16; ++number)
        EXPECT_EQ(slot(number), Bytes(blank.begin() + 1, blank.end()));
    EXPECT_TRUE(slot(17).empty());
}

TEST_F(SampleSlots, MissingBlankIsFatal) {
    const StoreResult result = LoadPlaceholders(startupDirectory());
    EXPECT_EQ(result.outcome, StoreOutcome::Fatal);
    EXPECT_EQ(result.fatalText, "Blank file missing");
}

TEST_F(SampleSlots, WavForATrackFillsItsSlotAndName) {
    write("PIANO.WAV", wavFile({1, 2, 3}));
    ASSERT_TRUE(LoadSampleForTrack(*store, 12, "PIANO.WAV"));
    EXPECT_EQ(slot(12), (Bytes{1, 2, 3}));
    EXPECT_EQ(store->sampleNames[11], "PIANO.WAV");
    EXPECT_TRUE(store->modified);
}

TEST_F(SampleSlots, WavThatCannotBeUsedLeavesSlotAndName) {
    std::filesystem::create_directory("SUB");
    write("SUB/A.WAV", wavFile({5}));
    write("LONGNAME1.WAV", wavFile({5}));
    write("BAD.WAV", Bytes{'n', 'o', 't'});
    store->sampleNames[2] = "OLD.WAV";
    for (const char* name : {"NONE.WAV", "BAD.WAV", "SUB\\A.WAV", "LONGNAME1.WAV"}) {
        EXPECT_FALSE(LoadSampleForTrack(*store, 3, name)) << name;
        EXPECT_EQ(store->sampleNames[2], "OLD.WAV") << name;
        EXPECT_TRUE(slot(3).empty()) << name;
    }
    EXPECT_FALSE(store->modified);
}

TEST_F(SampleSlots, ProjectSamplesLoadByNameAndFailWithTheKitsText) {
    write("A.WAV", wavFile({10}));
    write("C.WAV", wavFile({30, 31}));
    store->sampleNames[0] = "A.WAV";
    store->sampleNames[2] = "C.WAV";
    ASSERT_TRUE(LoadProjectSamples(*store).done());
    EXPECT_EQ(slot(1), Bytes{10});
    EXPECT_TRUE(slot(2).empty());
    EXPECT_EQ(slot(3), (Bytes{30, 31}));

    store->sampleNames[1] = "MISSING.WAV";
    StoreResult result = LoadProjectSamples(*store);
    EXPECT_EQ(result.outcome, StoreOutcome::Fatal);
    EXPECT_EQ(result.fatalText, "Unable to open file");
}

TEST_F(SampleSlots, NamesThatLeaveTheFolderAreRefusedAsMissing) {
    // The file is there, one folder up: a project must not reach it.
    write("SECRET.WAV", wavFile({66}));
    std::filesystem::create_directory("MUSIC");
    std::filesystem::current_path("MUSIC");
    store->sampleNames[0] = "..\\SECRET.WAV";
    const StoreResult result = LoadProjectSamples(*store);
    EXPECT_EQ(result.outcome, StoreOutcome::Fatal);
    EXPECT_EQ(result.fatalText, "Unable to open file");
    EXPECT_TRUE(slot(1).empty());
}

TEST_F(SampleSlots, OpenProjectLoadsItsSamples) {
    write("PIANO.WAV", wavFile({4, 5}));
    auto saved = testing::newStore();
    saved->sampleNames[0] = "[PIANO].WAV"; // brackets are dropped on open
    ASSERT_TRUE(SaveProject(*saved, "SONG.CAS").done());
    ASSERT_TRUE(OpenProject(*store, "SONG.CAS").done());
    EXPECT_EQ(store->sampleNames[0], "PIANO.WAV");
    EXPECT_EQ(slot(1), (Bytes{4, 5}));

    saved->sampleNames[0] = "..\\S.WAV";
    ASSERT_TRUE(SaveProject(*saved, "EVIL.CAS").done());
    const StoreResult result = OpenProject(*store, "EVIL.CAS");
    EXPECT_EQ(result.outcome, StoreOutcome::Fatal);
    EXPECT_EQ(result.fatalText, "Unable to open file");
}

// Once the editor runs, a project whose samples are not beside it still opens: the others load,
// a missing one leaves its slot as it was (the placeholder) and its name in the project, so a
// save keeps it; the result opens "File not found or bad format".
TEST_F(SampleSlots, AfterStartUpMissingSamplesKeepTheirNamesAndSlots) {
    Bytes blank(321, 128);
    blank[5] = 77;
    write("BLANK", blank);
    write("C.WAV", wavFile({30, 31}));
    ASSERT_TRUE(LoadPlaceholders(startupDirectory()).done());
    auto saved = testing::newStore();
    saved->sampleNames[0] = "GONE.WAV";
    saved->sampleNames[1] = "..\\S.WAV";
    saved->sampleNames[2] = "C.WAV";
    InsertEvent(*saved, 1, 5, PlayNote, 0, 0, 24, 0);
    ASSERT_TRUE(SaveProject(*saved, "AWAY.CAS").done());
    const std::vector<uint8_t> file = read("AWAY.CAS");

    const StoreResult result = OpenProject(*store, "AWAY.CAS", MissingSamples::KeepName);
    EXPECT_EQ(result.outcome, StoreOutcome::FileNotFound);
    EXPECT_EQ(store->projectName, "AWAY.CAS");
    EXPECT_EQ(store->tracks[1].eventCount, 1);
    EXPECT_FALSE(store->modified);
    EXPECT_EQ(store->sampleNames[0], "GONE.WAV");
    EXPECT_EQ(store->sampleNames[1], "..\\S.WAV");
    EXPECT_EQ(slot(1), Bytes(blank.begin() + 1, blank.end()));
    EXPECT_EQ(slot(2), Bytes(blank.begin() + 1, blank.end()));
    EXPECT_EQ(slot(3), (Bytes{30, 31}));
    ASSERT_TRUE(SaveProject(*store, "AWAY.CAS").done());
    EXPECT_EQ(read("AWAY.CAS"), file);

    // At start-up the same project ends the program, as before.
    EXPECT_EQ(OpenProject(*store, "AWAY.CAS").outcome, StoreOutcome::Fatal);
}

} // namespace
} // namespace music

/*
 * Runs UnloadSamples against an open kit whose sound slots 1 to 16 start with sounds of their own,
 * then checks the names, the modified flag and the sounds left behind. SetUp has to open the kit
 * before it loads any sound, and TearDown closes it before the folder's own teardown.
 */
#include "music/edit/sample_unload.h"

#include <algorithm>
#include <string>

#include "kit/kit.h"
#include "kit/sound/audio_output.h"
#include "kit/sound/sound_slots.h"
#include "music/store/sample_slots.h"
#include "music/store/store_test_support.h"

namespace music {
namespace {

using Bytes = std::vector<uint8_t>;

// The kit open with the editor's 17 sound slots, in a scratch folder holding BLANK.
class Unload : public testing::InTempFolder {
  protected:
    void SetUp() override {
        InTempFolder::SetUp();
        kit::backend::addSubsystem(kit::sound::soundSubsystem());
        ASSERT_EQ(kit::init(1, 17, 0), 0);
        Bytes blank(321, 128);
        // Byte 1 of the file becomes sample 0 of the loaded sound, so this 7 is what
        // holdsPlaceholder looks for.
        blank[1] = 7;
        write("BLANK", blank);
        // A folder /tmp/x becomes C:\tmp\x\, closed by a backslash.
        directory = "C:" + folder.string() + "\\";
        std::replace(directory.begin(), directory.end(), '/', '\\');
        // Every slot starts with a sound of its own, so a reload shows.
        for (int number = 1; number <= 16; ++number) {
            write("S.RAW", Bytes{0, uint8_t(number)});
            ASSERT_EQ(kit::loadRaw(number, "S.RAW", 1, 1), 0);
        }
    }
    void TearDown() override {
        kit::close();
        InTempFolder::TearDown();
    }
    static bool holdsPlaceholder(int number) {
        const Bytes& sound = *kit::sound::slotSamples(number);
        // The length has to be compared too: sound slot 7 also starts with a 7, but its file has
        // only two bytes.
        return sound.size() == PlaceholderLength && sound[0] == 7;
    }
    // Ticks for the slots given.
    static std::string ticked(std::initializer_list<int> slots) {
        // A tick is the character code 1, not the digit '1'; the slots not named keep code 0.
        std::string ticks(16, '\0');
        for (int slot : slots) ticks[size_t(slot)] = 1;
        return ticks;
    }

    std::unique_ptr<TrackStore> store = testing::newStore();
    std::string directory;
};

TEST_F(Unload, OnlyTickedSlotsThatWereInUseAreEmptied) {
    store->sampleNames[5] = "FIVE.WAV";
    store->sampleNames[7] = "SEVEN.WAV";
    // Slot 2 was not in use when the dialog opened: not listed, so skipped though ticked.
    ASSERT_TRUE(UnloadSamples(*store, directory, std::string{5, 7}, ticked({2, 5})));
    EXPECT_EQ(store->sampleNames[5], "");
    EXPECT_EQ(store->sampleNames[7], "SEVEN.WAV");
    EXPECT_TRUE(store->modified);
    // Sound numbers are one above slot numbers: 6 belongs to slot 5, 3 to slot 2 and 8 to slot 7.
    EXPECT_TRUE(holdsPlaceholder(6));
    EXPECT_FALSE(holdsPlaceholder(3));
    EXPECT_FALSE(holdsPlaceholder(8));
}

TEST_F(Unload, NothingInUseChangesNothingWhateverIsTicked) {
    ASSERT_TRUE(UnloadSamples(*store, directory, "", ticked({0, 1, 15})));
    EXPECT_FALSE(store->modified);
    for (int number = 1; number <= 16; ++number) EXPECT_FALSE(holdsPlaceholder(number));
}

TEST_F(Unload, AnEmptyStartupDirectoryStillClearsTheName) {
    store->sampleNames[0] = "A.WAV";
    // The braces build a string of one character with code 0, which lists slot 0; an empty string
    // would list nothing.
    ASSERT_TRUE(UnloadSamples(*store, "", std::string{0}, ticked({0})));
    EXPECT_EQ(store->sampleNames[0], "");
    EXPECT_TRUE(store->modified);
    EXPECT_FALSE(holdsPlaceholder(1));
}

TEST_F(Unload, APlaceholderThatCannotBeReadLeavesTheSlotsAsTheyWere) {
    store->sampleNames[1] = "B.WAV";
    store->sampleNames[9] = "J.WAV";
    // The failure at slot 1 ends the loop before slot 9 is reached. As nothing changes, the second
    // call starts from the same state.
    const auto expectUnchanged = [&](const char* why) {
        EXPECT_FALSE(UnloadSamples(*store, directory, std::string{1, 9}, ticked({1, 9}))) << why;
        EXPECT_EQ(store->sampleNames[1], "B.WAV") << why;
        EXPECT_EQ(store->sampleNames[9], "J.WAV") << why;
        EXPECT_FALSE(store->modified) << why;
        EXPECT_FALSE(holdsPlaceholder(2)) << why;
    };
    std::filesystem::remove("BLANK");
    expectUnchanged("missing");
    write("BLANK", Bytes(100, 128));
    expectUnchanged("short");
}

} // namespace
} // namespace music

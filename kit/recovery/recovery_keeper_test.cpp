/*
 * Runs the keeper against real files in a scratch folder, with XDG_STATE_HOME pointing there so
 * that the user's own copies stay untouched. A program's run is a Keeper that is started, driven
 * through passes and stopped; stopping leaves the copy file as it is, which plays the part of a
 * crash. Several keepers in one process act like several programs, because an flock lock belongs
 * to the opened file and not to the process. The last test checks the time text alone.
 */
#include "kit/recovery/recovery_keeper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "kit/core/scratch_folder.h"

namespace {

namespace recovery = kit::recovery;

struct RecoveryKeeper : ::testing::Test {
    kit::testing::ScratchFolder scratch{"recovery_keeper"};
    // The folder is never created: the keeper needs its path only as text.
    std::string game = (scratch.path / "game").string();

    void SetUp() override { ::setenv("XDG_STATE_HOME", (scratch.path / "state").c_str(), 1); }
    void TearDown() override { ::unsetenv("XDG_STATE_HOME"); }

    static std::vector<recovery::CopiedFile> work(uint8_t value) {
        return {{"PROJECT.CAS", {value, 1, 2}}, {"NAME", {'A'}}};
    }
    // Passes with unsaved work, then the writer's work done.
    static void passes(recovery::Keeper& keeper, int count, bool unsaved, uint8_t value = 7) {
        for (int i = 0; i < count; ++i)
            recovery::keepCopy(keeper, unsaved, [&] { return work(value); });
        // Without this wait a check for the file could run before the writer's thread has touched
        // it.
        recovery::settleKeeper(keeper);
    }
    // The writer goes first: its destructor finishes pending work while the slot is still locked,
    // so a later keeper on the same slot meets no late write.
    static void stop(recovery::Keeper& keeper) {
        keeper.writer.reset();
        recovery::releaseSlot(keeper.slot);
    }
};

TEST_F(RecoveryKeeper, CopiesWithinTheIntervalAndRemovesOnceSaved) {
    recovery::Keeper keeper;
    recovery::startKeeper(keeper, "traxedit", "1.0", game);
    ASSERT_NE(keeper.writer, nullptr);
    EXPECT_EQ(keeper.slot.copy.parent_path().parent_path(), scratch.path / "state/velora/recovery");
    // 699 passes stay below the interval; the next one is the 700th and takes the first copy.
    passes(keeper, recovery::CopyInterval - 1, true);
    EXPECT_FALSE(std::filesystem::exists(keeper.slot.copy));
    passes(keeper, 1, true);
    ASSERT_TRUE(std::filesystem::exists(keeper.slot.copy));
    // The game folder's path is recorded beside the copies, never inside the game folder.
    EXPECT_TRUE(std::filesystem::exists(keeper.slot.copy.parent_path() / "GAME"));
    EXPECT_FALSE(std::filesystem::exists(game));
    // One pass is enough, as a removal does not wait for the interval.
    passes(keeper, 1, false); // saved
    EXPECT_FALSE(std::filesystem::exists(keeper.slot.copy));
    stop(keeper);
}

TEST_F(RecoveryKeeper, ASaveRightBeforeTheEndStillRemovesTheCopy) {
    recovery::Keeper keeper;
    recovery::startKeeper(keeper, "traxedit", "1.0", game);
    passes(keeper, recovery::CopyInterval, true);
    ASSERT_TRUE(std::filesystem::exists(keeper.slot.copy));
    // Called without settling, so the removal may still be pending when stop destroys the writer,
    // whose thread has to carry it out before it ends.
    recovery::keepCopy(keeper, false, [] { return work(0); }); // saved, and the program ends
    const std::filesystem::path copy = keeper.slot.copy;
    stop(keeper);
    EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST_F(RecoveryKeeper, TheNextRunFindsTheNewestCopyAndDeclineRemovesIt) {
    recovery::Keeper first;
    recovery::startKeeper(first, "zoneedit", "1.0", game);
    passes(first, recovery::CopyInterval, true, 1);
    // The contents differ from the first copy, so the second interval writes again; equal files
    // would have been skipped.
    passes(first, recovery::CopyInterval, true, 2);
    stop(first); // as a crash leaves it

    recovery::Keeper next;
    // Slot 0 is free again after stop, so this keeper gets the same copy path as the first.
    recovery::startKeeper(next, "zoneedit", "1.0", game);
    recovery::RecoveryCopy copy;
    std::string message;
    ASSERT_EQ(recovery::findCopy(next, copy, message), recovery::Found::Copy) << message;
    EXPECT_EQ(copy.files, work(2));
    EXPECT_EQ(copy.game, game);
    recovery::removeCopy(next);
    EXPECT_FALSE(std::filesystem::exists(next.slot.copy));
    stop(next);
}

TEST_F(RecoveryKeeper, ProgramsAndInstancesNeverShareACopy) {
    // All four hold their locks until the end, so the second traxedit finds slot 0 taken and gets
    // slot 1 in the same folder.
    recovery::Keeper music, level, secondMusic, otherFolder;
    recovery::startKeeper(music, "traxedit", "1.0", game);
    recovery::startKeeper(level, "zoneedit", "1.0", game);
    recovery::startKeeper(secondMusic, "traxedit", "1.0", game);
    recovery::startKeeper(otherFolder, "traxedit", "1.0", game + "2");
    EXPECT_NE(music.slot.copy, level.slot.copy);
    EXPECT_NE(music.slot.copy, secondMusic.slot.copy);
    EXPECT_EQ(music.slot.copy.parent_path(), secondMusic.slot.copy.parent_path());
    EXPECT_NE(music.slot.copy.parent_path(), otherFolder.slot.copy.parent_path());
    for (recovery::Keeper* keeper : {&music, &level, &secondMusic, &otherFolder}) stop(*keeper);
}

TEST_F(RecoveryKeeper, ACopyThatCannotBeRestoredIsSetAsideWithAMessage) {
    const struct {
        const char* what;
        const char* program;
        const char* version;
        bool truncated;
    } cases[] = {
        {"another version", "traxedit", "0.9", false},
        {"cut short", "traxedit", "1.0", true},
    };
    for (const auto& c : cases) {
        recovery::Keeper writer;
        recovery::startKeeper(writer, c.program, c.version, game);
        passes(writer, recovery::CopyInterval, true);
        const std::filesystem::path copyFile = writer.slot.copy;
        stop(writer);
        // Drops the last content byte, the 'A' of NAME, so the sizes in the head no longer add up.
        if (c.truncated)
            std::filesystem::resize_file(copyFile, std::filesystem::file_size(copyFile) - 1);

        recovery::Keeper keeper;
        recovery::startKeeper(keeper, "traxedit", "1.0", game);
        recovery::RecoveryCopy copy;
        std::string message;
        EXPECT_EQ(recovery::findCopy(keeper, copy, message), recovery::Found::SetAside) << c.what;
        EXPECT_NE(message.find("could not be restored"), std::string::npos) << message;
        EXPECT_FALSE(std::filesystem::exists(copyFile)) << c.what;
        EXPECT_TRUE(std::filesystem::exists(copyFile.string() + ".set-aside")) << c.what;
        // The rename took the file away, so a second look finds nothing to offer.
        EXPECT_EQ(recovery::findCopy(keeper, copy, message), recovery::Found::Nothing) << c.what;
        stop(keeper);
        // Both cases use slot 0, and a leftover would let the next case's check pass without a
        // rename.
        std::filesystem::remove(copyFile.string() + ".set-aside");
    }
}

TEST(RecoveryTime, IsTheLocalMinute) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The value is 14:26:40 UTC; the seconds are dropped, not rounded up to 14:27.
    EXPECT_EQ(recovery::copyTime(1798900000), "2027-01-02 14:26");
    ::setenv("TZ", "IST-5:30", 1); // 5 h 30 ahead (a POSIX zone: no zone files needed)
    ::tzset();
    // 14:26:40 plus 5 h 30 is 19:56:40 on the same day.
    EXPECT_EQ(recovery::copyTime(1798900000), "2027-01-02 19:56");
    ::unsetenv("TZ");
    ::tzset();
}

} // namespace

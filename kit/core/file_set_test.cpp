/*
 * Checks that a set of three files ends all old or all new when the write succeeds, fails or is
 * killed. The fixture lays down the old texts, setState compares the files with the old and new
 * texts, and leftovers reports files outside the set. Recovery is tested in two ways: by building
 * the intent, temporaries and backups of a dead writer by hand with the kit's own naming
 * functions, and by forking a real writer and killing it. In both, finishFileSets must then settle
 * the set. Paths are relative, so the tests depend on the current folder being their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "kit/core/file_set_intent.h"
#include "kit/core/full_disk_test_support.h"
#include "kit/core/test_support.h"
#include "kit/kit.h"

namespace kit {
namespace {

namespace fs = std::filesystem;

// Three files in two folders; the intent lives in the current folder.
const std::vector<std::string> Targets = {"A.DAT", "SUB/B.DAT", "C.DAT"};

// A missing file reads as a text that is neither old nor new, so setState reports it as "mixed".
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "(missing)";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is flushed and closed before the next statement runs.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string oldText(size_t i) {
    return "old " + Targets[i];
}
// The padding makes the sizes 21, 1025 and 2021 bytes; the full-disk test needs only the last to
// exceed 1500.
std::string newText(size_t i) {
    return "new contents of " + Targets[i] + std::string(i * 1000, '#');
}

// Every name under the folder that is no file of the set: temporaries, backups, intents.
std::vector<std::string> leftovers() {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        // Turns "./SUB/B.DAT" into "SUB/B.DAT", the spelling used in Targets.
        const std::string name = entry.path().lexically_relative(".").generic_string();
        if (entry.is_directory()) continue;
        if (std::find(Targets.begin(), Targets.end(), name) == Targets.end()) found.push_back(name);
    }
    return found;
}

// "old", "new" or "mixed" for the whole set.
std::string setState() {
    bool allOld = true, allNew = true;
    for (size_t i = 0; i < Targets.size(); ++i) {
        const std::string text = readText(Targets[i]);
        allOld = allOld && text == oldText(i);
        allNew = allNew && text == newText(i);
    }
    return allOld ? "old" : allNew ? "new" : "mixed";
}

class FileSetTest : public testing::InTempFolder {
  protected:
    void SetUp() override {
        // The base class goes first, since the files below are created relative to the current
        // folder.
        InTempFolder::SetUp();
        fs::create_directory("SUB");
        for (size_t i = 0; i < Targets.size(); ++i) writeText(Targets[i], oldText(i));
        // All texts are in place before `files` takes pointers into them: a later push_back could
        // reallocate the vector and move short strings, leaving the pointers dangling.
        for (size_t i = 0; i < Targets.size(); ++i) contents.push_back(newText(i));
        for (size_t i = 0; i < Targets.size(); ++i)
            files.push_back(
                {Targets[i],
                 {reinterpret_cast<const uint8_t*>(contents[i].data()), contents[i].size()}});
    }

    // Holds the bytes that `files` points to, so it must not change while `files` is in use.
    std::vector<std::string> contents;
    std::vector<FileSetFile> files;
};

TEST_F(FileSetTest, WritesEveryFileKeepingItsModeAndLeavesNothingBehind) {
    ::chmod("SUB/B.DAT", 0640);
    size_t failed = 99;
    ASSERT_EQ(writeFileSet(files, &failed), 0);
    // The index is written only on failure, so the 99 must survive a success.
    EXPECT_EQ(failed, 99u);
    EXPECT_EQ(setState(), "new");
    struct stat info {};
    ASSERT_EQ(::stat("SUB/B.DAT", &info), 0);
    // The temporary is created with 0666 less the umask; 0640 comes from the mode copied off the
    // old file.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

TEST_F(FileSetTest, ANewFileJoinsTheSet) {
    // With no old file there is no backup to make, and the temporary is simply renamed into place.
    fs::remove("C.DAT");
    ASSERT_EQ(writeFileSet(files, nullptr), 0);
    EXPECT_EQ(setState(), "new");
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

// A file that cannot be written, wherever it stands in the set, leaves every file old.
TEST_F(FileSetTest, AFileThatCannotBeWrittenLeavesEveryFileOld) {
    // `spoil` makes the file at `index` unwritable and `mend` undoes it, so each case starts from
    // the same three old files.
    struct Case {
        const char* what;
        size_t index;
        void (*spoil)();
        void (*mend)();
    };
    const Case cases[] = {
        {"read-only first file", 0, [] { ::chmod("A.DAT", 0444); }, [] { ::chmod("A.DAT", 0644); }},
        {"missing folder", 1, [] { fs::rename("SUB", "SUB.away"); },
         [] { fs::rename("SUB.away", "SUB"); }},
        {"folder in the way", 2,
         [] {
             // The old file is moved aside, not deleted, so that `mend` can bring its text back
             // for the check.
             fs::rename("C.DAT", "C.away");
             fs::create_directory("C.DAT");
         },
         [] {
             fs::remove("C.DAT");
             fs::rename("C.away", "C.DAT");
         }},
    };
    for (const Case& c : cases) {
        c.spoil();
        size_t failed = 99;
        EXPECT_EQ(writeFileSet(files, &failed), static_cast<int>(Status::FileWriteError)) << c.what;
        EXPECT_EQ(failed, c.index) << c.what;
        // Comes before the checks because setState must find the files under their usual names,
        // which two of the cases move away.
        c.mend();
        EXPECT_EQ(setState(), "old") << c.what;
        EXPECT_EQ(leftovers(), std::vector<std::string>{}) << c.what;
    }
}

TEST_F(FileSetTest, ADiskThatFillsWhileTheTemporariesAreWrittenLeavesEveryFileOld) {
    size_t failed = 99;
    {
        testing::FullDisk disk(1500); // the third file is the only one over 1500 bytes
        EXPECT_EQ(writeFileSet(files, &failed), static_cast<int>(Status::FileWriteError));
    }
    // The first two temporaries were complete by then, so abandoning the set has to remove those
    // as well.
    EXPECT_EQ(failed, 2u);
    EXPECT_EQ(setState(), "old");
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

TEST_F(FileSetTest, OneFileTwiceIsNoSet) {
    files[2].file = "a.dat"; // the same file as A.DAT
    size_t failed = 99;
    EXPECT_EQ(writeFileSet(files, &failed), static_cast<int>(Status::FileWriteError));
    // Paths are compared after hostPath has resolved them, and the second mention is the one
    // reported. The refusal comes before an intent or a temporary is created.
    EXPECT_EQ(failed, 2u);
    EXPECT_EQ(setState(), "old");
}

// What a writer killed at each step leaves, and what settling it makes of the set.
struct KilledWriter {
    const char* what;
    const char* stages;  // lines after the plan: "", "commit\n", "commit\nundo\n"
    int temporaries;     // new temporaries written (from the first file)
    int renamed;         // files whose temporary is already in place
    bool backupOfNext;   // the next file is already renamed to its backup
    const char* outcome; // "old" or "new"
};

const KilledWriter KilledWriters[] = {
    {"while writing the temporaries", "", 2, 0, false, "old"},
    {"after the last temporary", "", 3, 0, false, "old"},
    {"just after the commit", "commit\n", 3, 0, false, "new"},
    {"between a backup and its rename", "commit\n", 3, 1, true, "new"},
    {"after every rename", "commit\n", 3, 3, false, "new"},
    {"while putting the old files back", "commit\nundo\n", 3, 1, true, "old"},
    {"with a commit line cut short", "comm", 3, 0, false, "old"},
};

class FileSetRecoveryTest : public FileSetTest,
                            public ::testing::WithParamInterface<KilledWriter> {};

TEST_P(FileSetRecoveryTest, SettlesTheSetAllOldOrAllNewWithNothingBehind) {
    const KilledWriter& killed = GetParam();
    // Eight digits pass the nine-digit limit of intentWriter, yet Linux hands out no process id
    // above 4194304, so the writer counts as dead.
    const std::string tag = std::string("99999999") + ".3"; // no such process
    FileSetIntent intent;
    intent.tag = tag;
    for (const std::string& target : Targets) intent.entries.push_back({target, true});
    // The stage lines are appended as they stand, so "comm" without a line break is no whole line
    // and the intent reads as Planned.
    writeText(intentName(tag), planText(intent) + killed.stages);
    for (int i = 0; i < killed.temporaries; ++i)
        writeText(newTemporary(Targets[size_t(i)], tag), newText(size_t(i)));
    // The same two steps in the same order as writeFileSet: old file to its backup, then temporary
    // over the target.
    for (int i = 0; i < killed.renamed; ++i) {
        fs::rename(Targets[size_t(i)], oldBackup(Targets[size_t(i)], tag));
        fs::rename(newTemporary(Targets[size_t(i)], tag), Targets[size_t(i)]);
    }
    // With renamed = 1 this leaves A.DAT new, SUB/B.DAT missing but with backup and temporary, and
    // C.DAT old with its temporary. "commit" then renames two temporaries and drops two backups;
    // "undo" puts two backups back and drops two temporaries.
    if (killed.backupOfNext) {
        const std::string& next = Targets[size_t(killed.renamed)];
        fs::rename(next, oldBackup(next, tag));
    }

    std::string failedFile = "unchanged";
    ASSERT_EQ(finishFileSets(&failedFile), 0);
    EXPECT_EQ(failedFile, "unchanged");
    EXPECT_EQ(setState(), killed.outcome);
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Kills, FileSetRecoveryTest, ::testing::ValuesIn(KilledWriters));

TEST_F(FileSetTest, RecoveryRemovesAFileTheUndoneSetCreatedAndKeepsOneItCompleted) {
    const std::string tag = std::string("99999999") + ".4";
    // planText does not write the stage; the lines appended in the loop decide it.
    FileSetIntent intent{tag, {{"NEW.DAT", false}}, IntentStage::Planned};
    for (const char* stages : {"commit\nundo\n", "commit\n"}) {
        writeText(intentName(tag), planText(intent) + stages);
        // With neither temporary nor backup present, undo takes the file for one the set created
        // and removes it, while commit finds nothing left to rename and keeps it.
        writeText("NEW.DAT", "the set's own"); // its temporary already renamed into place
        ASSERT_EQ(finishFileSets(nullptr), 0);
        EXPECT_EQ(fs::exists("NEW.DAT"), std::string(stages) == "commit\n") << stages;
        EXPECT_FALSE(fs::exists(intentName(tag)));
    }
}

TEST_F(FileSetTest, RecoveryLeavesTheSetsOfRunningWritersAndForeignNames) {
    const std::vector<std::string> kept = {
        intentName("1.0"),                        // process 1 always runs
        ".file-set.x.0.intent.velora-tmp",        // no process id
        ".file-set.12.0.intent.velora-tmp.notes", // another suffix
        newTemporary("A.DAT", "1.0"),             // the running writer's temporary
    };
    // The text is a valid committed set with no entries, which settling would delete at once. That
    // the intents survive shows they were passed over for their names or their running writer.
    for (const std::string& name : kept) writeText(name, "velora file set 1\nend\ncommit\n");
    ASSERT_EQ(finishFileSets(nullptr), 0);
    EXPECT_EQ(setState(), "old");
    std::vector<std::string> expected;
    // newTemporary returns "./.A.DAT...", while leftovers drops the "./"; both sides need one
    // spelling. They are sorted because directory order is not fixed.
    for (const std::string& name : kept)
        expected.push_back(fs::path(name).lexically_relative(".").generic_string());
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> found = leftovers();
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
}

TEST_F(FileSetTest, RecoveryThatCannotPutAFileInPlaceKeepsTheIntentForTheNextTry) {
    const std::string tag = std::string("99999999") + ".5";
    FileSetIntent intent;
    intent.tag = tag;
    for (const std::string& target : Targets) intent.entries.push_back({target, true});
    writeText(intentName(tag), planText(intent) + "commit\n");
    for (size_t i = 0; i < Targets.size(); ++i)
        writeText(newTemporary(Targets[i], tag), newText(i));
    fs::remove("SUB/B.DAT");
    fs::create_directories("SUB/B.DAT/in the way"); // a rename cannot replace this folder
    std::string failedFile;
    // A.DAT is renamed before the failure at SUB/B.DAT, and C.DAT is not reached.
    EXPECT_EQ(finishFileSets(&failedFile), static_cast<int>(Status::FileWriteError));
    EXPECT_EQ(failedFile, "SUB/B.DAT");
    EXPECT_TRUE(fs::exists(intentName(tag)));
    fs::remove_all("SUB/B.DAT");
    // The second try skips A.DAT, whose temporary is gone, and completes the other two from the
    // same intent.
    ASSERT_EQ(finishFileSets(nullptr), 0);
    EXPECT_EQ(setState(), "new");
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

// A writer killed at random moments: after settling, the set is always whole.
TEST_F(FileSetTest, AWriterKilledAtAnyMomentLeavesAWholeSet) {
    // The kills spread over the time a whole set takes here (syncs included), and beyond.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(writeFileSet(files, nullptr), 0);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    // A set that took 8000 microseconds gives delays from 0 to 10200, so some kills can fall after
    // the last step.
    std::uniform_int_distribution<long> moment(0, took.count() * 5 / 4 + 200);
    std::mt19937 random(20270102);
    int outcomes[2] = {0, 0};
    for (int trial = 0; trial < 60; ++trial) {
        for (size_t i = 0; i < Targets.size(); ++i) writeText(Targets[i], oldText(i));
        // The child waits on this pipe, so the random delay counts from the start of the set and
        // not from the fork.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit, so it never returns into the test runner or runs the
        // parent's exit handlers.
        if (child == 0) {
            char go = 0;
            // The parent's clock starts with the set.
            if (::read(ready[0], &go, 1) != 1) ::_exit(1);
            ::_exit(writeFileSet(files, nullptr) == 0 ? 0 : 1);
        }
        const char go = 1;
        ASSERT_EQ(::write(ready[1], &go, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::usleep(static_cast<useconds_t>(moment(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child must have been reaped by waitpid before this: a killed but unreaped process
        // still answers kill with signal 0, so its intent would be skipped as a running writer's.
        ASSERT_EQ(finishFileSets(nullptr), 0) << "trial " << trial;
        const std::string state = setState();
        ASSERT_NE(state, "mixed") << "trial " << trial;
        // "mixed" is ruled out above, so index 0 counts old sets and 1 counts new ones.
        ++outcomes[state == "new"];
        ASSERT_EQ(leftovers(), std::vector<std::string>{}) << "trial " << trial;
    }
    // How the trials split depends on timing, so the counts are only recorded, not asserted.
    RecordProperty("old", outcomes[0]);
    RecordProperty("new", outcomes[1]);
}

} // namespace
} // namespace kit

/*
 * Checks the CAS reader and writer at two levels: byte vectors in memory first, then real files in
 * a temporary folder. The in-memory tests pin the writer's layout at fixed offsets and feed the
 * reader headers built by hand, so the reader is not judged only by what the writer produces. The
 * file tests save, reopen and save again, comparing what is on disk with casBytes of the store.
 * Failure cases fill the store or the old file beforehand, so that they can tell cleared from
 * untouched.
 */
#include "music/store/cas_file.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>

#include "music/store/store_test_support.h"

namespace music {
namespace {

using testing::newStore;

std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// The header of a CAS file with the given counts and names, padded as the editor pads them.
std::vector<uint8_t> casHeader(const std::array<int16_t, TrackCount>& counts,
                               const std::vector<std::string>& names = {},
                               const std::string& description = "", uint8_t tick = 255) {
    // The pointer range ends after 8 bytes, which leaves out the terminating zero of the CasMagic
    // literal.
    std::vector<uint8_t> bytes(CasMagic, CasMagic + CasMagicSize);
    for (int slot = 0; slot < SampleSlots; ++slot) {
        std::string field = size_t(slot) < names.size() ? names[size_t(slot)] : "";
        // resize both pads and cuts, so a name longer than 12 characters cannot shift the fields
        // behind it. The 16 names fill bytes 8 to 199 and the description starts at 200.
        field.resize(12, ' ');
        bytes.insert(bytes.end(), field.begin(), field.end());
    }
    std::string text = description;
    text.resize(40, ' ');
    bytes.insert(bytes.end(), text.begin(), text.end());
    // The byte holds the tick signature less one: 255 stands for 256, and 0 for 1.
    bytes.push_back(tick);
    for (int16_t count : counts) {
        // Low byte first. Going through uint16_t lets the tests write negative counts too: -1
        // becomes FF FF.
        bytes.push_back(uint8_t(count));
        bytes.push_back(uint8_t(uint16_t(count) >> 8));
    }
    return bytes;
}

TEST(CasBytes, EmptyProjectIsTheBareHeader) {
    auto store = newStore();
    const std::vector<uint8_t> bytes = casBytes(*store);
    ASSERT_EQ(bytes.size(), 275u);
    EXPECT_EQ(std::memcmp(bytes.data(), "VLTrack\xFE", 8), 0);
    EXPECT_TRUE(
        std::all_of(bytes.begin() + 8, bytes.begin() + 200, [](uint8_t b) { return b == ' '; }));
    EXPECT_EQ(std::string(bytes.begin() + 200, bytes.begin() + 240),
              "(UNTITLED)" + std::string(30, ' '));
    EXPECT_EQ(bytes[240], 255); // tick signature 256
    // These 34 bytes are the 17 track counts of two bytes each, which end the header at 275.
    EXPECT_TRUE(std::all_of(bytes.begin() + 241, bytes.end(), [](uint8_t b) { return b == 0; }));
}

TEST(CasBytes, MasterRecordsComeFirstThenTrackFive) {
    auto store = newStore();
    for (uint32_t t : {1u, 2u, 3u}) InsertEvent(*store, MasterTrack, t, StopVoices, 0, 0, 0, 0);
    InsertEvent(*store, 5, 0x010203, PlayNote, 4, 4, 24, 0);
    InsertEvent(*store, 5, 0x010204, StopChannel, 4, 0, 0, 0);
    store->sampleNames[2] = "PIANO.WAV";
    store->description = "Seven c";
    store->tickSignature = 96;
    const std::vector<uint8_t> bytes = casBytes(*store);
    ASSERT_EQ(bytes.size(), 275u + 5 * 8);
    // Slot 2 starts at 8 + 2 * 12 = 32, and the 9-letter name is filled up with blanks to 12.
    EXPECT_EQ(std::string(bytes.begin() + 32, bytes.begin() + 44), "PIANO.WAV   ");
    EXPECT_EQ(std::string(bytes.begin() + 200, bytes.begin() + 240),
              "Seven c" + std::string(33, ' '));
    EXPECT_EQ(bytes[240], 95);
    EXPECT_EQ(bytes[241], 3); // master count
    // Counts take two bytes from offset 241 on, so track 5 has its count at 241 + 2 * 5 = 251.
    EXPECT_EQ(bytes[251], 2); // track 5 count
    for (int i = 0; i < 3; ++i) {
        // Each record begins with its time, low byte first, and has its kind in byte 3.
        EXPECT_EQ(bytes[size_t(275 + 8 * i)], i + 1);
        EXPECT_EQ(bytes[size_t(275 + 8 * i + 3)], StopVoices);
    }
    // The three master records take 24 bytes, so track 5 begins at 275 + 24 = 299; tracks 1 to 4
    // are empty and leave no gap. The time 0x010203 is stored as 03 02 01.
    const std::vector<uint8_t> note(bytes.begin() + 299, bytes.begin() + 307);
    EXPECT_EQ(note, (std::vector<uint8_t>{0x03, 0x02, 0x01, PlayNote, 4, 4, 24, 0}));
    // The second record of track 5 starts at 307, which puts its kind at 310.
    EXPECT_EQ(bytes[310], StopChannel);
}

TEST(ReadCasBytes, NamesDropPaddingAndBrackets) {
    auto store = newStore();
    std::array<int16_t, TrackCount> counts{};
    std::vector<uint8_t> bytes =
        casHeader(counts, {"PIANO.WAV", "[DRUM].WAV", "", " A B"}, "  Seven c  ", 0);
    // Slot 4 was given no name, so it is all blanks until these two bytes are set.
    bytes[8 + 12 * 4] = 9; // a control byte is no part of a name
    bytes[8 + 12 * 4 + 1] = 'X';
    ASSERT_EQ(readCasBytes(*store, bytes), StoreOutcome::Done);
    EXPECT_EQ(store->sampleNames[0], "PIANO.WAV");
    EXPECT_EQ(store->sampleNames[1], "DRUM.WAV");
    EXPECT_EQ(store->sampleNames[2], "");
    // In a sample name inner blanks go as well, while the description below loses only its outer
    // ones.
    EXPECT_EQ(store->sampleNames[3], "AB");
    EXPECT_EQ(store->sampleNames[4], "X");
    EXPECT_EQ(store->description, "Seven c");
    EXPECT_EQ(store->tickSignature, 1);
}

TEST(ReadCasBytes, RefusesFilesThatAreNotWholeProjects) {
    std::array<int16_t, TrackCount> oneEach{};
    oneEach[MasterTrack] = 1;
    oneEach[16] = 1;
    // A valid file of 291 bytes: the header, then one record each for the first and the last
    // track. The bad cases are derived from it by one change at a time, so each can be refused
    // only for that change.
    const std::vector<uint8_t> good = [&] {
        std::vector<uint8_t> bytes = casHeader(oneEach, {"A.WAV"});
        bytes.resize(bytes.size() + 16, 7);
        return bytes;
    }();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"no magic", bytesOf(std::string(300, 'x'))});
    // 260 bytes keep the magic, names and description whole but end inside the counts, which run
    // from 241 to 274.
    cases.push_back({"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 260)});
    cases.push_back({"records cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)});
    for (int16_t bad : {int16_t(-1), int16_t(8001), int16_t(-32768)}) {
        std::vector<uint8_t> bytes = good;
        // Overwrites the count of track 3, at offset 247.
        bytes[CasCountsOffset + 2 * 3] = uint8_t(bad);
        bytes[CasCountsOffset + 2 * 3 + 1] = uint8_t(uint16_t(bad) >> 8);
        // Adds room for 8001 more records, so the file is long enough even for the count 8001. The
        // refusal must then come from the range check and not from missing record bytes.
        bytes.resize(bytes.size() + 8 * 8001);
        cases.push_back({"bad count", bytes});
    }
    for (const Case& c : cases) {
        auto store = newStore();
        // Leftovers in a name slot and a track count, which a refused read has to clear.
        store->sampleNames[5] = "OLD.WAV";
        store->tracks[2].eventCount = 9;
        EXPECT_EQ(readCasBytes(*store, c.bytes), StoreOutcome::InvalidFile) << c.what;
        EXPECT_EQ(store->sampleNames[0], "") << c.what;
        EXPECT_EQ(store->sampleNames[5], "") << c.what;
        for (const Track& track : store->tracks) EXPECT_EQ(track.eventCount, 0) << c.what;
    }
    auto store = newStore();
    EXPECT_EQ(readCasBytes(*store, good), StoreOutcome::Done);
    EXPECT_EQ(store->tracks[16].eventCount, 1);
    // Track 16's record is the last 8 bytes of the file, so this shows the reader got to the very
    // end.
    EXPECT_EQ(eventByte(*store, 16, 0, 7), 7);
}

// The tests name files without a folder, both to the store functions and to std::filesystem, so
// they rely on the temporary folder being the current directory.
class CasFile : public testing::InTempFolder {
  protected:
    // googletest builds a new fixture for each test, so no project carries over from one to the
    // next.
    std::unique_ptr<TrackStore> store = newStore();
};

TEST_F(CasFile, SaveWritesUnderTheUpperCaseNameAndClearsModified) {
    store->modified = true;
    ASSERT_TRUE(SaveProject(*store, "  song.cas ").done());
    EXPECT_EQ(store->projectName, "SONG.CAS");
    EXPECT_FALSE(store->modified);
    EXPECT_EQ(read("SONG.CAS"), casBytes(*store));
    EXPECT_EQ(read("SONG.CAS").size(), 275u);
}

TEST_F(CasFile, UntitledAndEmptyNamesWriteNothing) {
    // The mixed forms show that the name is trimmed and upper-cased before it is compared with the
    // untitled name.
    for (const char* name : {"(UNTITLED)", " (untitled) ", "", "   "}) {
        store->modified = true;
        EXPECT_EQ(SaveProject(*store, name).outcome, StoreOutcome::InvalidFile) << name;
        EXPECT_TRUE(store->modified);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(CasFile, SavingTwiceGivesTheSameBytesAndOpenGivesTheProjectBack) {
    InsertEvent(*store, MasterTrack, 0, MeasureBreak, 0, 0, 0, 0);
    InsertEvent(*store, MasterTrack, 512, MeasureBreak, 1, 0, 0, 0);
    InsertEvent(*store, 1, 600, PlayNote, 0, 0, 24, 0);
    InsertEvent(*store, 9, 700, ChannelVolume, 3, 40, 0, 0);
    store->tickSignature = 256;
    store->description = "Seven c";
    ASSERT_TRUE(SaveProject(*store, "TUNE.CAS").done());
    const std::vector<uint8_t> first = read("TUNE.CAS");
    ASSERT_TRUE(SaveProject(*store, "TUNE.CAS").done());
    EXPECT_EQ(read("TUNE.CAS"), first);
    EXPECT_EQ(first[240], 255);

    auto opened = newStore();
    // Values that differ from the expected ones, so the checks below fail if the open leaves them
    // alone.
    opened->currentTrack = 7;
    opened->modified = true;
    // The lower-case name has to find TUNE.CAS, as DOS names ignore case.
    ASSERT_TRUE(OpenProject(*opened, "tune.cas").done());
    EXPECT_EQ(opened->projectName, "tune.cas"); // as given
    EXPECT_EQ(opened->currentTrack, 1);
    EXPECT_FALSE(opened->modified);
    EXPECT_EQ(opened->tickSignature, 256);
    EXPECT_EQ(opened->description, "Seven c");
    EXPECT_EQ(opened->measureCount, 2); // rebuilt on open
    EXPECT_EQ(opened->measureIndex[1][1], 0);
    // Writing the opened project again gives the saved bytes, so normalizing track 1 on open
    // changed no record here.
    EXPECT_EQ(casBytes(*opened), first);
}

TEST_F(CasFile, ShorterProjectOverALongerFileKeepsTheOldTail) {
    for (int i = 0; i < 4; ++i) InsertEvent(*store, 2, uint32_t(i), PlayNote, 1, 1, 24, 0);
    ASSERT_TRUE(SaveProject(*store, "TAIL.CAS").done());
    const std::vector<uint8_t> longer = read("TAIL.CAS");
    // Lowering the count is enough to shorten the project: four records made 307 bytes, one makes
    // 283. Bytes 283 to 306 of the file must then still hold the old records.
    store->tracks[2].eventCount = 1;
    ASSERT_TRUE(SaveProject(*store, "TAIL.CAS").done());
    const std::vector<uint8_t> now = read("TAIL.CAS");
    ASSERT_EQ(now.size(), longer.size());
    const std::vector<uint8_t> shorter = casBytes(*store);
    EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), now.begin()));
    EXPECT_TRUE(std::equal(longer.begin() + std::ptrdiff_t(shorter.size()), longer.end(),
                           now.begin() + std::ptrdiff_t(shorter.size())));
}

TEST_F(CasFile, FailedSaveLeavesTheOldFileAndKeepsModified) {
    const std::vector<uint8_t> old = bytesOf("an older project the user must not lose");
    write("KEEP.CAS", old);
    InsertEvent(*store, 3, 10, PlayNote, 2, 2, 24, 0);
    store->modified = true;
    store->projectName = "KEEP.CAS";
    // Each refusal is checked against the same old bytes, so a save that damaged the file would
    // show at the cause named in `why`.
    const auto expectRefused = [&](const char* name, const char* why) {
        EXPECT_EQ(SaveProject(*store, name).outcome, StoreOutcome::InvalidFile) << why;
        EXPECT_TRUE(store->modified) << why;
        EXPECT_EQ(store->projectName, "KEEP.CAS") << why;
        EXPECT_EQ(read("KEEP.CAS"), old) << why;
    };

    std::filesystem::permissions("KEEP.CAS", std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::group_read);
    expectRefused("KEEP.CAS", "read-only file");
    // Gives the write permission back, so that the next refusals have their own cause.
    std::filesystem::permissions("KEEP.CAS", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);

    expectRefused("NOFOLDER\\KEEP.CAS", "missing folder");

    // A full disk: the write stops part-way, as it does when the file size limit is reached.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error; by default the signal would
    // end the test process.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    rlimit small = limit;
    // 100 bytes is less than the header alone, so the new project cannot be written whole. Only
    // the soft limit is lowered, since a process may raise that again up to the hard limit.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    expectRefused("KEEP.CAS", "disk full");
    // The limit goes back before the signal handling, so no write can meet the small limit with
    // the default action in force.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    // Nothing was left behind, and the save goes through once it can.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    ASSERT_TRUE(SaveProject(*store, "KEEP.CAS").done());
    EXPECT_FALSE(store->modified);
}

// A project name that is a FIFO or a link to /dev/zero opens as a missing file, at once.
TEST_F(CasFile, OpenOfAFileThatIsNoRegularFileIsFileNotFound) {
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero has no end, so a
    // reader that did not test the file type first could hang here.
    ASSERT_EQ(::mkfifo("PIPE.CAS", 0600), 0);
    std::filesystem::create_symlink("/dev/zero", "ZERO.CAS");
    for (const char* name : {"PIPE.CAS", "ZERO.CAS"})
        EXPECT_EQ(OpenProject(*store, name).outcome, StoreOutcome::FileNotFound) << name;
}

TEST_F(CasFile, OpenReportsMissingAndInvalidFilesWithAnEmptyProject) {
    // A record and a name from an earlier project, which must be gone even though there is no file
    // to open.
    InsertEvent(*store, 4, 1, PlayNote, 0, 0, 0, 0);
    store->projectName = "OLD.CAS";
    EXPECT_EQ(OpenProject(*store, "NONE.CAS").outcome, StoreOutcome::FileNotFound);
    EXPECT_EQ(store->tracks[4].eventCount, 0);
    EXPECT_EQ(store->projectName, "(UNTITLED)");
    std::filesystem::create_directory("DIR.CAS");
    EXPECT_EQ(OpenProject(*store, "DIR.CAS").outcome, StoreOutcome::FileNotFound);

    std::array<int16_t, TrackCount> counts{};
    // The header is complete and the count is in range; only the 24 record bytes it calls for are
    // absent.
    counts[1] = 3; // but no records follow
    write("CUT.CAS", casHeader(counts));
    write("TEXT.CAS", std::string("not a project at all"));
    for (const char* name : {"CUT.CAS", "TEXT.CAS"}) {
        // The failed open before this one emptied the store, so each round needs a new record to
        // see cleared.
        InsertEvent(*store, 4, 1, PlayNote, 0, 0, 0, 0);
        EXPECT_EQ(OpenProject(*store, name).outcome, StoreOutcome::InvalidFile) << name;
        EXPECT_EQ(store->tracks[1].eventCount, 0) << name;
        EXPECT_EQ(store->tracks[4].eventCount, 0) << name;
        EXPECT_EQ(store->projectName, "(UNTITLED)") << name;
    }
}

// A tool's path is taken as given (no upper case, no DOS lookup) and read as the editor reads.
TEST_F(CasFile, AHostFileReadsAsTheEditorReadsIt) {
    InsertEvent(*store, 5, 7, PlayNote, 1, 2, 3, 0);
    store->sampleNames[1] = "SNARE.WAV";
    write("song.cas", casBytes(*store));
    const std::string path = (folder / "song.cas").string();
    // This local hides the fixture's read() for the rest of the test.
    auto read = newStore();
    ASSERT_EQ(readCasHostFile(*read, path), StoreOutcome::Done);
    EXPECT_EQ(casBytes(*read), casBytes(*store));

    write("text.cas", std::string("not a project at all"));
    EXPECT_EQ(readCasHostFile(*read, (folder / "text.cas").string()), StoreOutcome::InvalidFile);
    // The good read above left one record in track 5, so 0 shows that the refused read cleared it.
    EXPECT_EQ(read->tracks[5].eventCount, 0);
    EXPECT_EQ(readCasHostFile(*read, (folder / "none.cas").string()), StoreOutcome::FileNotFound);
}

} // namespace
} // namespace music

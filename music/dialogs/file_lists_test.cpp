/*
 * Checks the list building, the cursor movement, the sample preview and the letter search against
 * real files and folders. A test usually creates its files, calls BuildLists with a mask, then
 * moves or searches and compares the dialog fields and texts. The movement test sets counts and
 * cursors by hand instead, so it needs no files.
 */
#include "music/dialogs/file_lists.h"

#include "kit/sound/sound_slots.h"
#include "music/dialogs/file_dialog_test_support.h"

namespace music {
namespace {

using testing::DialogFolder;

class FileLists : public DialogFolder {
  protected:
    // Reads exactly as many entries as the stored count says, so a wrong count shows up as missing
    // or empty names.
    std::vector<std::string> entries(int list) const {
        std::vector<std::string> names;
        const int count = fields().list(list == FileList).count;
        for (int index = 0; index < count; ++index) names.push_back(ListEntry(list, index));
        return names;
    }
    // One byte of content is enough, as listing looks only at names.
    void makeFiles(const std::vector<std::string>& names) {
        for (const std::string& name : names) write(name, {1});
    }
    void makeFolders(const std::vector<std::string>& names) {
        for (const std::string& name : names) std::filesystem::create_directory(name);
    }
};

TEST(CleanFileName, KeepsPrintableCharactersExceptBrackets) {
    struct Case {
        const char* text;
        const char* clean;
    };
    // The fourth case loses the codes 9, 127 and 233. Dots and backslashes survive, so a relative
    // path passes unchanged.
    const Case cases[] = {
        {"  SONG.CAS   ", "SONG.CAS"},  {"MY SONG.CAS", "MYSONG.CAS"}, {"[DRUM].WAV", "DRUM.WAV"},
        {"A\tB\x7F\xE9.CAS", "AB.CAS"}, {"..\\UP.CAS", "..\\UP.CAS"},  {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CleanFileName(c.text), c.clean) << c.text;
}

// The three builds share one editor, so the last also proves that the count and the file name from
// "*.WAV" do not linger when nothing matches. "10.CAS" leads because digits sort before letters.
TEST_F(FileLists, FilesMatchTheMaskInUpperCaseAndSorted) {
    makeFiles({"zeta.cas", "Alpha.CAS", "10.cas", "beep.wav", "NOTES.TXT"});
    BuildLists(*editor, "*.CAS");
    EXPECT_EQ(entries(FileList), (std::vector<std::string>{"10.CAS", "ALPHA.CAS", "ZETA.CAS"}));
    EXPECT_EQ(text(FileNameText), "10.CAS");
    BuildLists(*editor, "*.WAV");
    EXPECT_EQ(entries(FileList), std::vector<std::string>{"BEEP.WAV"});
    BuildLists(*editor, "*.MID");
    EXPECT_EQ(fields().files.count, 0);
    EXPECT_EQ(text(FileNameText), "");
}

TEST_F(FileLists, PathIsTheCurrentDriveAndDirectoryInUpperCase) {
    makeFolders({"Sub"});
    std::filesystem::current_path("Sub");
    BuildLists(*editor, "*.CAS");
    // The expected text gets the same treatment as the path in BuildLists: drive in front,
    // backslashes, upper case.
    std::string expected = "C:" + (folder / "Sub").string();
    std::replace(expected.begin(), expected.end(), '/', '\\');
    for (char& c : expected) c = char(std::toupper(uint8_t(c)));
    EXPECT_EQ(text(PathText), expected);
}

TEST_F(FileLists, DirectoriesThenDrivesSortedWithTheBracketAfterLetters) {
    makeFolders({"zed", "Abc", "1st", "_x"});
    makeFiles({"FILE.CAS"});
    BuildLists(*editor, "*.CAS");
    // "[" (91) sorts after "Z" (90) and before "_" (95); ".." leads.
    EXPECT_EQ(entries(DirectoryList),
              (std::vector<std::string>{"..", "1ST", "ABC", "ZED", "[ A:\\ ]", "[ B:\\ ]",
                                        "[ C:\\ ]", "_X"}));
}

TEST_F(FileLists, NamesThatWouldNotStayWhatTheyAreAreLeftOut) {
    // Cut to 12 (files) or 15 (directories) characters, or cleaned of a blank, a name would
    // stand for another file than the one listed.
    makeFiles({"TWELVECH.CAS", "THIRTEEN.CAS1", "LONGERNAME.CAS", "MY SONG.CAS"});
    // The first name has 15 characters and just fits, the second has 16. The third is short enough
    // and is dropped for its pair of brackets alone.
    makeFolders({"FIFTEENCHARACTR", "SIXTEENCHARACTER", "[ D:\\ ]"});
    // The trailing "*" lets THIRTEEN.CAS1 through the mask, so that its 13 characters are what
    // excludes it.
    BuildLists(*editor, "*.CAS*");
    EXPECT_EQ(entries(FileList), std::vector<std::string>{"TWELVECH.CAS"});
    // Counting single names avoids listing ".." and the drives, which are in this list as well.
    const auto directories = entries(DirectoryList);
    EXPECT_EQ(std::count(directories.begin(), directories.end(), "FIFTEENCHARACTR"), 1);
    EXPECT_EQ(std::count(directories.begin(), directories.end(), "SIXTEENCHARACTER"), 0);
    EXPECT_EQ(std::count(directories.begin(), directories.end(), "[ D:\\ ]"), 0);
}

TEST_F(FileLists, ListsStopAtTheirLimits) {
    std::vector<std::string> files, folders;
    // Starting at 10000 keeps every number at five digits, so byte order and numeric order agree.
    for (int n = 0; n < MaxListEntries + 2; ++n)
        files.push_back("F" + std::to_string(10000 + n) + ".CAS");
    for (int n = 0; n < MaxDirectories + 2; ++n) folders.push_back("D" + std::to_string(10000 + n));
    makeFiles(files);
    makeFolders(folders);
    BuildLists(*editor, "*.CAS");
    EXPECT_EQ(fields().files.count, MaxListEntries);
    // The limit applies before the sort, so this also relies on the search returning names in
    // order: the first 1997 run from F10000 to F11996.
    EXPECT_EQ(ListEntry(FileList, MaxListEntries - 1), "F11996.CAS");
    // 1970 directories (".." first among them), then the three drives.
    EXPECT_EQ(fields().directories.count, MaxDirectories + 3);
    EXPECT_EQ(ListEntry(DirectoryList, 0), "..");
    // ".." takes slot 0 and D10000 slot 1, which puts D11968 in slot 1969, the last one open to
    // directories.
    EXPECT_EQ(ListEntry(DirectoryList, MaxDirectories - 1), "D11968");
    EXPECT_EQ(ListEntry(DirectoryList, MaxDirectories + 2), "[ C:\\ ]");
}

TEST_F(FileLists, MoveInListClampsAndKeepsTheCursorVisible) {
    struct Case {
        int count, cursor, top, delta;
        int cursorAfter, topAfter;
    };
    // Moving 8 down from 0 puts the cursor one row below the window, so top becomes 1. Moving from
    // 5 to 4 with top 2 stays in view and scrolls nothing. Five entries are fewer than the window
    // holds, so a top of 3 is not pulled back and changes only once the cursor goes above it.
    const Case cases[] = {
        {0, 3, 2, 1, 0, 0},        {20, 0, 0, 1, 1, 0},        {20, 0, 0, 8, 8, 1},
        {20, 0, 0, 16383, 19, 12}, {20, 19, 12, -16384, 0, 0}, {20, 5, 2, -1, 4, 2},
        {10, 9, 5, 0, 9, 2},       {5, 4, 3, 0, 4, 3},         {5, 4, 3, -4, 0, 0},
    };
    // Any state but LoadWavDialog keeps the moves from starting a preview.
    editor->shell.dialogState = OpenCasDialog;
    for (const bool files : {true, false}) {
        for (const Case& c : cases) {
            FileDialogFields& fields = editor->dialog.file;
            fields.focus = int16_t(files ? FilesFocus : DirectoriesFocus);
            fields.list(files).count = int16_t(c.count);
            fields.list(files).cursor = int16_t(c.cursor);
            fields.list(files).top = int16_t(c.top);
            MoveInList(*editor, c.delta);
            EXPECT_EQ(fields.list(files).cursor, c.cursorAfter)
                << c.count << " " << c.cursor << " " << c.delta;
            EXPECT_EQ(fields.list(files).top, c.topAfter)
                << c.count << " " << c.cursor << " " << c.delta;
        }
    }
}

TEST_F(FileLists, MovingInTheFileListFillsTheFileName) {
    makeFiles({"A.CAS", "B.CAS", "C.CAS"});
    editor->shell.dialogState = OpenCasDialog;
    BuildLists(*editor, "*.CAS");
    editor->dialog.file.focus = FilesFocus;
    // The cursor starts at 0, so a delta of 2 lands on the third and last file.
    MoveInList(*editor, 2);
    EXPECT_EQ(text(FileNameText), "C.CAS");
    editor->dialog.file.focus = DirectoriesFocus;
    MoveInList(*editor, 1);
    EXPECT_EQ(text(FileNameText), "C.CAS"); // the directory list leaves it alone
}

TEST_F(FileLists, LoadWavPreviewsEachNewlySelectedSampleOnVoice32) {
    write("A.WAV", testing::wavFile({10, 20, 30}));
    write("B.WAV", testing::wavFile({40, 50}));
    editor->shell.dialogState = LoadWavDialog;
    BuildLists(*editor, "*.WAV");
    editor->dialog.file.focus = FilesFocus;
    MoveInList(*editor, 1);
    // The slot holding the two samples of B.WAV shows which file was loaded, which the voice check
    // alone could not.
    EXPECT_EQ(*kit::sound::slotSamples(17), (std::vector<uint8_t>{40, 50}));
    EXPECT_TRUE(kit::voicePlaying(32));

    // Staying on the same entry neither reloads nor restarts the sample.
    write("B.WAV", testing::wavFile({60}));
    // The delta is clamped back to entry 1, where the cursor already was. Had the file been loaded
    // again, the slot would now hold the single sample 60.
    MoveInList(*editor, 1);
    EXPECT_EQ(*kit::sound::slotSamples(17), (std::vector<uint8_t>{40, 50}));
    MoveInList(*editor, -1);
    EXPECT_EQ(*kit::sound::slotSamples(17), (std::vector<uint8_t>{10, 20, 30}));
}

TEST_F(FileLists, OtherDialogsPlayNothing) {
    write("A.WAV", testing::wavFile({10}));
    write("B.WAV", testing::wavFile({40}));
    editor->shell.dialogState = OpenCasDialog;
    BuildLists(*editor, "*.WAV");
    editor->dialog.file.focus = FilesFocus;
    MoveInList(*editor, 1);
    EXPECT_FALSE(kit::voicePlaying(32));
    // The move selects B.WAV, so its sample 40 in the slot would mean that a preview had run.
    EXPECT_NE(*kit::sound::slotSamples(17), (std::vector<uint8_t>{40}));
}

TEST_F(FileLists, LetterSearchStepsThroughEntriesBeginningWithTheLetter) {
    makeFiles({"MAPS.CAS", "MUSIC.CAS", "NOTES.CAS", "ZOO.CAS"});
    BuildLists(*editor, "*.CAS");
    struct Case {
        int cursor;
        char letter;
        int target;
    };
    // From MAPS, M steps to MUSIC; from MUSIC the next entry is NOTES, so the search returns to
    // MAPS. N on the only N entry gives that same entry, and X gives -1.
    const Case cases[] = {{0, 'M', 1}, {1, 'M', 0},  {3, 'M', 0}, {0, 'N', 2},
                          {2, 'N', 2}, {0, 'X', -1}, {2, 'Z', 3}};
    for (const Case& c : cases)
        EXPECT_EQ(letterTarget(FileList, 4, c.cursor, c.letter), c.target)
            << c.cursor << " " << c.letter;
}

} // namespace
} // namespace music

/*
 * Drives the file dialog pass by pass with made-up keys and mouse states and checks its fields,
 * the characters and colours on WorkPage, and the requests it leaves for the shell. The fixture
 * gives each test a scratch folder as current directory, and open() runs the first pass, which
 * builds the lists. Since a stage set in one pass takes effect in the next, many tests call pass()
 * once more before they look at the result. Requests are only checked, not carried out, because
 * carryOut stays null.
 */
#include "music/dialogs/file_dialog.h"

#include <functional>

#include "kit/input/pass_keys.h"
#include "music/dialogs/file_dialog_layout.h"
#include "music/dialogs/file_dialog_test_support.h"
#include "music/dialogs/file_lists.h"
#include "music/dialogs/reset_dialog.h"
#include "music/store/cas_file.h"

namespace music {
namespace {

using testing::casFile;
using testing::textAt;

class FileDialog : public testing::DialogFolder {
  protected:
    // Numbers start at 10 so that the names have equal length and sort in the order of creation:
    // entry n is S(10 + n), and 20 files run from S10 to S29.
    void makeCasFiles(int count) {
        for (int n = 0; n < count; ++n) write("S" + std::to_string(10 + n) + ".CAS", casFile(""));
    }
};

// A single pass is enough to check both fields and screen, because the painter runs after the
// handler. The files must exist before open(), which reads the folder.
TEST_F(FileDialog, FirstPassBuildsTheListsAndDrawsTheDialog) {
    write("SONG.CAS", casFile(""));
    std::filesystem::create_directory("MUSIC");
    open(OpenCasDialog);
    EXPECT_EQ(fields().stage, OpenStage);
    // Eight characters of name and 24 blanks make up the field width of 32; the cursor waits
    // behind the name, at 8.
    EXPECT_EQ(text(FileNameText), "SONG.CAS" + std::string(24, ' '));
    EXPECT_EQ(fields().nameCursor, 8);
    EXPECT_EQ(textAt(WorkPage, 4, 14, 17), "\xB9 Open CAS File \xCC");
    EXPECT_EQ(textAt(WorkPage, 9, 5, 3), "C:\\");
    EXPECT_EQ(textAt(WorkPage, 12, 5, 8), "SONG.CAS");
    EXPECT_EQ(textAt(WorkPage, 12, 25, 2), "..");
    EXPECT_EQ(textAt(WorkPage, 13, 25, 5), "MUSIC");
    EXPECT_EQ(textAt(WorkPage, 14, 25, 7), "[ A:\\ ]");
    EXPECT_EQ(textAt(WorkPage, 6, 6, 8), "SONG.CAS");
    EXPECT_EQ(textAt(WorkPage, 21, 13, 20), "<  OK  >  < CANCEL >");
    EXPECT_EQ(textAt(WorkPage, 11, 8, 8), " Files: ");
    EXPECT_EQ(textAt(WorkPage, 11, 26, 13), " Dir/Drives: ");
    EXPECT_EQ(textAt(WorkPage, 5, 16, 12), " File Name: ");
    EXPECT_EQ(testing::attributeAt(WorkPage, 12, 5), 0x1A);  // entries 10 on 1
    EXPECT_EQ(testing::attributeAt(WorkPage, 23, 44), 0x00); // shadow
    EXPECT_EQ(editor->shell.helpLine, "\xFF");
}

TEST_F(FileDialog, TitlesOfSaveAsAndLoadWav) {
    open(SaveCasAsDialog);
    EXPECT_EQ(textAt(WorkPage, 4, 12, 20), "\xB9 Save CAS File As \xCC");
    // Without the reset the stage would still be OpenStage, and the second open() would not run
    // startLists for the new state.
    ResetDialog(*editor);
    editor->store.currentTrack = 12;
    open(LoadWavDialog);
    EXPECT_EQ(textAt(WorkPage, 4, 7, 31), "\xB9 Load WAV File for Track #12 \xCC");
}

TEST_F(FileDialog, LoadWavMakesTrackOneCurrentInsteadOfTheMasterTrack) {
    editor->store.currentTrack = MasterTrack;
    open(LoadWavDialog);
    EXPECT_EQ(editor->store.currentTrack, 1);
}

TEST_F(FileDialog, TwentyFilesShowEightWithAScrollBarWhoseThumbFollowsTheList) {
    makeCasFiles(20);
    open(OpenCasDialog);
    // The eight rows show S10 to S17, so the last one, row 19, holds S17.
    EXPECT_EQ(textAt(WorkPage, 19, 5, 6), "S17.CA");
    EXPECT_EQ(textAt(WorkPage, 12, 19, 1), "\x18");
    EXPECT_EQ(textAt(WorkPage, 19, 19, 1), "\x19");
    EXPECT_EQ(textAt(WorkPage, 13, 19, 1), "\xDB");
    EXPECT_EQ(textAt(WorkPage, 14, 19, 1), "\xB1");
    focus(FilesFocus);
    // End puts the cursor on 19 and the top on 12, the highest top for 20 files, which draws the
    // thumb on row 18.
    pass(kit::extendedKey(kit::EndKey));
    EXPECT_EQ(fields().files.cursor, 19);
    EXPECT_EQ(field(), "S29.CAS");
    EXPECT_EQ(textAt(WorkPage, 18, 19, 1), "\xDB");
    EXPECT_EQ(textAt(WorkPage, 19, 5, 7), "S29.CAS");
    // The high four bits of an attribute are the background. Columns 5 and 18 are both checked
    // because the cursor bar spans the whole text width of the list.
    EXPECT_EQ(testing::attributeAt(WorkPage, 19, 5) >> 4, 9); // the cursor row
    EXPECT_EQ(testing::attributeAt(WorkPage, 19, 18) >> 4, 9);
    // No bar on a list of eight or fewer.
    EXPECT_NE(textAt(WorkPage, 12, 39, 1), "\x18");
}

TEST_F(FileDialog, ListKeysMoveTheCursor) {
    makeCasFiles(20);
    open(OpenCasDialog);
    focus(FilesFocus);
    struct Step {
        std::string key;
        int cursor;
    };
    // Each step starts where the last one ended: 0 + 1 = 1, 1 + 8 = 9, 9 - 1 = 8, 8 - 8 = 0, then
    // the last entry and the first.
    const Step steps[] = {
        {kit::extendedKey(kit::DownKey), 1}, {kit::extendedKey(kit::PageDownKey), 9},
        {kit::extendedKey(kit::UpKey), 8},   {kit::extendedKey(kit::PageUpKey), 0},
        {kit::extendedKey(kit::EndKey), 19}, {kit::extendedKey(kit::HomeKey), 0}};
    for (const Step& step : steps) {
        pass(step.key);
        EXPECT_EQ(fields().files.cursor, step.cursor);
    }
}

TEST_F(FileDialog, LetterKeysJumpToNamesBeginningWithThemInEitherCase) {
    for (const char* name : {"ALPHA.CAS", "MAIN.CAS", "MOON.CAS", "ZED.CAS"})
        write(name, casFile(""));
    open(OpenCasDialog);
    focus(FilesFocus);
    // The search starts behind the cursor and wraps: from ALPHA to MAIN, on to MOON, then round
    // again to MAIN. The name field follows the list cursor each time.
    pass("m");
    EXPECT_EQ(field(), "MAIN.CAS");
    pass("M");
    EXPECT_EQ(field(), "MOON.CAS");
    pass("m");
    EXPECT_EQ(field(), "MAIN.CAS");
    pass("q"); // no name begins with Q
    EXPECT_EQ(field(), "MAIN.CAS");
}

TEST_F(FileDialog, TabCyclesTheFiveItems) {
    open(OpenCasDialog);
    // A new dialog starts on the name, focus 0, so five Tabs end there again and Shift+Tab then
    // has to wrap backwards.
    for (int expected : {1, 2, 3, 4, 0}) {
        pass(kit::charKey(kit::TabKey));
        EXPECT_EQ(fields().focus, expected);
    }
    pass(kit::extendedKey(kit::ShiftTab));
    EXPECT_EQ(fields().focus, CancelFocus);
}

TEST_F(FileDialog, WildcardInTheNameFiltersTheFilesAndKeepsTheField) {
    write("SONG.CAS", casFile(""));
    write("BEEP.WAV", testing::wavFile({1}));
    open(OpenCasDialog);
    // The field opens with SONG.CAS and the cursor behind it, so eight Backspaces empty it.
    for (int n = 0; n < 8; ++n) pass(kit::charKey(kit::BackspaceKey));
    for (char c : std::string("*.wav")) pass(std::string(1, c));
    EXPECT_EQ(field(), "*.WAV");
    // Enter only sets CommandStage. The next pass finds the wildcard, keeps the dialog open and
    // lists the matching files instead of opening one.
    pass(kit::charKey(kit::EnterKey));
    pass();
    EXPECT_EQ(editor->shell.dialogState, OpenCasDialog);
    EXPECT_EQ(fields().files.count, 1);
    EXPECT_EQ(ListEntry(FileList, 0), "BEEP.WAV");
    EXPECT_EQ(field(), "*.WAV");
    EXPECT_EQ(textAt(WorkPage, 12, 5, 8), "BEEP.WAV");
}

TEST_F(FileDialog, EnterOnADirectoryEntersItAndRebuildsTheLists) {
    std::filesystem::create_directory("Sub");
    write("Sub/INNER.CAS", casFile(""));
    open(OpenCasDialog);
    focus(DirectoriesFocus);
    // The list shows the folder in upper case although it was created as "Sub"; entering it must
    // still reach the real folder.
    pass("s");
    EXPECT_EQ(ListEntry(DirectoryList, fields().directories.cursor), "SUB");
    pass(kit::charKey(kit::EnterKey));
    // The directory has changed by now, but the lists are still the old ones until the next pass.
    EXPECT_EQ(fields().stage, RebuildStage);
    pass();
    EXPECT_EQ(std::filesystem::current_path(), folder / "Sub");
    EXPECT_EQ(field(), "INNER.CAS");
    EXPECT_EQ(textAt(WorkPage, 12, 5, 9), "INNER.CAS");
    // ".." leads the directory list and goes back up.
    pass(kit::extendedKey(kit::HomeKey));
    pass(kit::charKey(kit::EnterKey));
    pass();
    EXPECT_EQ(std::filesystem::current_path(), folder);
}

TEST_F(FileDialog, EnterOnDriveCStaysOnItsCurrentDirectory) {
    open(OpenCasDialog);
    focus(DirectoriesFocus);
    // Drive entries all begin with a bracket, so each press moves on to the next drive and the
    // third one reaches C.
    pass("[");
    pass("[");
    pass("[");
    EXPECT_EQ(ListEntry(DirectoryList, fields().directories.cursor), "[ C:\\ ]");
    const std::string path = text(PathText);
    pass(kit::charKey(kit::EnterKey));
    pass();
    EXPECT_EQ(text(PathText), path);
    EXPECT_EQ(editor->shell.dialogState, OpenCasDialog);
}

TEST_F(FileDialog, AFolderThatCannotBeEnteredIsReportedAndTheWaitingActionDropped) {
    std::filesystem::create_directory("GONE");
    open(SaveCasAsDialog);
    // Stands for an exit that waits for this save; it must not go ahead when the dialog ends in an
    // error.
    editor->shell.pendingAction = ExitAction;
    focus(DirectoriesFocus);
    pass("G");
    // Removed after the lists were built, so the entry is still there to choose but changing to it
    // fails.
    std::filesystem::remove("GONE");
    pass(kit::charKey(kit::EnterKey));
    EXPECT_EQ(editor->shell.dialogState, 1); // "File not found or bad format"
    EXPECT_EQ(editor->shell.pendingAction, NoAction);
}

TEST_F(FileDialog, ClickOnAListRowSelectsItAndADoubleClickOpensTheFile) {
    write("A.CAS", casFile("FIRST"));
    write("B.CAS", casFile("SECOND"));
    open(OpenCasDialog);
    // Row 13 is the second list row, so with top 0 this picks entry 1, B.CAS.
    click(13, 8);
    EXPECT_EQ(fields().focus, FilesFocus);
    EXPECT_EQ(field(), "B.CAS");
    // The flag is set by hand for the press pass, which turns it into Enter and sets CommandStage;
    // the release pass then closes the dialog and leaves the request.
    editor->input.doubleClick = true;
    mouse(13, 8, 1);
    pass();
    editor->input.doubleClick = false;
    mouse(13, 8, -1);
    pass();
    EXPECT_EQ(editor->shell.dialogState, 0);
    EXPECT_EQ(editor->shell.request.kind, OpenProjectRequest);
    EXPECT_EQ(editor->shell.request.fileName, "B.CAS");
}

TEST_F(FileDialog, PressOnTheFileNamePlacesItsCursor) {
    open(SaveCasAsDialog);
    // Starts on another item, so that the move of the focus to the name can be seen. Column 10
    // less NameColumn 6 gives cursor 4.
    focus(OkFocus);
    mouse(NameRow, 10, 1);
    pass();
    EXPECT_EQ(fields().focus, NameFocus);
    EXPECT_EQ(fields().nameCursor, 4);
}

TEST_F(FileDialog, ScrollBarPagesStepsAndDragsTheThumb) {
    makeCasFiles(20);
    open(OpenCasDialog);
    // The thumb is on row 13 while top is 0, so row 15 is below it and the cursor moves by a full
    // page, from 0 to 8.
    mouse(15, FilesBarColumn, 1); // below the thumb: a page down
    pass();
    EXPECT_EQ(fields().focus, FilesFocus);
    EXPECT_EQ(fields().files.cursor, 8);
    mouse(15, FilesBarColumn, -1);
    pass();
    editor->input.repeatPulse = true; // the down arrow with the repeat pulse
    mouse(ListLastRow, FilesBarColumn, 1);
    pass();
    EXPECT_EQ(fields().files.cursor, 9);
    editor->input.repeatPulse = false;
    // The button is still held on the arrow but without a pulse, so the cursor must stay.
    mouse(ListLastRow, FilesBarColumn, 2);
    pass();
    EXPECT_EQ(fields().files.cursor, 9); // only on the pulse
    mouse(ListLastRow, FilesBarColumn, 0);
    pass();

    // Taken from the current top, since the steps before may have scrolled the list; a press on
    // any other track row would page instead of starting a drag.
    const int thumb = fileListThumbRow(fields().files.top, 20);
    mouse(thumb, FilesBarColumn, 1);
    pass();
    EXPECT_TRUE(editor->input.scrollDrag);
    // Row 21 is clamped to 18, the end of the track, which stands for the last entry: cursor 19,
    // top 12. Column 60 is far off the bar and must not matter.
    mouse(BarLastRow + 3, 60, 2); // the row alone counts, clamped to the track
    pass(kit::charKey(kit::EnterKey));
    EXPECT_EQ(fields().files.cursor, 19);
    EXPECT_EQ(fields().files.top, 12);
    EXPECT_EQ(fields().stage, OpenStage); // the key was dropped
    // The start of the track stands for the first full page, so the cursor lands on its last
    // entry, 7, and not on 0.
    mouse(BarFirstRow, 60, 2);
    pass();
    EXPECT_EQ(fields().files.cursor, 7);
    EXPECT_EQ(fields().files.top, 0);
}

TEST_F(FileDialog, ThumbRowRunsFrom13To18) {
    EXPECT_EQ(fileListThumbRow(0, 20), 13);
    EXPECT_EQ(fileListThumbRow(12, 20), 18);
    EXPECT_EQ(fileListThumbRow(6, 20), 16); // 13 + 6 * 5 / 12 = 15.5, halves to even
}

// The closing commands and what happens to the action waiting behind the save question.
TEST_F(FileDialog, SaveAsOnAnExistingFileAsksWithTheNameCarriedOver) {
    write("OLD.CAS", casFile("OLD"));
    open(SaveCasAsDialog);
    // The name field already holds OLD.CAS, the first file of the list, so Enter on OK tries to
    // save over it.
    focus(OkFocus);
    pass(kit::charKey(kit::EnterKey));
    pass();
    EXPECT_EQ(editor->shell.dialogState, 5);
    // The name is passed on without the blanks that padded the field, and the file must stay as it
    // was while the question is open.
    EXPECT_EQ(text(FileNameText), "OLD.CAS");
    EXPECT_EQ(fields().stage, 0);
    EXPECT_EQ(read("OLD.CAS"), casFile("OLD"));
}

TEST_F(FileDialog, LoadWavFillsTheTracksSlotOrOpensTheMessage) {
    write("BEEP.WAV", testing::wavFile({1, 2}));
    // Three bytes are too few for a WAV header, so loading must fail.
    write("BAD.WAV", {1, 2, 3});
    editor->store.currentTrack = 12;
    open(LoadWavDialog);
    editor->dialog.dialogTexts[FileNameText] = "BEEP.WAV";
    pass(kit::charKey(kit::EnterKey));
    pass();
    EXPECT_EQ(editor->shell.dialogState, 0);
    // Tracks count from 1 and the names from 0, so track 12 is index 11. The failed load below
    // must leave this entry alone.
    EXPECT_EQ(editor->store.sampleNames[11], "BEEP.WAV");
    EXPECT_TRUE(editor->store.modified);

    open(LoadWavDialog);
    editor->dialog.dialogTexts[FileNameText] = "BAD.WAV";
    pass(kit::charKey(kit::EnterKey));
    pass();
    EXPECT_EQ(editor->shell.dialogState, 1);
    EXPECT_EQ(editor->store.sampleNames[11], "BEEP.WAV");
}

TEST_F(FileDialog, CancelAndEscCloseWithoutTheCommandAndDropTheWaitingAction) {
    write("OLD.CAS", casFile("OLD"));
    struct Case {
        const char* how;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"Esc", [&] { pass(kit::charKey(kit::EscapeKey)); }},
        {"Enter on CANCEL",
         [&] {
             focus(CancelFocus);
             pass(kit::charKey(kit::EnterKey));
             pass();
         }},
        {"click on CANCEL",
         [&] {
             click(ButtonRow, CancelLeft + 3);
             pass();
         }},
        // A press on OK and a release on CANCEL close without the save, so the waiting
        // action must not go on without it.
        {"press OK, release CANCEL",
         [&] {
             mouse(ButtonRow, OkLeft, 1);
             pass();
             mouse(ButtonRow, CancelLeft, -1);
             pass();
             mouse(ButtonRow, CancelLeft, 0);
             pass();
         }},
    };
    for (const Case& c : cases) {
        editor->shell.pendingAction = ExitAction;
        open(SaveCasAsDialog);
        c.close();
        EXPECT_EQ(editor->shell.dialogState, 0) << c.how;
        EXPECT_EQ(editor->shell.pendingAction, NoAction) << c.how;
        EXPECT_EQ(editor->shell.request.kind, NoRequest) << c.how;
        // Fields back at their defaults let the next case start as a new dialog, with no stage or
        // pressed item left over.
        EXPECT_EQ(editor->dialog.file, FileDialogFields{}) << c.how;
    }
}

TEST_F(FileDialog, ClickOnOkCarriesOutTheCommand) {
    write("A.CAS", casFile("CLICKED"));
    open(OpenCasDialog);
    // The press pass remembers the item and the release pass sets the stage, so the request
    // appears only after one more pass.
    click(ButtonRow, OkLeft + 2);
    EXPECT_EQ(fields().stage, CommandStage);
    pass();
    EXPECT_EQ(editor->shell.request.kind, OpenProjectRequest);
    EXPECT_EQ(editor->shell.request.fileName, "A.CAS");
}

TEST_F(FileDialog, PressedLookFollowsTheButtonUnderThePressAndTheSpaceBar) {
    open(OpenCasDialog);
    mouse(ButtonRow, CancelLeft + 1, 1);
    pass();
    // The pressed look swaps the colours, 0x71 for 0x17.
    EXPECT_EQ(testing::attributeAt(WorkPage, ButtonRow, CancelLeft + 1), 0x71);
    EXPECT_EQ(testing::attributeAt(WorkPage, ButtonRow, CancelRight), 0xF1); // focus mark
    EXPECT_EQ(testing::attributeAt(WorkPage, ButtonRow, CancelRight + 1), 0x11);
    // The press is still remembered, but with no item under the pointer no button is drawn
    // pressed. Releasing out here then leaves the dialog open.
    mouse(ButtonRow, 60, 2); // off the button: drawn up again
    pass();
    EXPECT_EQ(testing::attributeAt(WorkPage, ButtonRow, CancelLeft + 1), 0x17);
    mouse(ButtonRow, 60, -1);
    pass();
    EXPECT_EQ(fields().stage, OpenStage);

    // Moves the pointer away from every item, so that the space bar alone causes what follows.
    mouse(1, 1, 0);
    focus(OkFocus);
    editor->input.space = 2;
    pass();
    EXPECT_EQ(testing::attributeAt(WorkPage, ButtonRow, OkLeft + 1), 0x71);
    editor->input.space = -1; // the release acts as Enter
    pass();
    EXPECT_EQ(fields().stage, CommandStage);
}

TEST_F(FileDialog, FocusMarksOfButtonsAndTheBlinkingNameCursor) {
    open(OpenCasDialog);
    focus(OkFocus);
    pass();
    // Only the two end columns of a focused button are brighter; the text between them keeps the
    // normal 0x17.
    EXPECT_EQ(testing::attributeAt(WorkPage, ButtonRow, OkLeft), 0x1F);
    EXPECT_EQ(testing::attributeAt(WorkPage, ButtonRow, OkRight), 0x1F);
    EXPECT_EQ(testing::attributeAt(WorkPage, ButtonRow, OkLeft + 1), 0x17);
    focus(NameFocus);
    // Sets the blink phase by hand, so that the check does not depend on how many passes ran
    // before. In 0x9F the top bit is added to 0x1F.
    editor->dialog.frameCounter = 0x10;
    pass();
    EXPECT_EQ(testing::attributeAt(WorkPage, NameRow, NameColumn + fields().nameCursor), 0x9F);
}

} // namespace
} // namespace music

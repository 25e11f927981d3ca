/*
 * Checks the clock and help texts directly, and the status fields by drawing them and reading
 * characters and colours back from the work page. The fixture runs the kit on the headless backend
 * with a scripted clock, so times and pass counts are exact. Tests set the editor's state, call
 * drawStatus or drawPointer once for each pass they mean, and compare cells. drawStatus advances
 * the frame counter and the frame rate itself, so an extra call changes what later checks see.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "kit/core/backend.h"
#include "kit/headless/headless_backend.h"
#include "music/shell/screen.h"
#include "music/shell/status_texts.h"
#include "music/state/test_screen.h"

namespace music {
namespace {

using testing::attributeAt;
using testing::textAt;

TEST(ClockText, TwelveHourClockRoundedToTheNearestSecond) {
    struct Case {
        double seconds;
        const char* text;
    };
    // The cases cover noon, midnight and both roundings. 11:59:59.5 goes up and turns AM into PM,
    // and 23:59:59.6 goes past the end of the day to 12:00:00 AM.
    for (const Case& c : {
             Case{12 * 3600.0, "12:00:00 PM "},
             Case{30 * 60 + 5.0, "12:30:05 AM "},
             Case{0.0, "12:00:00 AM "},
             Case{13 * 3600 + 5 * 60 + 9.0, "1:05:09 PM "},
             Case{11 * 3600 + 59 * 60 + 59.5, "12:00:00 PM "}, // halves up
             Case{9 * 3600 + 0.49, "9:00:00 AM "},
             Case{23 * 3600 + 59 * 60 + 59.6, "12:00:00 AM "},
         }) {
        EXPECT_EQ(clockText(c.seconds), c.text) << c.seconds;
    }
}

// The counts fit a spinner that moves on every 7 counts through 4 characters: 7 / 7 is step 1, 21
// / 7 is step 3, and 28 is back at step 0.
TEST(HelpLine, IdleAndPlayingWithItsSpinner) {
    EXPECT_EQ(playingHelpLine(false, 9), "<Alt=Activate menu> <F5=Play music>");
    EXPECT_EQ(playingHelpLine(true, 0), "PLAYING... \xC4      <F5=Stop music>");
    EXPECT_EQ(playingHelpLine(true, 7), "PLAYING... \\      <F5=Stop music>");
    EXPECT_EQ(playingHelpLine(true, 21), "PLAYING... /      <F5=Stop music>");
    EXPECT_EQ(playingHelpLine(true, 28), "PLAYING... \xC4      <F5=Stop music>");
}

class Status : public ::testing::Test {
  protected:
    void SetUp() override {
        // The backend is selected before init and given up only after close, so the kit runs on
        // the same one from start to end.
        kit::backend::select(kit::headless::backend());
        ASSERT_EQ(kit::init(1, 1, 0), 0);
        editor = testing::makeEditor();
    }
    void TearDown() override {
        kit::close();
        kit::backend::select(nullptr);
    }
    // The clock takes a new time from the next pass on.
    static void setTime(double seconds) {
        kit::backend::setScriptedTimeOfDay(seconds);
        kit::waitRetrace();
    }
    std::unique_ptr<Editor> editor;
};

TEST_F(Status, ClockShowsTheTimeOfDay) {
    setTime(12 * 3600.0);
    drawStatus(*editor);
    EXPECT_EQ(textAt(WorkPage, 1, 56, 12), "12:00:00 PM ");
    // Attributes hold the background in the high half and the text colour in the low half: 0x0A is
    // colour 10 on 0.
    EXPECT_EQ(attributeAt(WorkPage, 1, 56), 0x0A);
    setTime(30 * 60 + 5.0);
    drawStatus(*editor);
    EXPECT_EQ(textAt(WorkPage, 1, 56, 12), "12:30:05 AM ");
}

TEST_F(Status, FramesPerSecondCountsThePassesOfOneSecond) {
    setTime(100.0);
    editor->shell.frameRate.nextUpdate = 101.0;
    editor->shell.frameRate.shown = 73;
    drawStatus(*editor);
    EXPECT_EQ(textAt(WorkPage, 1, 36, 7), "FPS: 73");
    // One pass every 1/70 s: the second is passed on the 71st pass after the start.
    for (int pass = 0; pass < 71; ++pass) {
        kit::waitRetrace();
        drawStatus(*editor);
    }
    // The draw before the loop counts as well: 1 + 71 passes make 72. The pass that ends the
    // second is part of it, and the count starts again at 0.
    EXPECT_EQ(editor->shell.frameRate.shown, 72);
    EXPECT_EQ(editor->shell.frameRate.passesThisSecond, 0);
    EXPECT_EQ(textAt(WorkPage, 1, 36, 7), "FPS: 72");
}

TEST_F(Status, NextSecondFarFromNowStartsOver) {
    // Just after midnight the stored time still lies near the end of the day.
    setTime(0.25);
    editor->shell.frameRate.nextUpdate = 86400.2;
    editor->shell.frameRate.passesThisSecond = 40;
    // The stored time is almost a day ahead of 0.25, so this draw sets it to 0 and leaves the
    // shown rate alone, but still counts its pass.
    drawStatus(*editor);
    EXPECT_EQ(editor->shell.frameRate.nextUpdate, 0.0);
    EXPECT_EQ(editor->shell.frameRate.shown, 73);
    // Now 0 lies in the past, so the second ends: 40 + 2 passes show as 42, and the next one ends
    // at 0.25 + 1.
    drawStatus(*editor);
    EXPECT_EQ(editor->shell.frameRate.shown, 42);
    EXPECT_DOUBLE_EQ(editor->shell.frameRate.nextUpdate, 1.25);
}

TEST_F(Status, TitlesReadOutsAndPlaybackFields) {
    TrackStore& store = editor->store;
    store.description = "(UNTITLED)";
    store.projectName = "SONG.CAS";
    store.currentTrack = 3;
    store.tracks[3].eventCount = 42;
    store.sampleNames[2] = "DRUM.WAV";
    editor->trackView.views[3].cursor = 7;
    editor->trackView.views[3].anchor = 12;
    editor->playback.autoRepeat = true;
    editor->playback.playing = true;
    drawStatus(*editor);

    const std::string description = " Description: (UNTITLED) ";
    // Centred text starts at column 40 minus half its length, rounded down: these 25 characters
    // start at 40 - 12 = 28.
    EXPECT_EQ(textAt(WorkPage, 2, 40 - int(description.size()) / 2, int(description.size())),
              description);
    const std::string title = " Velora Music Editor v2 - SONG.CAS ";
    const int titleColumn = 40 - int(title.size()) / 2;
    EXPECT_EQ(textAt(WorkPage, 3, titleColumn, int(title.size())), title);
    EXPECT_EQ(attributeAt(WorkPage, 3, titleColumn), 0x1F);
    // The literal is split because a hex escape takes in every hex digit after it; unsplit, the 12
    // would become part of \xFE.
    EXPECT_EQ(textAt(WorkPage, 3, 63, 7), "7\xFE"
                                          "12/42");
    EXPECT_EQ(textAt(WorkPage, 23, 3, 18), " AUTO Repeat: ON  ");
    EXPECT_EQ(attributeAt(WorkPage, 23, 3), 0x6E);
    EXPECT_EQ(textAt(WorkPage, 23, 23, 11), " Play/Stop ");
    // Column 33 is the last of the 11 cells from column 23, so the colour is shown to reach the
    // end of the field.
    EXPECT_EQ(attributeAt(WorkPage, 23, 33), 0x6E);
    EXPECT_EQ(textAt(WorkPage, 23, 65, 10), " DRUM.WAV ");
    EXPECT_EQ(attributeAt(WorkPage, 23, 65), 0x1F);
}

TEST_F(Status, NoSampleNameForTheMasterTrackOrAnEmptySlot) {
    // Slot 0 is filled so that the master track would show BASS.WAV if it were taken for track 1.
    // Track 2 reads slot 1, which is empty.
    editor->store.sampleNames[0] = "BASS.WAV";
    editor->store.currentTrack = MasterTrack;
    drawStatus(*editor);
    EXPECT_EQ(textAt(WorkPage, 23, 65, 10), "          ");
    editor->store.currentTrack = 2;
    drawStatus(*editor);
    EXPECT_EQ(textAt(WorkPage, 23, 65, 10), "          ");
}

TEST_F(Status, HelpLineTextsAndTheDialogHelp) {
    setHelpLine(*editor);
    drawStatus(*editor);
    const std::string idle = "<Alt=Activate menu> <F5=Play music>";
    EXPECT_EQ(textAt(WorkPage, 25, 40 - int(idle.size()) / 2, int(idle.size())), idle);
    EXPECT_EQ(attributeAt(WorkPage, 25, 40 - int(idle.size()) / 2), 0x0E);

    // The marker itself must not appear; drawStatus puts the dialog help in its place.
    editor->shell.helpLine = "\xFF";
    drawStatus(*editor);
    const std::string help = DialogKeyHelp;
    EXPECT_EQ(textAt(WorkPage, 25, 40 - int(help.size()) / 2, int(help.size())), help);
}

TEST_F(Status, RecordingBannerSwingsAndFlashes) {
    const std::string banner = RecordingBanner;
    // Counters 8, 40 and 200 have bit 8 set and give the bright colours, 0 and 16 do not. The
    // columns are 20, 26, 28, 14 and 26. A new editor for each counter keeps the cases apart.
    for (int counter : {0, 8, 16, 40, 200}) {
        editor = testing::makeEditor();
        // For counter 0 this stores 255, which the increment in drawStatus wraps to 0.
        editor->dialog.frameCounter = uint8_t(counter - 1); // drawStatus counts this pass
        editor->shell.helpLine = "\xFE";
        drawStatus(*editor);
        const int column = int(std::lround(20 + 8 * std::sin(counter * 0.0981748)));
        EXPECT_EQ(textAt(WorkPage, 25, column, int(banner.size())), banner) << counter;
        const int colours = (counter & 8) ? 0xCF : 0x0C;
        EXPECT_EQ(attributeAt(WorkPage, 25, column + 10), colours) << counter;
    }
    EXPECT_EQ(banner.size(), 9u + 21 + 9);
}

TEST_F(Status, PointerCyclesThroughTheShades) {
    editor->input.mouseRow = 12;
    editor->input.mouseColumn = 80;
    const std::string shades = "\xDB\xB2\xB1\xB0\xB0\xB1\xB2\xDB";
    // Twenty counts go past the 16 of a full cycle, so the return to the first shade is checked
    // too. drawPointer does not advance the counter, so the test sets it.
    for (int counter = 0; counter < 20; ++counter) {
        editor->dialog.frameCounter = uint8_t(counter);
        drawPointer(*editor);
        // The cast to char gives both sides the same type; shades above 0x7F could otherwise
        // compare as negative against positive.
        EXPECT_EQ(char(testing::cell(WorkPage, 12, 80).character), shades[(counter / 2) % 8]);
        EXPECT_EQ(attributeAt(WorkPage, 12, 80), 0x0F);
    }
}

} // namespace
} // namespace music

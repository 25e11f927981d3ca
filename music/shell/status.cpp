// The fields redrawn in every pass: frame rate, clock, titles, read-outs, help line, pointer.
#include <cmath>

#include "kit/core/frame_rate.h"
#include "kit/kit.h"
#include "music/shell/screen.h"
#include "music/shell/status_texts.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

// Two one-character texts are markers: \xFE draws the recording banner, \xFF the dialog keys'
// help. The banner's sine has a period of 64 frames, so it swings between columns 12 and 28 and
// runs on smoothly when the 8-bit counter wraps at 256. Its colours change every 8 frames: frame
// 16 gives column 28 in the dark colours.
void drawHelpLine(const Editor& editor) {
    const std::string& help = editor.shell.helpLine;
    const uint8_t frame = editor.dialog.frameCounter;
    if (help == "\xFE") {
        const int column = int(std::lround(20 + 8 * std::sin(frame * 0.0981748)));
        const bool bright = (frame & 8) != 0;
        WriteText(WorkPage, 25, column, RecordingBanner, bright ? 15 : 12, bright ? 12 : 0);
        return;
    }
    CentreText(25, help == "\xFF" ? DialogKeyHelp : help, 14, 0);
}

} // namespace

void setHelpLine(Editor& editor) {
    editor.shell.helpLine = playingHelpLine(editor.playback.playing, editor.dialog.frameCounter);
}

void drawStatus(Editor& editor) {
    // Counted before anything is drawn, so the banner uses the new value, while a setHelpLine call
    // earlier in the pass used the old one.
    ++editor.dialog.frameCounter;
    kit::stepFrameRate(editor.shell.frameRate, kit::timeOfDay());

    const TrackStore& store = editor.store;
    const int track = store.currentTrack;
    const TrackViewRecord& view = editor.trackView.views[track];
    WriteText(WorkPage, 1, 36, "FPS: " + std::to_string(editor.shell.frameRate.shown), 10, 0);
    WriteText(WorkPage, 1, 56, clockText(kit::timeOfDay()), 10, 0);
    CentreText(2, " Description: " + store.description + " ", 12, 0);
    CentreText(3, " Velora Music Editor v2 - " + store.projectName + " ", 15, 1);
    WriteText(WorkPage, 3, 63,
              std::to_string(view.cursor) + "\xFE" + std::to_string(view.anchor) + "/" +
                  std::to_string(store.tracks[track].eventCount),
              10, 0);
    if (editor.playback.autoRepeat) WriteText(WorkPage, 23, 3, " AUTO Repeat: ON  ", 14, 6);
    if (editor.playback.playing) WriteText(WorkPage, 23, 23, " Play/Stop ", 14, 6);
    // Sample names start at index 0 for track 1, so track 3 shows sampleNames[2]. Tracks outside 1
    // to SampleSlots have no name to show.
    if (track >= 1 && track <= SampleSlots && !store.sampleNames[track - 1].empty())
        WriteText(WorkPage, 23, 65, " " + store.sampleNames[track - 1] + " ", 15, 1);
    drawHelpLine(editor);
}

void drawPointer(Editor& editor) {
    static constexpr char Shades[] = "\xDB\xB2\xB1\xB0\xB0\xB1\xB2\xDB";
    // Each shade stays for two frames and the cycle takes 16: counter 5 gives index 2, \xB1.
    const char shade = Shades[(editor.dialog.frameCounter / 2) % 8];
    // A position for which cellAt gives no cell draws no pointer.
    if (kit::Cell* cell = cellAt(WorkPage, editor.input.mouseRow, editor.input.mouseColumn))
        *cell = {uint8_t(shade), attribute(15, 0)};
}

} // namespace music

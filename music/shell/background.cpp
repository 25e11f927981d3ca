// The title animation and the static background page drawn once at start-up.
#include "kit/kit.h"
#include "music/shell/screen.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

// "░▒▓█▓▒░ " in code page 437.
constexpr const char* Pattern = "\xB0\xB1\xB2\xDB\xB2\xB1\xB0 ";

// Returns an empty string when times is 0 or less.
std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int at = 0; at < times; ++at) result += text;
    return result;
}

void write(int row, int column, const std::string& text, int foreground) {
    WriteText(BackgroundPage, row, column, text, foreground, 0);
}

} // namespace

void drawTitleAnimation(Editor&) {
    // Two patterns of 8 characters, five times over, fill the 80 columns. The std::string
    // conversion is needed because two character pointers cannot be added.
    const std::string line = repeated(std::string(Pattern) + Pattern, 5);
    // Rows are written from the bottom up straight to the shown page, with a retrace wait after
    // each, so the fill is visible as movement.
    for (int row = kit::TextRows; row >= 1; --row) {
        WriteText(ShownPage, row, 1, line, 1, 0);
        kit::waitRetrace();
    }
}

void drawBackgroundPage(Editor&) {
    const std::string patternRow = repeated(Pattern, kit::TextColumns / 8);
    // The pattern covers the whole page first; everything below overwrites parts of it, so this
    // order must stay.
    for (int row = 1; row <= kit::TextRows; ++row) write(row, 1, patternRow, 1);

    write(1, 1, std::string(kit::TextColumns, '\xDB'), 9);
    write(1, 32, "\xB2\xB1\xB0 ", 9);
    write(1, 43, " \xB0\xB1\xB2", 9);
    write(1, 52, "\xB2\xB1\xB0 ", 9);
    write(1, 67, " \xB0\xB1\xB2", 9);
    write(1, 3, " FILE  EDIT  MUSIC ", 7);
    write(2, 1, std::string(kit::TextColumns, '\xB0'), 12);
    for (int row = 5; row <= 20; ++row) write(row, 2, std::string(41, ' '), 10);

    WriteText(BackgroundPage, 5, 67, " MASTER TR ", 7, 1);
    // Track n lands on row 5 + n, so 16 ends on row 21. The leading zero keeps each label 11
    // columns wide, the same as the master label.
    for (int track = 1; track <= 16; ++track) {
        const std::string number = track < 10 ? "0" + std::to_string(track) : std::to_string(track);
        WriteText(BackgroundPage, 5 + track, 67, " MTRACK " + number + " ", 7, 1);
    }
    write(15, 50, " LoopVal: ", 9);
    write(17, 49, " Time Elapse: ", 9);
    write(20, 48, " Current Ticks: ", 9);
    // Blanks a field as wide as the label above it.
    write(21, 48, std::string(16, ' '), 9);
    write(23, 3, " AUTO Repeat: OFF ", 9);
    write(23, 23, " Play/Stop ", 9);
    write(23, 36, " Tick Signature:", 12);
}

} // namespace music

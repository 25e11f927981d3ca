/*
 * Ends the program, with or without the closing animation. Each way out returns to the startup
 * directory and then calls kit::endProcess, so whatever else must happen has to come before.
 * endWith joins these two steps for the fatal path and player mode. normalExit does them itself
 * after the animation, which splits the screen on the work page and then writes the goodbye text
 * directly on the shown page.
 */
#include "music/shell/exit.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "kit/kit.h"
#include "music/shell/actions.h"
#include "music/shell/recovery.h"
#include "music/state/dialog_state.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr std::string_view Goodbye = "Thanks for using Velora Music Editor v2 ";
constexpr int Rows = kit::TextRows;
constexpr int Columns = kit::TextColumns;

// Row and column count from 1, so row 2, column 1 is index Columns.
kit::Cell& cellAt(kit::Cell* page, int row, int column) {
    return page[(row - 1) * Columns + (column - 1)];
}

void showFrame() {
    kit::waitRetrace();
    kit::copyTextPage(WorkPage, ShownPage);
}

// The screen parts in the middle: the left half slides right, then the right half left.
void splitScreen() {
    kit::Cell* page = kit::textPage(WorkPage);
    for (int frame = 0; frame < 40; ++frame) {
        for (int row = 1; row <= Rows; ++row) {
            cellAt(page, row, 1).character = 0;
            // Going down from 40 reads each cell before it is overwritten. The zero put in column
            // 1 follows along, so after 40 frames columns 1 to 41 hold no characters.
            for (int column = 40; column >= 1; --column)
                cellAt(page, row, column + 1) = cellAt(page, row, column);
        }
        showFrame();
    }
    for (int frame = 0; frame < 40; ++frame) {
        for (int row = 1; row <= Rows; ++row) {
            // The mirror image runs upward for the same reason, with the zeros coming in from
            // column 80.
            for (int column = 42; column <= 80; ++column)
                cellAt(page, row, column - 1) = cellAt(page, row, column);
            cellAt(page, row, 80).character = 0;
        }
        showFrame();
    }
}

void putText(kit::Cell* page, int row, int column, std::string_view text, uint8_t attribute) {
    for (size_t i = 0; i < text.size(); ++i) {
        const int c = column + int(i);
        // Text may run past either side; the part outside the row is dropped.
        if (c < 1 || c > Columns) continue;
        cellAt(page, row, c) = {uint8_t(text[i]), attribute};
    }
}

constexpr uint8_t attr(int foreground, int background) {
    return uint8_t(foreground | background << 4);
}

void drawBand(kit::Cell* page, int frame) {
    // The sine slows the band as it moves left: q goes from 49 at frame 1 to 2 at frame 40.
    const int q = int(std::nearbyint(51 - 50 * std::sin(0.0349066 * frame)));
    const std::string_view full = "\xDB\xB2\xB1\xB0"; // full, dark, medium, light shade
    const std::string_view rising = " \xB0\xB1\xB2";  // blank, light, medium, dark
    putText(page, 1, q, full, attr(4, 6));
    putText(page, 1, q + 4, rising, attr(14, 6));
    // Each background is the foreground of the next entry, so the shades fade from colour to
    // colour: 14 into 2, 2 into 3, and on to 0.
    const uint8_t colours[] = {attr(14, 2), attr(2, 3), attr(3, 1), attr(1, 5), attr(5, 0)};
    for (int k = 0; k < 5; ++k) putText(page, 1, q + 8 + 4 * k, full, colours[k]);
    // The band moves at most two columns a frame, so these four blanks cover what the last frame
    // left on its right.
    putText(page, 1, q + 28, "    ", attr(5, 0));
}

void goodbyeAnimation() {
    kit::showTextPage(ShownPage);
    kit::Cell* page = kit::textPage(ShownPage);
    std::fill_n(page, Rows * Columns, kit::Cell{' ', attr(7, 0)});
    for (int frame = 1; frame <= int(Goodbye.size()); ++frame) {
        putText(page, 2, 1, Goodbye.substr(0, frame), attr(10, 0));
        // Three shaded cells run ahead of the text, and the next letter replaces the first of
        // them.
        putText(page, 2, 1 + frame, "\xB1\xB2\xDB", attr(10, 0));
        drawBand(page, frame);
        kit::waitRetrace();
    }
    // The last shaded cells stand in columns 41 to 43, with no letter to replace them.
    putText(page, 2, 1 + int(Goodbye.size()), "   ", attr(7, 0));
    kit::waitRetrace();
}

void returnToStartDirectory(const Editor& editor) {
    if (!editor.shell.startupDirectory.empty()) kit::changeDirectory(editor.shell.startupDirectory);
}

[[noreturn]] void endWith(Editor& editor, const std::string& text, int exitCode) {
    returnToStartDirectory(editor);
    kit::endProcess(text, exitCode);
}

} // namespace

std::string fatalText(const std::string& message) {
    std::string text = message.empty() ? std::string(kit::errorText()) : message;
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

void normalExit(Editor& editor) {
    leaveRecovery(); // leaving is answered: what was not saved was not wanted
    // splitScreen moves the cells of the work page, so that page must first hold what is shown
    // now.
    kit::copyTextPage(ShownPage, WorkPage);
    // The animation plays in the window, so the kit closes after it rather than before.
    splitScreen();
    goodbyeAnimation();
    returnToStartDirectory(editor);
    kit::endProcess(Goodbye, 0);
}

void fatalError(Editor& editor, const std::string& message) {
    // The text is built before endWith changes the directory, so an empty message takes the kit's
    // text from before that call.
    endWith(editor, fatalText(message), 1);
}

void endPlayerMode(Editor& editor) {
    // An Ok status is not enough: an open InvalidFileMessage also counts as a failure and gives
    // exit code 1.
    const bool played =
        kit::lastStatus() == kit::Status::Ok && editor.shell.dialogState != InvalidFileMessage;
    endWith(editor, fatalText(""), played ? 0 : 1);
}

} // namespace music

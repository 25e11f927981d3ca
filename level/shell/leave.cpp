#include "level/shell/leave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/data/level_music.h"
#include "level/shell/recovery.h"

namespace level {

namespace {

constexpr int Rows = kit::TextRows;
constexpr int Columns = kit::TextColumns;
constexpr uint8_t GoodbyeAttribute = 10; // light green on black
constexpr uint8_t BlankAttribute = 7;
constexpr int SpiralLastAngle = 1350;
constexpr int SpiralAngleStep = 24;
constexpr int ScrollLines = 22;

void shrinkScreen(const LevelData& data) {
    std::vector<uint8_t> screen(static_cast<size_t>(kit::blockSize(320, 200)));
    kit::getBlock(kit::Screen, 0, 0, 319, 199, screen.data());
    kit::setSolid();
    for (int b = 8; b <= 71; ++b) {
        const int w = 1280 / b;
        const int h = 800 / b;
        // The frame is cleared each pass so that the picture shrinks rather than leaving
        // its larger copies behind.
        kit::clearLayer(FrameLayer);
        kit::scaledPut(FrameLayer, 160 - w, 100 - h, screen.data(), 2 * w, 2 * h);
        const Palette faded = fadedPalette(data.workPalette, b - 8);
        kit::setPalette(faded.data(), 0, PaletteColours);
        kit::copyLayer(FrameLayer, kit::Screen);
        kit::waitRetrace();
    }
    kit::setTransparent();
}

kit::Cell* shownPage() {
    return kit::textPage(kit::shownTextPage());
}

void clearText() {
    std::fill_n(shownPage(), Rows * Columns, kit::Cell{' ', BlankAttribute});
}

void putCharacter(int row, int column, char character) {
    if (row < 1 || row > Rows || column < 1 || column > Columns) return;
    shownPage()[(row - 1) * Columns + (column - 1)] = {static_cast<uint8_t>(character),
                                                       GoodbyeAttribute};
}

void spiralIn() {
    for (int c = 0; c <= SpiralLastAngle; c += SpiralAngleStep) {
        clearText();
        for (int d = 1; d <= static_cast<int>(GoodbyeText.size()); ++d) {
            const TextCell cell = spiralCell(d, c);
            putCharacter(cell.row, cell.column, GoodbyeText[static_cast<size_t>(d - 1)]);
        }
        kit::waitRetrace();
    }
}

// The text as a line at row 14, then 22 one-space lines, one retrace apart, as the terminal
// prints them: once the cursor passes the last row the screen scrolls up.
void printAndScroll() {
    clearText();
    for (int i = 0; i < static_cast<int>(GoodbyeText.size()); ++i)
        putCharacter(14, 1 + i, GoodbyeText[static_cast<size_t>(i)]);
    int cursorRow = 15;
    for (int line = 0; line < ScrollLines; ++line) {
        if (cursorRow > Rows) {
            kit::Cell* page = shownPage();
            std::copy(page + Columns, page + Rows * Columns, page);
            std::fill_n(page + (Rows - 1) * Columns, Columns, kit::Cell{' ', BlankAttribute});
            cursorRow = Rows;
        }
        putCharacter(cursorRow, 1, ' ');
        ++cursorRow;
        kit::waitRetrace();
    }
}

// Sine and cosine are exact halves at some of the angles; computed in floating point they
// miss by a little, which would decide the ties that rounding halves to even must decide.
double exactWhereHalf(double value) {
    const double halves = std::nearbyint(2 * value) / 2;
    return std::abs(value - halves) < 1e-12 ? halves : value;
}

} // namespace

TextCell spiralCell(int d, int c) {
    const double radians = c * std::numbers::pi / 180.0;
    const double radius = 24 - d;
    const double sine = exactWhereHalf(std::sin(radians));
    const double cosine = exactWhereHalf(std::cos(radians));
    const int r = static_cast<int>(std::nearbyint(radius * sine / 2.2));
    const int k = static_cast<int>(std::nearbyint(radius * cosine + 30 - c / 64));
    return {12 + r, 16 + k};
}

void leaveEditor(Editor& editor, const std::string& warning) {
    leaveRecovery(); // leaving is answered: what was not saved was not wanted
    stopMusic(editor.data.music);
    shrinkScreen(editor.data);
    // The goodbye plays on the text screen of the window, so the kit closes after it.
    kit::setVideoMode(kit::VideoMode::Text);
    kit::showTextPage(0);
    spiralIn();
    printAndScroll();
    std::string farewell(GoodbyeText);
    if (!warning.empty()) farewell += "\n" + warning;
    kit::endProcess(farewell, 0);
}

} // namespace level

/*
 * Plays the title sequence: each pass picks a palette for the fade, waves the title strip, blends
 * four glow balls over the page and shows the frame. The untouched page stays in TitleLayer and is
 * copied back to FrameLayer after each pass, since drawing spoils the frame. The angle tables must
 * be filled and the blend map created beforehand. The sequence overwrites both the base and the
 * working palette.
 */
#include "level/shell/title_screen.h"

#include <vector>

#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/data/level_files.h"

namespace level {

namespace {

constexpr int TitleLayer = InterfacePageLayer; // the title page borrows page A's layer
constexpr int GlowMap = 1;
constexpr int StripLeft = 179;
constexpr int StripTop = 72;
constexpr int StripBottom = 87;
constexpr int StripColumns = 11;
constexpr int StripColumnWidth = 12;

// Palette and picture are both set before the wait, so each fade step appears together with its
// own frame.
void showTitleFrame(const Palette& shown) {
    kit::setPalette(shown.data(), 0, PaletteColours);
    kit::copyLayer(FrameLayer, kit::Screen);
    kit::waitRetrace();
}

// Concentric circles from a bright centre (colour 135) to a dim edge (128), on the screen
// while the palette is black, taken as a 32 x 32 block.
std::vector<uint8_t> makeGlowBall() {
    // Three centres, one pixel apart, thicken each ring. With radius 15 they reach from 15 - 15 =
    // 0 to 16 + 15 = 31, just filling the 32 x 32 block.
    for (int r = 0; r <= 15; ++r) {
        const int colour = 135 - r / 2;
        kit::ellipse(kit::Screen, 16, 15, r, r, colour);
        kit::ellipse(kit::Screen, 15, 16, r, r, colour);
        kit::ellipse(kit::Screen, 16, 16, r, r, colour);
    }
    std::vector<uint8_t> ball(static_cast<size_t>(kit::blockSize(32, 32)));
    kit::getBlock(kit::Screen, 0, 0, 31, 31, ball.data());
    return ball;
}

// Foreground 128 + i over background b gives the low byte of (i + 5) b / 4: the balls
// brighten what lies behind them, the centre most.
void makeGlowBlendMap() {
    // Over background 40, the edge (i = 0) gives 5 * 40 / 4 = 50 and the centre (i = 7) gives 12 *
    // 40 / 4 = 120.
    for (int i = 0; i < 8; ++i) {
        for (int b = 0; b < 256; ++b)
            kit::setBlendEntry(GlowMap, 128 + i, b, (((i + 5) * b) / 4) & 0xFF);
    }
}

void drawWavingStrip(const LevelData& data, int phase) {
    std::vector<uint8_t> column(
        static_cast<size_t>(kit::blockSize(StripColumnWidth, StripBottom - StripTop + 1)));
    for (int f = 0; f < StripColumns; ++f) {
        // Table values reach 1024 either way, so g runs from -5 to 5. Neighbouring columns are 60
        // degrees apart, which makes six columns one full wave.
        const int g = data.sinTable[static_cast<size_t>((60 * f + phase) % 360)] / 192;
        const int left = StripLeft + StripColumnWidth * f;
        kit::getBlock(FrameLayer, left, StripTop, left + StripColumnWidth - 1, StripBottom,
                      column.data());
        // The top moves up by g while the height grows by 2 * g, so each column stretches about a
        // fixed middle: g = 5 covers 40 rows from -1, g = -5 covers 20 rows from 9.
        kit::scaledPut(FrameLayer, 94 + StripColumnWidth * f, 4 - g, column.data(),
                       StripColumnWidth, 2 * g + 30);
    }
    // Blanks the strip at its source place once all columns have been read from it.
    kit::filledBox(FrameLayer, StripLeft, StripTop, 319, StripBottom, 0);
}

bool keyOrButton() {
    // The key is read before the buttons are tested, so it is taken even while a button is down.
    const bool key = !kit::readKey().empty();
    return key || kit::mouseLeft() || kit::mouseRight();
}

} // namespace

GlowBallPositions glowBallPositions(const LevelData& data, int angle) {
    // Multiplying before dividing keeps the fraction; the orbit is 160 pixels wide and 40 high
    // each way, and the second pair of balls runs at half that size.
    const int l = data.cosTable[static_cast<size_t>(angle)] * 160 / 1024;
    const int o = data.sinTable[static_cast<size_t>(angle)] * 40 / 1024;
    return {{145 + l, 145 - l, 145 + l / 2, 145 - l / 2}, {85 + o, 85 - o, 85 + o / 2, 85 - o / 2}};
}

bool runTitleScreen(Editor& editor) {
    LevelData& data = editor.data;
    // Must precede makeGlowBall, which draws on the visible screen.
    blackOut(data.workPalette);
    kit::setPalette(data.workPalette.data(), 0, PaletteColours);
    if (!loadPicture(TitleLayer, TitlePageFile)) return false;
    for (int i = 0; i <= 254; ++i) setTitleRampColour(data.basePalette, i);
    setColour(data.basePalette, 255, 63, 63, 63);
    const std::vector<uint8_t> ball = makeGlowBall();
    makeGlowBlendMap();

    kit::copyLayer(TitleLayer, FrameLayer);
    for (int i = 0; i < TitlePasses; ++i) {
        // Jumping to pass 400 starts the fade-out at full brightness in this same pass, and the
        // range test then stops further key checks.
        if (i >= TitleSkippableFrom && i < TitleFadeOutStart && keyOrButton())
            i = TitleFadeOutStart;
        if (i < TitleFadeInPasses) {
            // The fade amount falls from 63 at pass 0 to 0 at pass 63; passes 64..399 keep that
            // last palette.
            data.workPalette = fadedPalette(data.basePalette, 63 - i);
        } else if (i >= TitleFadeOutStart) {
            data.workPalette = fadedPalette(data.basePalette, i - TitleFadeOutStart);
        }
        // 8 degrees a pass repeats the wave every 45 passes; the balls, at 2 degrees, need 180 for
        // an orbit.
        drawWavingStrip(data, (8 * i) % 360);
        const GlowBallPositions balls = glowBallPositions(data, (2 * i) % 360);
        for (int k = 0; k < 4; ++k)
            kit::blendedPut(FrameLayer, balls.x[k], balls.y[k], ball.data(), GlowMap);
        showTitleFrame(data.workPalette);
        // Brings back the strip and the pixels under the balls for the next pass, which reads the
        // strip from the frame.
        kit::copyLayer(TitleLayer, FrameLayer);
    }
    return true;
}

} // namespace level

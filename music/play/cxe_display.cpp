/*
 * Draws one frame of the player's monitor from the interpreter's state onto the work page; showing
 * the page is left to the caller. Drawing also changes the machine, because the meter counters are
 * worn down here. The speed at which the bars shrink therefore depends on how often a frame is
 * drawn.
 */
#include "music/play/cxe_display.h"

#include <algorithm>

#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr uint8_t MeterCharacter = 178; // medium shade
constexpr int MeterTop = 13;

void label(int row, int column, const std::string& text) {
    WriteText(WorkPage, row, column, text, 15, 0);
}
void value(int row, int column, const std::string& text, int colour = 10) {
    WriteText(WorkPage, row, column, text, colour, 0);
}

// Cells count from 1 at the top of the bar: 1 to 4 are light green, 5 and 6 yellow, 7 and up light
// red.
int meterColour(int cell) {
    return cell <= 4 ? 10 : cell <= 6 ? 14 : 12;
}

} // namespace

void drawCxeDisplay(CxeMachine& machine, const std::string& fileName,
                    const std::array<std::string, CxeSamples>& names) {
    // The whole page is redrawn, so a shorter text leaves nothing behind of a longer one from the
    // frame before.
    FillBox(1, 1, kit::TextRows, kit::TextColumns, ' ', 7, 0);
    label(2, 8, "---- Now playing ");
    value(2, 25, fileName);
    label(4, 4, "ByteCode =");
    label(5, 4, "LoopVal =");
    label(6, 4, "Pointer =");
    label(7, 4, "Count down delay =");
    value(4, 14, instructionText(machine.last));
    value(5, 13, std::to_string(machine.loopVal));
    value(6, 13, std::to_string(machine.pointer));
    value(7, 22, std::to_string(machine.countDown));

    label(9, 16, "---- Channels in use: ----");
    label(10, 8, "M");
    for (int voice = 1; voice <= 16; ++voice) {
        const int column = 8 + 2 * voice;
        label(10, column, std::to_string(voice));
        // Screen voices count from 1 and are shifted to the sound voices: with firstVoice 1,
        // screen voice 4 asks for voice 4.
        const bool sounding = machine.sound.voicePlaying(machine.mapping.firstVoice + voice - 1);
        value(11, column, sounding ? "1" : "0");
    }

    label(12, 15, "---- Events triggered: ----");
    for (int column = 0; column < MeterColumns; ++column) {
        // A reference, so that the lowering below reaches the machine.
        int& counter = machine.meter[size_t(column)];
        // Four counts make one cell and the bar grows downwards: 9 fills rows 13 and 14, while 3
        // draws nothing though it still counts down.
        for (int cell = 1; cell <= counter / 4; ++cell)
            value(MeterTop + cell - 1, 8 + 2 * column, std::string(1, char(MeterCharacter)),
                  meterColour(cell));
        // Lowered after drawing, so a freshly set meter is seen once at its full height.
        counter = std::max(0, counter - 1);
    }

    for (int slot = 1; slot <= SampleSlots; ++slot)
        value(3 + slot, 45, " " + std::to_string(slot) + " " + names[size_t(slot - 1)], 9);
    value(23, 16, "Velora CXE Player v1.0", 11);
    value(25, 16, "<Press any key to continue>", 11);
}

} // namespace music

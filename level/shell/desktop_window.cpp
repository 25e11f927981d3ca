#include "level/shell/desktop_window.h"

#include <cmath>

#include "kit/kit.h"
#include "kit/text/cp437.h"
#include "level/data/world.h"

namespace level {

namespace {

// Icon colours.
constexpr uint32_t Clear = 0x00000000;
constexpr uint32_t Rim = 0xFF3A2A1A;
constexpr uint32_t Sky = 0xFF6EC6FF;
constexpr uint32_t Sun = 0xFFFFD84A;
constexpr uint32_t Hill = 0xFF3FA34D;
constexpr uint32_t Brick = 0xFFB5652B;
constexpr uint32_t Mortar = 0xFF5C3214;

std::string placeOf(const LevelData& data) {
    const int world = data.editorState.currentWorld;
    std::string place = isWorld(world) ? std::string(WorldNames[static_cast<size_t>(world)])
                                       : "World " + std::to_string(world);
    place += ", sector " + std::to_string(data.settings.sectorX) + "," +
             std::to_string(data.settings.sectorY);
    return place;
}

} // namespace

std::string windowTitleFor(const LevelData& data) {
    // The level text is in the editor's character set, the title in UTF-8.
    const size_t end = data.text.find_last_not_of(' ');
    // Only trailing spaces are cut. Text that is empty or all spaces gives an empty name, and the
    // title then shows the place without brackets.
    const std::string name =
        end == std::string::npos ? "" : kit::text::cp437ToUtf8(data.text.substr(0, end + 1));
    const std::string place = placeOf(data);
    return kit::documentTitle(ProgramTitle, name.empty() ? place : name + " (" + place + ")",
                              data.unsavedChanges);
}

// The buffer must hold size x size pixels; they are written row by row from the top.
void drawProgramIcon(uint32_t* argb, int size) {
    // Drawn in a unit square so every size gets the same picture.
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // The half takes the middle of the pixel, which keeps the picture symmetrical at small
            // sizes.
            const double x = (px + 0.5) / size;
            const double y = (py + 0.5) / size;
            // A plate with soft corners: |u|^4 + |v|^4 <= 1 around the centre.
            const double u = (x - 0.5) / 0.47;
            const double v = (y - 0.5) / 0.47;
            const double plate = u * u * u * u + v * v * v * v;
            uint32_t colour = Clear;
            // The outer part of the plate, above 0.72, becomes the rim.
            if (plate <= 1) colour = plate > 0.72 ? Rim : Sky;
            // Only sky is painted over, so rim and corners stay as they are. Within the block the
            // later layer wins: hill covers sun, and ground covers both.
            if (colour == Sky) {
                if (std::hypot(x - 0.70, y - 0.30) < 0.11) colour = Sun;
                // The hill's edge is a sine wave around y 0.60, highest at 0.48 near x 0.29.
                if (y > 0.60 - 0.12 * std::sin(x * 5.5)) colour = Hill;
                // Two rows of ground tiles, each row shifted by half a tile.
                if (y > 0.68) {
                    const int row = static_cast<int>((y - 0.68) / 0.12);
                    // Tiles are 0.16 wide, and odd rows shift by 0.08.
                    const double across = (x + (row % 2) * 0.08) / 0.16;
                    // The upright joint takes 0.12 of a tile's width, about 0.019, which nearly
                    // matches the 0.02 of the level joint.
                    const bool joint =
                        across - std::floor(across) < 0.12 || std::fmod(y - 0.68, 0.12) < 0.02;
                    colour = joint ? Mortar : Brick;
                }
            }
            argb[py * size + px] = colour;
        }
    }
}

void showProgramIdentity() {
    kit::showProgramIdentity(ProgramTitle, drawProgramIcon);
}

void updateWindowTitle(const LevelData& data) {
    kit::setWindowTitle(windowTitleFor(data));
}

} // namespace level

/*
 * Keeps the window in step with the editor: its title, its icon and its close button.
 * windowTitleFor makes the one title text that both the start-up call and the per-pass update hand
 * to the kit. drawProgramIcon works out each pixel on its own and is passed to the kit as a
 * function, not as finished pixels.
 */
#include "music/shell/desktop_window.h"

#include <algorithm>
#include <cmath>

#include "kit/kit.h"
#include "music/shell/actions.h"
#include "music/state/dialog_state.h"
#include "music/state/editor.h"

namespace music {

namespace {

// Icon colours.
constexpr uint32_t Clear = 0x00000000;
constexpr uint32_t Tile = 0xFF1C3F94;
constexpr uint32_t TileEdge = 0xFF0E2566;
constexpr uint32_t Note = 0xFFFFFFFF;
constexpr uint32_t Staff = 0xFF7FA7FF;

std::string fileNameOf(const std::string& path) {
    // Either kind of slash ends the folder part; a name without one is returned whole.
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string windowTitleFor(const Editor& editor) {
    return kit::documentTitle(ProgramTitle, fileNameOf(editor.store.projectName),
                              editor.store.modified);
}

void drawProgramIcon(uint32_t* argb, int size) {
    // Drawn in a unit square so every size gets the same picture.
    auto inside = [](double x, double y, double left, double top, double right, double bottom) {
        return x >= left && x < right && y >= top && y < bottom;
    };
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // Samples the pixel's centre: at size 16 the first one lies at 0.5 / 16 = 0.03125.
            const double x = (px + 0.5) / size;
            const double y = (py + 0.5) / size;
            uint32_t colour = Clear;
            // A tile with rounded corners.
            const double cx = std::clamp(x, 0.16, 0.84);
            const double cy = std::clamp(y, 0.16, 0.84);
            // Distance to the nearest point of the inner square 0.16 to 0.84. Below 0.09 is tile
            // and from there to 0.12 edge, so the straight sides lie at 0.04 and 0.96.
            const double corner = std::hypot(x - cx, y - cy);
            if (corner < 0.12)
                colour = corner < 0.09 && inside(x, y, 0.03, 0.03, 0.97, 0.97) ? Tile : TileEdge;
            // Staff and note are drawn on the tile colour only, which keeps the edge whole; later
            // shapes paint over earlier ones.
            if (colour == Tile) {
                for (int line = 0; line < 5; ++line) {
                    const double staffY = 0.30 + line * 0.10;
                    if (std::abs(y - staffY) < 0.012 && inside(x, y, 0.12, 0, 0.88, 1))
                        colour = Staff;
                }
                // An eighth note: a tilted oval head, a stem and a flag.
                const double hx = (x - 0.40) * std::cos(0.4) + (y - 0.70) * std::sin(0.4);
                const double hy = -(x - 0.40) * std::sin(0.4) + (y - 0.70) * std::cos(0.4);
                // hx and hy are the offsets from the head's centre turned by 0.4 radians, which
                // tilts this ellipse with half-axes 0.12 and 0.08.
                if (hx * hx / (0.12 * 0.12) + hy * hy / (0.08 * 0.08) <= 1) colour = Note;
                if (inside(x, y, 0.49, 0.18, 0.54, 0.70)) colour = Note;
                // The flag's upper edge falls from 0.18 at the stem to 0.342 at x = 0.72.
                const double flag = 0.18 + (x - 0.54) * 0.9;
                if (inside(x, y, 0.54, 0.18, 0.72, 0.42) && y >= flag && y < flag + 0.09)
                    colour = Note;
            }
            argb[py * size + px] = colour;
        }
    }
}

void showProgramIdentity(const Editor& editor) {
    kit::showProgramIdentity(windowTitleFor(editor), drawProgramIcon);
}

void updateWindowTitle(const Editor& editor) {
    kit::setWindowTitle(windowTitleFor(editor));
}

void closeFromWindow(Editor& editor) {
    if (editor.shell.dialogState != MainScreenState) return;
    // The menu goes back to its initial state before the exit starts.
    editor.menu = MenuState{};
    startExit(editor);
}

} // namespace music

// velora-icon PROGRAM SIZE OUT.PNG: writes a program's icon, drawn by the same code as its
// window icon, for the desktop menus. Run by the build; not installed.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/png/png_file.h"
#include "level/shell/desktop_window.h"
#include "music/shell/desktop_window.h"

namespace {

struct ProgramIcon {
    const char* program;
    void (*draw)(uint32_t* argb, int size);
};

// One row per program with a window.
constexpr ProgramIcon Icons[] = {
    {"traxedit", music::drawProgramIcon},
    {"zoneedit", level::drawProgramIcon},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: velora-icon PROGRAM SIZE OUT.PNG\n", stderr);
        return 2;
    }
    const std::string program = argv[1];
    const int size = std::atoi(argv[2]);
    const ProgramIcon* icon = nullptr;
    for (const ProgramIcon& candidate : Icons)
        if (program == candidate.program) icon = &candidate;
    if (icon == nullptr || size < 16 || size > 1024) {
        std::fprintf(stderr, "velora-icon: no icon for \"%s\" at size %s\n", argv[1], argv[2]);
        return 2;
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
    icon->draw(pixels.data(), size);
    const std::string problem =
        kit::png::writePng(argv[3], pixels, size, size, kit::png::PixelLayout::Argb);
    if (!problem.empty()) {
        std::fprintf(stderr, "velora-icon: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}

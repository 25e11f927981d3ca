// velora-mkdata DIR: writes the starter game directory of the Velora authoring tools.
#include <cstdio>
#include <string>

#include "tools/mkdata/starter_data.h"
#include "velora_version.h"

namespace {

// Also printed to stderr, with exit code 2, when the words fit none of the forms.
constexpr char Usage[] =
    "usage: velora-mkdata DIR\n"
    "       velora-mkdata --review DIR OUTPUT\n"
    "       velora-mkdata --help | --version\n"
    "\n"
    "Writes a complete, original starter game directory into DIR (created if needed):\n"
    "SOUND.INI, BLANK, SMALL.FNT, ZONEEDIT.INI, SAVEDATA.SAV, MAINPAGE\\A..D.PAG and L2.PAG,\n"
    "MAPS\\A0..E4.MAP, BITS\\00..03.BIT, TILES\\00..02.TIL and MUSIC\\ with three demo songs\n"
    "(DEMO1..3.CAS, their CXE files, 1..3.CXE for the levels) and their WAV samples.\n"
    "The same command always writes the same bytes; existing files are overwritten.\n"
    "\n"
    "--review DIR OUTPUT  writes a PNG of every picture of DIR into OUTPUT, in the colours\n"
    "                     the level editor shows it with.\n"
    "--help               this text.\n"
    "--version            the name and version.\n";

} // namespace

int main(int argc, char** argv) {
    // An absent first word becomes an empty string, which matches no option and is kept from being
    // taken as DIR by the empty() test below.
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (first == "--version") {
        std::printf("velora-mkdata %s\n", velora::Version);
        return 0;
    }
    std::string error;
    // --review without exactly two folders falls through to the usage text: the next branch
    // refuses a first word starting with a dash, so a mistyped option cannot become a folder name.
    if (first == "--review" && argc == 4) {
        error = mkdata::writeReviewPngs(argv[2], argv[3]);
    } else if (argc == 2 && !first.empty() && first[0] != '-') {
        error = mkdata::writeStarterData(first);
    } else {
        std::fputs(Usage, stderr);
        return 2;
    }
    // Both writers report through the same string, where empty means done.
    if (!error.empty()) {
        std::fprintf(stderr, "velora-mkdata: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

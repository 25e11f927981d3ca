// The command line of zone2png: GAMEDIR WORLD LEVEL OUT.PNG [--tick N] [--layers LIST], or
// --list GAMEDIR.
#pragma once

#include <string>
#include <vector>

#include "level/preview/sector_view.h"

namespace zone2png {

struct Arguments {
    std::string gameDirectory;
    int world = 0;   // 0..4, given as "A".."E" (either case) or "0".."4"
    int sectorX = 0; // any sector the level covers, "X,Y", each 0..15
    int sectorY = 0;
    std::string output;
    long tick = 0; // passes since the level was opened
    level::SectorParts parts;
    bool list = false; // --list: the levels of GAMEDIR instead of a picture
    bool help = false;
    bool version = false;
};

constexpr long LongestTick = 70L * 60 * 60 * 24; // a day of passes

// Returns false with `error` set when the arguments are wrong.
bool parseArguments(const std::vector<std::string>& words, Arguments& arguments,
                    std::string& error);

} // namespace zone2png

// The levels of a game folder, world by world, for zone2png --list.
#pragma once

#include <string>
#include <vector>

namespace zone2png {

struct LevelEntry {
    int world = 0;
    int firstX = 0; // the level's top-left sector
    int firstY = 0;
    int across = 0; // sectors
    int down = 0;
    std::string text; // the level's text, code page 437
};

// Reads the five world maps of `gameDirectory` (it writes nothing there) and lists each
// level once, at its top-left sector, in world order and then reading order. Returns "" when
// done, else what failed.
std::string listLevels(const std::string& gameDirectory, std::vector<LevelEntry>& levels);

// The lines zone2png --list prints: a heading, then one line per level
// ("A  Ashgrove City   2,4    2 x 2  Mira's first run"), the text in UTF-8.
std::string levelListText(const std::vector<LevelEntry>& levels);

} // namespace zone2png

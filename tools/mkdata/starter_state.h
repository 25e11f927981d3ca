// The data words of the starter directory: the editor state of ZONEEDIT.INI, the demo records
// and the world overviews of the save-data page.
#pragma once

#include <array>

#include "level/data/level_data.h"

namespace mkdata {

// Opens in mode 0 on world 0's first demo level, every panel and the grid shown, the picture
// editor zoomed in on both pictures.
level::EditorState starterEditorState();

// Four demo records; demos 0 and 2 start in the two demo levels of world 0.
level::DemoVariables starterDemoVariables();

// Overview pictures of worlds 0..3 (SmallIcons numbers), with the levels marked.
std::array<level::WorldOverview, level::OverviewWorlds> starterOverviews();
// Writes them into the save-data page (kit layer 5).
void writeOverviews(const std::array<level::WorldOverview, level::OverviewWorlds>& overviews);

} // namespace mkdata

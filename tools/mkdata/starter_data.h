// velora-mkdata: writes the complete starter game directory, and PNGs of its pictures for
// review.
#pragma once

#include <string>

namespace mkdata {

// Writes every file of the starter directory into `directory` (created if needed). The same
// call always writes the same bytes. Returns "" when done, else what failed. Opens and closes
// the kit; the current directory is the same afterwards.
std::string writeStarterData(const std::string& directory);

// Writes a PNG of each interface page, the title page, the save-data page, every background and
// tile set and the five world-0 map planes of `directory` into `output`, each shown with the
// colours the level editor would give it. Returns "" when done, else what failed.
std::string writeReviewPngs(const std::string& directory, const std::string& output);

} // namespace mkdata

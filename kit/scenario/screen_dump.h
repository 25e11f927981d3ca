// Screen dumps of scenario scripts.
#pragma once

#include "kit/kit.h"

#include <string>

namespace kit::scenario {

// 25 lines of 80 characters, UTF-8, each ending with "\n" (a blank cell is a space).
std::string textDump(const Cell* cells);
// 25 lines of 80 attributes as two upper-case hex digits each ("1F"), each ending with "\n".
std::string attributeDump(const Cell* cells);

// The shown screen: in text mode `path` (characters) and `path`.attr (attributes); in
// graphics mode a 320x200 PNG. Returns "" when written, else what went wrong.
std::string dumpScreen(const std::string& path);
// The shown screen as the window shows it, as a PNG: 720x400 in text mode, 320x200 in graphics.
std::string screenshot(const std::string& path);

} // namespace kit::scenario

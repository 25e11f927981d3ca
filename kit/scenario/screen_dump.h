// Screen dumps of scenario scripts.
#pragma once

#include "kit/kit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kit::scenario {

// 25 lines of 80 characters, UTF-8, each ending with "\n" (a blank cell is a space).
std::string textDump(const Cell* cells);
// 25 lines of 80 attributes as two upper-case hex digits each ("1F"), each ending with "\n".
std::string attributeDump(const Cell* cells);

// The shown screen: in text mode `path` (characters) and `path`.attr (attributes); in
// graphics mode a 320x200 PNG. Returns "" when written, else what went wrong.
std::string dumpScreen(const std::string& path);
// 0x00RRGGBB pixels, row by row, as a PNG file. Returns "" when written, else what went wrong.
std::string writePng(const std::string& path, std::vector<uint32_t>& pixels, int width, int height);
// The shown screen as the window shows it, as a PNG: 720x400 in text mode, 320x200 in graphics.
std::string screenshot(const std::string& path);

} // namespace kit::scenario

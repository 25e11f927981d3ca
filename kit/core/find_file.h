// DOS wildcard matching used by the directory search (kit/core only).
#pragma once

#include <string_view>

namespace kit::dos {

// Case-insensitive: '*' matches any run of characters (dots too), '?' exactly one. As on DOS,
// a mask ending in ".*" also matches names without a dot ("*.*" matches "README") and one
// ending in "." matches only names without a dot ("*." matches "README", not "A.TXT").
bool matchesMask(std::string_view mask, std::string_view name);

} // namespace kit::dos

// Messages carry names made of bytes from files (a picture's two digits, a music character):
// a NUL or any other byte that is not a printable character shows as '?'.
#pragma once

#include <string>
#include <string_view>

namespace level {

// `text` with every byte outside 32..126 replaced by '?'.
std::string printableText(std::string_view text);

} // namespace level

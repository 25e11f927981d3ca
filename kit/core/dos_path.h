// DOS name helpers shared by the path and search code (kit/core only).
#pragma once

#include <string_view>

namespace kit::dos {

inline bool separator(char c) {
    return c == '\\' || c == '/';
}
bool sameName(std::string_view a, std::string_view b); // ASCII case-insensitive

} // namespace kit::dos

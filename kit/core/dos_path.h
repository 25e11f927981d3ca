// DOS name helpers shared by the path and search code (kit/core only).
#pragma once

#include <cctype>
#include <string_view>

namespace kit::dos {

inline bool separator(char c) {
    return c == '\\' || c == '/';
}
inline char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
bool sameName(std::string_view a, std::string_view b); // ASCII case-insensitive

} // namespace kit::dos

/*
 * Swaps bytes one for one in a copy, so the result keeps the input's length and an empty text
 * stays empty.
 */
#include "level/data/printable_text.h"

#include <algorithm>

namespace level {

std::string printableText(std::string_view text) {
    std::string shown(text);
    std::replace_if(
        shown.begin(), shown.end(),
        [](char c) {
            return static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126;
        },
        '?');
    return shown;
}

} // namespace level

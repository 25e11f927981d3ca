// Test helpers: an editor on the heap and reading back the cells of a text page.
#pragma once

#include <memory>
#include <string>

#include "kit/kit.h"
#include "music/state/editor.h"

namespace music::testing {

inline std::unique_ptr<Editor> makeEditor() {
    // Pages are static: clear them so each test starts on a blank screen.
    for (int page = 0; page < kit::TextPages; ++page)
        std::fill_n(kit::textPage(page), kit::TextColumns * kit::TextRows, kit::Cell{' ', 0x07});
    return std::make_unique<Editor>();
}

inline const kit::Cell& cell(int page, int row, int column) {
    return kit::textPage(page)[(row - 1) * kit::TextColumns + (column - 1)];
}

// The characters of `length` cells from (row, column).
inline std::string textAt(int page, int row, int column, int length) {
    std::string text;
    for (int at = 0; at < length; ++at) text += char(cell(page, row, column + at).character);
    return text;
}

inline int attributeAt(int page, int row, int column) {
    return cell(page, row, column).attribute;
}

} // namespace music::testing

// Test support for both editors' key cards: a keys doc holds the cards as the editor shows
// them, so that changing one means changing both.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kit/core/key_card_rows.h"

namespace kit::testing {

inline ::testing::AssertionResult docHoldsKeyCards(const std::string& docPath,
                                                   const std::string& cardsMarkdown) {
    std::ifstream file(docPath);
    if (!file) return ::testing::AssertionFailure() << docPath << " cannot be read";
    std::stringstream text;
    text << file.rdbuf();
    bool found = false;
    const std::string section = keyCardDocSection(text.str(), found);
    if (!found) return ::testing::AssertionFailure() << "no key-card markers in " << docPath;
    if (section != "\n" + cardsMarkdown)
        return ::testing::AssertionFailure()
               << "the key cards of " << docPath << " differ from the editor's; the editor's are:\n"
               << cardsMarkdown;
    return ::testing::AssertionSuccess();
}

} // namespace kit::testing

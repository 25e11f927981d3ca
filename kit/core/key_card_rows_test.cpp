/*
 * Checks the exact text of the table and of the section cut from a doc held in the test itself.
 */
#include "kit/core/key_card_rows.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(KeyCardRows, TablesEscapeWhatWouldEndACellOrACodeSpan) {
    const KeyCardRow rows[] = {{"` Q", "a|b"}, {"F1", "this card"}};
    EXPECT_EQ(keyCardMarkdownTable(rows),
              "| keys | action |\n|---|---|\n| \\` Q | a\\|b |\n| F1 | this card |\n\n");
}

TEST(KeyCardRows, TheDocSectionLiesBetweenItsMarkers) {
    bool found = false;
    EXPECT_EQ(
        keyCardDocSection("x\n<!-- key cards: begin -->\nA\nB\n<!-- key cards: end -->\n", found),
        "A\nB\n");
    EXPECT_TRUE(found);
    // The first doc lacks the end marker, the second the begin marker; the third has both in the
    // wrong order, which counts as not found too.
    for (const char* doc : {"<!-- key cards: begin -->\nA\n", "A\n<!-- key cards: end -->",
                            "<!-- key cards: end -->\n<!-- key cards: begin -->\n"}) {
        EXPECT_EQ(keyCardDocSection(doc, found), "") << doc;
        EXPECT_FALSE(found) << doc;
    }
}

} // namespace
} // namespace kit

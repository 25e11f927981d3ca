/*
 * Holds each mode's key card, its own rows plus the shared ones, to the header's size limits, and
 * the generated markdown to the keys doc.
 */
#include "level/shell/key_card_table.h"

#include <gtest/gtest.h>

#include "kit/core/key_card_test_support.h"

namespace level {
namespace {

TEST(KeyCards, EveryModesCardFitsTheScreen) {
    const auto every = everyModeKeyCardRows();
    for (int index = 0; index < ModeCount; ++index) {
        const auto own = modeKeyCardRows(modeAt(index));
        // A mode without rows would still meet the upper limits below.
        EXPECT_FALSE(own.empty()) << "mode " << index;
        // Both sets share one card: 5 shared rows would leave a mode 10 of the 15.
        EXPECT_LE(own.size() + every.size(), size_t(KeyCardMostRows)) << "mode " << index;
        for (const auto rows : {own, every}) {
            for (const KeyCardRow& row : rows) {
                EXPECT_LE(row.keys.size(), size_t(KeyCardKeysWidth)) << row.keys;
                EXPECT_LE(row.action.size(), size_t(KeyCardActionWidth)) << row.action;
            }
        }
    }
}

// The keys doc holds the cards as the editor shows them: change one, change both.
TEST(KeyCards, TheKeysDocHoldsTheSameCards) {
    // The macro must be a string literal to join with the path.
    EXPECT_TRUE(kit::testing::docHoldsKeyCards(VELORA_SOURCE_DIR "/docs/level-editor-keys.md",
                                               keyCardsMarkdown()));
}

} // namespace
} // namespace level

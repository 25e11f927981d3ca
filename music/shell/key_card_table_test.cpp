/*
 * Checks what the compiler cannot see in the key-card tables: that the texts fit the box drawn on
 * screen, that dialog states lead to the right kind of card, and that the keys doc agrees with the
 * tables. The cards are reached through keyCard and keyCardOfState, as the editor does.
 */
#include "music/shell/key_card_table.h"

#include <gtest/gtest.h>

#include "kit/core/key_card_test_support.h"

#include "music/state/dialog_state.h"

namespace music {
namespace {

// EXPECT checks let the loop go on after a failure, so one run lists every text that is too long,
// with its card's title.
TEST(KeyCards, EveryRowFitsItsCard) {
    for (int id = 0; id < KeyCardCount; ++id) {
        const KeyCard& card = keyCard(id);
        EXPECT_FALSE(card.rows.empty()) << card.title;
        EXPECT_LE(card.rows.size(), size_t(KeyCardMostRows)) << card.title;
        // "Keys: " and the title between the frame's tees.
        EXPECT_LE(card.title.size() + 6, 60u) << card.title;
        for (const KeyCardRow& row : card.rows) {
            EXPECT_LE(row.keys.size(), size_t(KeyCardKeysWidth)) << card.title << ": " << row.keys;
            EXPECT_LE(row.action.size(), size_t(KeyCardActionWidth))
                << card.title << ": " << row.action;
        }
    }
}

TEST(KeyCards, EachStateHasItsOwnKindOfCard) {
    EXPECT_EQ(keyCardOfState(MainScreenState), MainScreenCard);
    EXPECT_EQ(keyCardOfState(SaveQuestion), QuestionCard);
    EXPECT_EQ(keyCardOfState(LoadWavDialog), FileDialogCard);
    EXPECT_EQ(keyCardOfState(RecordingInProgressState), RecordCard);
    EXPECT_EQ(keyCardOfState(InsertMeasureBreakDialog), InsertCard);
    EXPECT_EQ(keyCardOfState(TempoTapDialog), TempoTapCard);
    // The first number past the last state must fall back to the main screen's card.
    EXPECT_EQ(keyCardOfState(DialogStateCount), MainScreenCard);
}

// The keys doc holds the cards as the editor shows them: change one, change both.
TEST(KeyCards, TheKeysDocHoldsTheSameCards) {
    EXPECT_TRUE(kit::testing::docHoldsKeyCards(VELORA_SOURCE_DIR "/docs/music-editor-keys.md",
                                               keyCardsMarkdown()));
}

} // namespace
} // namespace music

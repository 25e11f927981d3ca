#include "music/shell/key_card_table.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "music/state/dialog_state.h"

namespace music {
namespace {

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
    EXPECT_EQ(keyCardOfState(DialogStateCount), MainScreenCard);
}

// The keys doc holds the cards as the editor shows them: change one, change both.
TEST(KeyCards, TheKeysDocHoldsTheSameCards) {
    std::ifstream file(VELORA_SOURCE_DIR "/docs/music-editor-keys.md");
    ASSERT_TRUE(file) << "docs/music-editor-keys.md cannot be read";
    std::stringstream text;
    text << file.rdbuf();
    bool found = false;
    const std::string section = kit::keyCardDocSection(text.str(), found);
    ASSERT_TRUE(found) << "no key-card markers in the doc";
    EXPECT_EQ(section, "\n" + keyCardsMarkdown())
        << "the doc's key cards differ from the editor's; the editor's are:\n"
        << keyCardsMarkdown();
}

} // namespace
} // namespace music

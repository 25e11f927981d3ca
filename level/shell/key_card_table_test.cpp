#include "level/shell/key_card_table.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace level {
namespace {

TEST(KeyCards, EveryModesCardFitsTheScreen) {
    const auto every = everyModeKeyCardRows();
    for (int index = 0; index < ModeCount; ++index) {
        const auto own = modeKeyCardRows(modeAt(index));
        EXPECT_FALSE(own.empty()) << "mode " << index;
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
    std::ifstream file(VELORA_SOURCE_DIR "/docs/level-editor-keys.md");
    ASSERT_TRUE(file) << "docs/level-editor-keys.md cannot be read";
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
} // namespace level

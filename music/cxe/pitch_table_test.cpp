/*
 * Checks the rates of known notes, that they rise from note to note, and how noteRate folds
 * numbers outside the table.
 */
#include "music/cxe/pitch_table.h"

#include <gtest/gtest.h>

#include "music/cxe/note_rate.h"

namespace music {
namespace {

TEST(PitchTable, FollowsTheFloatRule) {
    const PitchTableType table = buildPitchTable();
    EXPECT_EQ(table[0], 5513);
    EXPECT_EQ(table[12], 11025);
    EXPECT_EQ(table[24], 22050);
    EXPECT_EQ(table[30], 31183);
    for (size_t note = 1; note < table.size(); ++note) EXPECT_LT(table[note - 1], table[note]);
}

TEST(NoteRate, TakesNotesModulo32AndPlaysNote31AsNote30) {
    const PitchTableType table = buildPitchTable();
    EXPECT_EQ(noteRate(table, 24), 22050);
    EXPECT_EQ(noteRate(table, 24 + 32), 22050);
    EXPECT_EQ(noteRate(table, 31), table[30]);
    // 255 % 32 is 31, so the largest operand byte falls back to note 30 as well.
    EXPECT_EQ(noteRate(table, 255), table[30]);
}

} // namespace
} // namespace music

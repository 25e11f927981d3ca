/*
 * Table tests for the keyboard half of the recording dialogs: focus cycling, Esc, and closing from
 * the close item. Each case builds a new editor, so no focus or phase carries over.
 */
#include "music/record/button_pointer.h"

#include <gtest/gtest.h>

#include "kit/input/pass_keys.h"
#include "music/dialogs/dialog_life.h"
#include "music/state/test_screen.h"

namespace music {
namespace {

TEST(RecordingFocusKeys, CycleTheFocusAndEscRequestsTheClose) {
    const struct {
        std::string key;
        int focusBefore, focusAfter, phaseAfter;
    } cases[] = {
        {kit::charKey(kit::TabKey), 4, 0, OpenPhase},
        {kit::extendedKey(kit::DownKey), 1, 2, OpenPhase},
        {kit::extendedKey(kit::ShiftTab), 0, 4, OpenPhase},
        {kit::extendedKey(kit::UpKey), 3, 2, OpenPhase},
        {kit::charKey(kit::EscapeKey), 2, 2, ClosingPhase},
        {"a", 2, 2, OpenPhase},
    };
    for (const auto& c : cases) {
        auto editor = testing::makeEditor();
        editor->dialog.controls.focus = int16_t(c.focusBefore);
        editor->dialog.controls.phase = OpenPhase;
        editor->input.key = c.key;
        // With five items the last index is 4, so Tab from 4 wraps to 0 and Shift+Tab from 0 wraps
        // to 4. An ordinary letter changes neither focus nor phase.
        recordingFocusKeys(*editor, 5);
        EXPECT_EQ(editor->dialog.controls.focus, c.focusAfter) << c.focusBefore;
        EXPECT_EQ(editor->dialog.controls.phase, c.phaseAfter) << c.focusBefore;
    }
}

TEST(CloseOnCloseItem, EnterOrASpaceReleaseOnTheCloseItemOnly) {
    const struct {
        int focus;
        std::string key;
        int space;
        bool closes;
    } cases[] = {
        {7, kit::charKey(kit::EnterKey), 0, true},  {7, "", -1, true},  {7, "", 1, false},
        {6, kit::charKey(kit::EnterKey), 0, false}, {6, "", -1, false},
    };
    for (const auto& c : cases) {
        auto editor = testing::makeEditor();
        editor->dialog.controls.focus = int16_t(c.focus);
        editor->input.key = c.key;
        // Here 1 is Space held down and -1 its release; only the release closes.
        editor->input.space = c.space;
        closeOnCloseItem(*editor, 7);
        // The phase is left as makeEditor sets it, so the cases that must not close rely on it not
        // starting as ClosingPhase.
        EXPECT_EQ(editor->dialog.controls.phase == ClosingPhase, c.closes) << c.focus;
    }
}

} // namespace
} // namespace music

/*
 * Runs and draws the tempo tap pad. On an open pass the handler lets the mouse act first, then the
 * keys, then decides whether the pass holds a beat and counts it, so a reset or a change of focus
 * already applies to that beat. The focus holds an Item number and says what Enter works on; beats
 * are taken only while it is on the pad. The painter reads the same fields and leaves the counters
 * alone.
 */
#include "music/record/tempo_tap_dialog.h"

#include <string>

#include "kit/input/pass_keys.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/dialog_life.h"
#include "music/dialogs/hit_test.h"
#include "music/dialogs/reset_dialog.h"
#include "music/record/button_pointer.h"
#include "music/record/tempo_counters.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

enum Item { PadItem, ResetItem, CloseItem, ItemCount };
constexpr int ButtonRow = 18;
constexpr int ResetLeft = 29, ResetRight = 37, CloseLeft = 40, CloseRight = 51;
constexpr uint8_t FirstReleaseCode = 127;

// Box ids are the item plus 1, and pointer and ShowPressedLook rely on the same shift.
constexpr HitBox HitBoxes[] = {
    {PadItem + 1, 13, 30, 17, 50},
    {ResetItem + 1, ButtonRow, ResetLeft, ButtonRow, ResetRight},
    {CloseItem + 1, ButtonRow, CloseLeft, ButtonRow, CloseRight},
};

void pointer(Editor& editor) {
    const InputState& input = editor.input;
    const int hover = hitTest(HitBoxes, input.mouseRow, input.mouseColumn);
    if (buttonPointer(editor, hover, CloseItem, editor.dialog.controls.phase) == ResetItem + 1)
        resetTempo(editor.dialog.tempoTap);
}

// Returns true when Enter was swallowed by the pad: its key press still beats.
bool keys(Editor& editor) {
    std::string& key = editor.input.key;
    // A released Space becomes Enter here, so it works the focused item too.
    if (SpaceReleased(editor)) key = kit::charKey(kit::EnterKey);
    int16_t& focus = editor.dialog.controls.focus;
    if (kit::isChar(key, kit::EnterKey)) {
        if (focus == ResetItem) resetTempo(editor.dialog.tempoTap);
        if (focus == CloseItem) editor.dialog.controls.phase = ClosingPhase;
        if (focus == PadItem) {
            // The key is used up here, so the return value alone tells openPass that one was
            // typed.
            key.clear();
            return true;
        }
    } else if (kit::isChar(key, kit::EscapeKey)) {
        editor.dialog.controls.phase = ClosingPhase;
        focus = CloseItem;
        // With the key cleared, openPass sees no typed key, and beat only takes note of its scan
        // code.
        key.clear();
    } else if (kit::isChar(key, kit::TabKey)) {
        focus = int16_t((focus + 1) % ItemCount);
        key.clear();
    } else if (kit::isExtended(key, kit::ShiftTab)) {
        // Adding ItemCount - 1 steps back without going negative: from PadItem, (0 + 2) % 3 = 2,
        // which is CloseItem.
        focus = int16_t((focus + ItemCount - 1) % ItemCount);
        key.clear();
    }
    return false;
}

// A key going down (a new scan code below the releases) or the left button going down,
// while the pad has the focus. A key held down keeps its code and so beats once.
bool beat(Editor& editor, bool keyTyped) {
    const uint8_t scanCode = editor.input.lastScanCode;
    int16_t& seen = editor.dialog.tempoTap.scanCode;
    // Codes of passes without a typed key (modifiers, releases) are only taken note of.
    if (!keyTyped) seen = scanCode;
    if (editor.dialog.controls.focus != PadItem) return false;
    bool beats = editor.input.mouseButton == 1;
    if (scanCode != seen && scanCode < FirstReleaseCode) {
        seen = scanCode;
        beats = true;
    }
    return beats;
}

void firstPass(Editor& editor) {
    InputState& input = editor.input;
    input.key.clear();
    // The click that opened the pad is no beat.
    if (input.mouseButton == 1) input.mouseButton = 2;
    // The scan code present at opening counts as seen, so the key that opened the pad is no beat
    // either.
    editor.dialog.tempoTap.scanCode = input.lastScanCode;
}

void openPass(Editor& editor) {
    pointer(editor);
    // Keys that only moved the focus or closed are no beats.
    const bool keyTyped = keys(editor) || !editor.input.key.empty();
    // Called on every open pass, beat or not, because the elapsed time is a count of passes. After
    // a RESET in this pass, this call is also what clears the beat count and the interval.
    countTempoPass(editor.dialog.tempoTap, beat(editor, keyTyped));
}

void close(Editor& editor) {
    ResetDialog(editor);
    editor.shell.dialogState = MainScreenState;
}

} // namespace

void tempoTapHandler(Editor& editor) {
    runDialogLife(editor, {firstPass, openPass, close});
}

void tempoTapPainter(Editor& editor) {
    DrawDialogFrame(editor, 8, 28, 19, 52, 7, 1, "TEST TEMPO");
    editor.shell.helpLine =
        "Tap tempo pad for beat. Reset to start all over. Use any key for beat.";
    WriteText(WorkPage, 9, 30, "Time Elapse:", 7, 1);
    WriteText(WorkPage, 10, 30, "Average BPM:", 7, 1);
    WriteText(WorkPage, 11, 30, " # of Beats:", 7, 1);
    WriteText(WorkPage, 12, 30, " Prev. Beat:", 7, 1);
    // One string draws both buttons: the first fills columns 29 to 37, two blanks follow, and the
    // second fills 40 to 51. The text and the Left and Right constants must change together.
    WriteText(WorkPage, ButtonRow, ResetLeft, "< RESET >  < OK/CLOSE >", 7, 1);
    const TempoTapFields& pad = editor.dialog.tempoTap;
    // Zero means idle and leaves all four read-outs blank.
    if (const int elapsed = pad.elapsed; elapsed != 0) {
        WriteText(WorkPage, 9, 43, tempoElapsedText(elapsed), 15, 9);
        if (const int beats = pad.beatCount; beats != 0)
            WriteText(WorkPage, 10, 43, std::to_string(averageTempo(beats, elapsed)), 15, 9);
        WriteText(WorkPage, 11, 43, std::to_string(pad.beatCount), 15, 9);
        WriteText(WorkPage, 12, 43, std::to_string(pad.prevBeat), 15, 9);
    }
    const int focus = editor.dialog.controls.focus;
    const bool padFocused = focus == PadItem;
    const int padForeground = padFocused ? 14 : 1, padBackground = padFocused ? 6 : 0;
    SingleFrame(13, 30, 17, 50, padForeground, padBackground);
    // The fill stays one cell inside the frame, whose corners are those of the pad's hit box.
    FillBox(14, 31, 16, 49, ' ', padForeground, padBackground);
    WriteText(WorkPage, 15, 34, "TEMPO TAP PAD", padForeground, padBackground);
    if (focus == ResetItem) {
        // Focus recolours only the two end cells, the angle brackets of the button.
        PaintCell(ButtonRow, ResetLeft, 15, 1);
        PaintCell(ButtonRow, ResetRight, 15, 1);
    }
    if (focus == CloseItem) {
        PaintCell(ButtonRow, CloseLeft, 15, 1);
        PaintCell(ButtonRow, CloseRight, 15, 1);
    }
    ShowPressedLook(editor, ResetItem + 1, ButtonRow, ResetLeft, ButtonRow, ResetRight);
    ShowPressedLook(editor, CloseItem + 1, ButtonRow, CloseLeft, ButtonRow, CloseRight);
}

} // namespace music

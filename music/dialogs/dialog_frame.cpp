/*
 * Builds a dialog window in layers on the work page: shadow, body, frame, then title, each
 * overwriting part of the one before. Callers that need to slip texts under the frame use the
 * first step alone and draw the frame themselves. The check box and radio helpers write three
 * cells and keep no state.
 */
#include "music/dialogs/dialog_frame.h"

#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr char LeftTee = '\xB9', RightTee = '\xCC';

} // namespace

// Row top is left unpainted here, since the body starts one row lower; the frame covers it later.
void DrawDialogShadowAndBody(Editor& editor, int top, int left, int bottom, int right,
                             const DialogLook& look) {
    editor.shell.helpLine = "\xFF";
    // The shadow goes first because the body then covers all of it but the strip at the right and
    // bottom. A window 8..18 by 20..60 has its shadow on 9..19 by 22..62.
    FillBox(top + 1, left + 2, bottom + 1, right + 2, ' ', 0, 0);
    FillBox(top + 1, left, bottom, right, uint8_t(look.fill),
            look.body < 0 ? look.frame : look.body,
            look.bodyBackground < 0 ? look.background : look.bodyBackground);
}

void DrawDialogWindow(Editor& editor, int top, int left, int bottom, int right,
                      const DialogLook& look) {
    DrawDialogShadowAndBody(editor, top, left, bottom, right, look);
    DoubleFrame(top, left, bottom, right, look.frame, look.background);
}

void DrawCentredTitle(int row, const std::string& title, int foreground, int background) {
    // The parentheses make a string first; without them a char would be added to a literal's
    // pointer.
    CentreText(row, LeftTee + (" " + title + " ") + RightTee, foreground, background);
}

void DrawDialogTitle(int row, int column, const std::string& title, int foreground, int teeColour,
                     int background) {
    const std::string text = " " + title + " ";
    WriteText(WorkPage, row, column, std::string(1, LeftTee), teeColour, background);
    WriteText(WorkPage, row, column + 1, text, foreground, background);
    WriteText(WorkPage, row, column + 1 + int(text.size()), std::string(1, RightTee), teeColour,
              background);
}

void DrawDialogFrame(Editor& editor, int top, int left, int bottom, int right, int foreground,
                     int background, const std::string& title, int bodyForeground) {
    // The background of the body is not given, so it stays -1 and follows the frame's.
    DrawDialogWindow(editor, top, left, bottom, right, {foreground, background, bodyForeground});
    DrawCentredTitle(top, title, foreground, background);
}

void DrawCheckBox(int row, int column, bool checked, int foreground, int background) {
    WriteText(WorkPage, row, column, checked ? "[X]" : "[ ]", foreground, background);
}

void DrawRadioChoice(int row, int column, bool chosen, int foreground, int background) {
    WriteText(WorkPage, row, column, chosen ? "(\x08)" : "( )", foreground, background);
}

} // namespace music

// The insert dialogs as data: each is a box of labels and fields in focus order, then OK and
// CANCEL, with what it does on its first pass, on every pass and on OK. One handler and one
// painter run them all: focus keys, the mouse, the field editors, the two-pass close.
#pragma once

#include <span>

#include "music/dialogs/dialog_life.h"

namespace music {

struct Editor;

enum class FieldKind { Piano, Time, Number, CheckBox, Choice };

// What a check box or a choice of an insert dialog sets.
enum InsertValue { LoopBox, CloningBox, IfBox, ChoiceGroup, ConditionGroup };

struct InsertField {
    FieldKind kind;
    int row = 0, column = 0; // the value's first cell; a check box's "[", a choice's "("
    int slot = 0;            // Time, Number: the text; CheckBox, Choice: an InsertValue
    int digits = 0;          // Number
    int minimum = 0, maximum = 0;
    // A maximum that depends on the other fields (the clones a track still has room for).
    int (*maximumOf)(const Editor&) = nullptr;
    std::span<const char* const> choices{}; // Choice: one row each
};

struct InsertLabel {
    int row, column;
    const char* text;
};

struct InsertForm {
    const char* title;
    int top, left, bottom, right;
    std::span<const InsertLabel> labels;
    std::span<const InsertField> fields;
    int okRow, okColumn, cancelRow, cancelColumn;
    int firstFocus;
    void (*open)(Editor&);      // defaults, on the first pass
    void (*everyPass)(Editor&); // after the mouse, before the focused field's keys
    void (*write)(Editor&);     // OK: the events
    void (*drawExtra)(const Editor&);
    bool piano; // plays on the live voices, which stop when the dialog closes
};

// The parts of a form's life; the handler and painter below run them.
void openInsertForm(Editor& editor, const InsertForm& form);
void runInsertForm(Editor& editor, const InsertForm& form);
void closeInsertForm(Editor& editor, const InsertForm& form);
void paintInsertForm(Editor& editor, const InsertForm& form);

// The handler and painter of the dialog described by `Form`.
template <const InsertForm& Form> void insertFormHandler(Editor& editor) {
    static constexpr DialogLife Life{[](Editor& e) { openInsertForm(e, Form); },
                                     [](Editor& e) { runInsertForm(e, Form); },
                                     [](Editor& e) { closeInsertForm(e, Form); }};
    runDialogLife(editor, Life);
}
template <const InsertForm& Form> void insertFormPainter(Editor& editor) {
    paintInsertForm(editor, Form);
}

// The field at a focus position, or nullptr for OK and CANCEL.
const InsertField* focusedField(const Editor& editor, const InsertForm& form);

} // namespace music

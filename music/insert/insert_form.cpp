/*
 * Runs and paints a dialog described by an InsertForm, a table of labels, fields, button places
 * and hooks, while the values entered live in editor.dialog. openInsertForm has to come first,
 * then runInsertForm and paintInsertForm serve the passes, and closeInsertForm writes and resets.
 * The items are the fields in their order, then OK and Cancel; focus counts them from 0, but hover
 * and pressed count from 1, with hover 0 for none.
 */
#include "music/insert/insert_form.h"

#include <algorithm>
#include <string>

#include "kit/input/pass_keys.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/fields.h"
#include "music/dialogs/hit_test.h"
#include "music/dialogs/reset_dialog.h"
#include "music/record/piano_handler.h"
#include "music/state/cells.h"
#include "music/state/editor.h"
#include "music/state/piano.h"

namespace music {

namespace {

constexpr char OkText[] = "<  OK  >";
constexpr char CancelText[] = "< CANCEL >";
constexpr int TimeWidth = 9;
constexpr int BoxForeground = 15, BoxBackground = 2;
constexpr int ValueForeground = 10, ValueBackground = 0;

// Two buttons follow the fields: with six fields the focus runs 0 to 5 over them, 6 is OK and 7 is
// Cancel.
int itemCount(const InsertForm& form) {
    return int(form.fields.size()) + 2;
}

int cancelItem(const InsertForm& form) {
    return int(form.fields.size()) + 1;
}

std::string& fieldText(Editor& editor, const InsertField& field) {
    return editor.dialog.dialogTexts[size_t(field.slot)];
}

// For check boxes and choices the slot names one of these values, not a text. Being a template on
// the block, it serves the handler with a changeable reference and the painter with a const one;
// the deduced return type requires that all the values have one type.
template <typename Block> auto& valueOf(Block& dialog, const InsertField& field) {
    switch (InsertValue(field.slot)) {
    case LoopBox:
        return dialog.piano.loop;
    case CloningBox:
        return dialog.insert.cloning;
    case IfBox:
        return dialog.insert.ifChecked;
    case ChoiceGroup:
        return dialog.insert.choice;
    case ConditionGroup:
        break;
    }
    return dialog.insert.condition;
}

// A field's cursor, by the field's place in its form.
template <typename Block>
auto& cursorOf(Block& dialog, const InsertForm& form, const InsertField& field) {
    // The index comes from the field's address, so the field must be an element of form.fields
    // itself; a copy would give a meaningless index.
    return dialog.insert.cursors[size_t(&field - form.fields.data())];
}

// The four extra columns are the radio brackets and a space, which stand before each choice text.
int choiceWidth(const InsertField& field) {
    size_t widest = 0;
    for (const char* choice : field.choices) widest = std::max(widest, std::string(choice).size());
    return int(widest) + 4;
}

bool fieldUnderPointer(const InsertField& field, int row, int column) {
    switch (field.kind) {
    case FieldKind::Piano:
        return inside(row, PianoTopRow, PianoBottomRow) &&
               inside(column, PianoColumn, PianoColumn + PianoNotes - 1);
    case FieldKind::Time:
        return row == field.row && inside(column, field.column, field.column + TimeWidth - 1);
    case FieldKind::Number:
        return row == field.row && inside(column, field.column, field.column + field.digits - 1);
    case FieldKind::CheckBox:
        return row == field.row && inside(column, field.column, field.column + 2);
    case FieldKind::Choice:
        return inside(row, field.row, field.row + int(field.choices.size()) - 1) &&
               inside(column, field.column, field.column + choiceWidth(field) - 1);
    }
    return false;
}

// Returns the item under the pointer counted from 1, or 0 for none. The offsets 7 and 9 reach the
// last columns of the 8 and 10 character button texts.
int hoverItem(const Editor& editor, const InsertForm& form) {
    const int row = editor.input.mouseRow, column = editor.input.mouseColumn;
    for (size_t index = 0; index < form.fields.size(); ++index)
        if (fieldUnderPointer(form.fields[index], row, column)) return int(index) + 1;
    if (row == form.okRow && inside(column, form.okColumn, form.okColumn + 7))
        return int(form.fields.size()) + 1;
    if (row == form.cancelRow && inside(column, form.cancelColumn, form.cancelColumn + 9))
        return int(form.fields.size()) + 2;
    return 0;
}

// A press on a field focuses it with its cursor under the pointer (time fields place their
// own); a press on a choice picks it; a release on a check box that was pressed toggles it.
void pointer(Editor& editor, const InsertForm& form) {
    const InputState& input = editor.input;
    const int hover = hoverItem(editor, form);
    int16_t& focus = editor.dialog.controls.focus;
    const InsertField* field =
        hover > 0 && hover <= int(form.fields.size()) ? &form.fields[size_t(hover - 1)] : nullptr;
    if (field && input.mouseButton == 1) {
        // With a field at column 49, a press on column 50 puts the cursor at 1.
        if (field->kind == FieldKind::Number)
            cursorOf(editor.dialog, form, *field) =
                int16_t(std::min(input.mouseColumn - field->column, field->digits - 1));
        if (field->kind == FieldKind::Choice)
            valueOf(editor.dialog, *field) = int16_t(input.mouseRow - field->row);
    }
    // This reads pressed before DialogPointer is given the release, as that call may change it.
    if (field && field->kind == FieldKind::CheckBox && input.mouseButton == -1 &&
        editor.dialog.controls.pressed == hover) {
        int16_t& box = valueOf(editor.dialog, *field);
        box = int16_t(box == 0 ? 1 : 0);
    }
    DialogPointer(editor, focus, itemCount(form), editor.dialog.controls.phase, hover);
}

void choiceKeys(Editor& editor, const InsertField& field) {
    std::string& key = editor.input.key;
    const int count = int(field.choices.size());
    int16_t& choice = valueOf(editor.dialog, field);
    if (kit::isExtended(key, kit::DownKey)) {
        choice = int16_t((choice + 1) % count);
        // The arrow is used up here; otherwise ApplyDialogKeys would also move the focus with it.
        key.clear();
    } else if (kit::isExtended(key, kit::UpKey)) {
        // Adding count - 1 steps back without going negative: with two choices, Up from 0 gives (0
        // + 2 - 1) % 2 = 1.
        choice = int16_t((choice + count - 1) % count);
        key.clear();
    }
}

void focusedFieldKeys(Editor& editor, const InsertForm& form) {
    const InsertField* field = focusedField(editor, form);
    if (!field) return;
    switch (field->kind) {
    case FieldKind::Time:
        EditTime(editor, fieldText(editor, *field), cursorOf(editor.dialog, form, *field),
                 field->column, field->row);
        break;
    case FieldKind::Number: {
        const int maximum = field->maximumOf ? field->maximumOf(editor) : field->maximum;
        EditNumber(editor, fieldText(editor, *field), cursorOf(editor.dialog, form, *field),
                   field->digits, field->minimum, maximum);
        break;
    }
    case FieldKind::CheckBox:
        ToggleOnSpaceRelease(editor, valueOf(editor.dialog, *field));
        break;
    case FieldKind::Choice:
        choiceKeys(editor, *field);
        break;
    case FieldKind::Piano:
        break;
    }
}

void drawField(Editor& editor, const InsertField& field) {
    switch (field.kind) {
    case FieldKind::Time:
    case FieldKind::Number:
        WriteText(WorkPage, field.row, field.column, fieldText(editor, field), ValueForeground,
                  ValueBackground);
        break;
    case FieldKind::CheckBox:
        DrawCheckBox(field.row, field.column, valueOf(editor.dialog, field) != 0, BoxForeground,
                     BoxBackground);
        break;
    case FieldKind::Choice:
        for (size_t at = 0; at < field.choices.size(); ++at) {
            const int row = field.row + int(at);
            DrawRadioChoice(row, field.column, valueOf(editor.dialog, field) == int(at),
                            BoxForeground, BoxBackground);
            WriteText(WorkPage, row, field.column + 4, field.choices[at], BoxForeground,
                      BoxBackground);
        }
        break;
    case FieldKind::Piano:
        break; // the dialog's own drawing, which knows the chosen note
    }
}

void drawFocus(const Editor& editor, const InsertForm& form) {
    const int focus = editor.dialog.controls.focus;
    if (const InsertField* field = focusedField(editor, form)) {
        const int cursor = cursorOf(editor.dialog, form, *field);
        switch (field->kind) {
        case FieldKind::Time:
        case FieldKind::Number:
            BlinkFieldCursor(editor, field->row, field->column + cursor, false);
            break;
        case FieldKind::CheckBox:
            MarkBrackets(field->row, field->column, field->column + 2, BoxForeground);
            break;
        case FieldKind::Choice: {
            // The brackets marked are those of the chosen row, not of the list's first.
            const int row = field->row + valueOf(editor.dialog, *field);
            MarkBrackets(row, field->column, field->column + 2, BoxForeground);
            break;
        }
        case FieldKind::Piano:
            break;
        }
    } else if (focus == cancelItem(form)) {
        MarkBrackets(form.cancelRow, form.cancelColumn, form.cancelColumn + 9, BoxForeground);
    } else {
        MarkBrackets(form.okRow, form.okColumn, form.okColumn + 7, BoxForeground);
    }
}

} // namespace

// Gives null when a button has the focus, which callers use to tell the buttons from the fields.
// The pointer goes into form.fields, as cursorOf needs.
const InsertField* focusedField(const Editor& editor, const InsertForm& form) {
    const int focus = editor.dialog.controls.focus;
    if (focus < 0 || focus >= int(form.fields.size())) return nullptr;
    return &form.fields[size_t(focus)];
}

void openInsertForm(Editor& editor, const InsertForm& form) {
    // Set before the open hook, so a focus chosen by the hook stands.
    editor.dialog.controls.focus = int16_t(form.firstFocus);
    form.open(editor);
    // A key still waiting from before the dialog must not act on its first field.
    editor.input.key.clear();
}

// The order matters. The pointer comes first so that keys go to the field just pressed, the
// everyPass hook sees the texts before this pass's typing, and the field takes its keys before
// ApplyDialogKeys, which must not act on a key the field has used up.
void runInsertForm(Editor& editor, const InsertForm& form) {
    pointer(editor, form);
    if (form.everyPass) form.everyPass(editor);
    focusedFieldKeys(editor, form);
    ApplyDialogKeys(editor, itemCount(form), int(form.fields.size()), true,
                    editor.dialog.controls.phase);
}

// The focus at closing decides: on Cancel nothing is written, on any other item, a field included,
// the write hook runs. The hook needs the dialog's texts, so ResetDialog comes last. A form with a
// piano has its live voices stopped either way.
void closeInsertForm(Editor& editor, const InsertForm& form) {
    if (editor.dialog.controls.focus != cancelItem(form) && form.write) form.write(editor);
    if (form.piano) stopLiveVoices(editor);
    editor.shell.dialogState = MainScreenState;
    editor.shell.pendingAction = NoAction;
    ResetDialog(editor);
}

void paintInsertForm(Editor& editor, const InsertForm& form) {
    DrawDialogFrame(editor, form.top, form.left, form.bottom, form.right, BoxForeground,
                    BoxBackground, form.title);
    for (const InsertLabel& label : form.labels)
        WriteText(WorkPage, label.row, label.column, label.text, BoxForeground, BoxBackground);
    for (const InsertField& field : form.fields) drawField(editor, field);
    WriteText(WorkPage, form.okRow, form.okColumn, OkText, BoxForeground, BoxBackground);
    WriteText(WorkPage, form.cancelRow, form.cancelColumn, CancelText, BoxForeground,
              BoxBackground);
    if (form.drawExtra) form.drawExtra(editor);
    drawFocus(editor, form);
    // Counted from 1 like hoverItem, not from 0 like focus.
    const int ok = int(form.fields.size()) + 1;
    ShowPressedLook(editor, ok, form.okRow, form.okColumn, form.okRow, form.okColumn + 7);
    ShowPressedLook(editor, ok + 1, form.cancelRow, form.cancelColumn, form.cancelRow,
                    form.cancelColumn + 9);
}

} // namespace music

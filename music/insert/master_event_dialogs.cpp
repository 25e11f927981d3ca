// The single-event dialogs of the master track: stop and repeat commands, LoopVal
// arithmetic, GOTOs with and without a condition, and measure breaks.
#include <algorithm>
#include <array>

#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_values.h"
#include "music/insert/event_writes.h"
#include "music/insert/insert_dialogs.h"
#include "music/insert/insert_form.h"
#include "music/state/editor.h"

namespace music {

namespace {

// The forms below share these slots. A form's open function must fill each slot that its fields
// show and its write function reads.
enum Text { TimeText, FirstNumberText, SecondNumberText };

// Takes the time from TimeText, so a form that writes through here must keep its Time field in
// that slot. The meaning of a and b depends on the kind; the last two bytes of the event stay 0.
void writeMaster(Editor& editor, uint8_t kind, uint8_t a, uint8_t b) {
    writeSingleEvent(editor.store, MasterTrack, {timeField(editor, TimeText), kind, a, b, 0, 0});
}

// Commands: STOP MUSIC, STOP Voices, Repeat MUSIC.

constexpr std::array<const char*, 3> Commands{"STOP MUSIC", "STOP Voices", "Repeat MUSIC"};
constexpr std::array CommandFields{
    InsertField{FieldKind::Choice, 11, 26, ChoiceGroup, 0, 0, 0, nullptr, Commands},
    InsertField{FieldKind::Time, 15, 32, TimeText},
};
constexpr std::array CommandLabels{InsertLabel{15, 26, "Time:"}};

// The clamp keeps the choice a valid index into Commands whatever pendingAction holds: 5 would
// become 2, Repeat MUSIC.
void openCommands(Editor& editor) {
    // The insert pane hands over the item chosen there (0..2).
    editor.dialog.insert.choice = int16_t(std::clamp(editor.shell.pendingAction, 0, 2));
    // Cleared once taken, so the same request is not still pending after the dialog has opened.
    editor.shell.pendingAction = NoAction;
    dialogText(editor, TimeText) = ZeroTime;
}

// Relies on the three command kinds being consecutive from StopMusic in the order of Commands:
// choice 1, STOP Voices, writes StopMusic + 1. Reordering one without the other would write the
// wrong command.
void writeCommand(Editor& editor) {
    writeMaster(editor, uint8_t(StopMusic + editor.dialog.insert.choice), 0, 0);
}

// The first focus is 1, the Time field, because openCommands has already set the choice at
// position 0.
constexpr InsertForm CommandsForm{"INSERT MASTER COMMANDS",
                                  9,
                                  23,
                                  18,
                                  53,
                                  CommandLabels,
                                  CommandFields,
                                  17,
                                  27,
                                  17,
                                  38,
                                  1,
                                  openCommands,
                                  nullptr,
                                  writeCommand,
                                  nullptr,
                                  false};

// LoopVal: INC, DEC, MOV, ADD, SUB.

constexpr std::array<const char*, 5> Operations{"INC LoopVal", "DEC LoopVal", "MOV LoopVal, n1",
                                                "ADD LoopVal, n1", "SUB LoopVal, n1"};
// The n1 field can be edited for INC and DEC too; writeLoopVal drops it for those. Its range of 0
// to 255 is what fits the one byte it is stored in.
constexpr std::array LoopValFields{
    InsertField{FieldKind::Choice, 10, 25, ChoiceGroup, 0, 0, 0, nullptr, Operations},
    InsertField{FieldKind::Time, 16, 31, TimeText},
    InsertField{FieldKind::Number, 16, 47, FirstNumberText, 3, 0, 255},
};
constexpr std::array LoopValLabels{InsertLabel{16, 25, "Time:"}, InsertLabel{16, 42, "n1 ="}};

// Sets the texts and leaves insert.choice alone. A number text is its digits plus one trailing
// blank, so a three-digit field starts as four characters.
void openLoopVal(Editor& editor) {
    dialogText(editor, TimeText) = ZeroTime;
    dialogText(editor, FirstNumberText) = "000 ";
}

void writeLoopVal(Editor& editor) {
    const auto operation = uint8_t(editor.dialog.insert.choice);
    // The kinds must follow the order of Operations from IncLoopVal on: choice 3 is ADD, kind
    // IncLoopVal + 3.
    const uint8_t kind = uint8_t(IncLoopVal + operation);
    // INC and DEC have no operand, so they store 0 whatever n1 shows; ADD with "012 " stores 12.
    const bool takesNumber = kind != IncLoopVal && kind != DecLoopVal;
    writeMaster(editor, kind, takesNumber ? uint8_t(numberField(editor, FirstNumberText)) : 0, 0);
}

constexpr InsertForm LoopValForm{
    "INSERT LoopVal", 9,       23,           19,      53,   LoopValLabels,
    LoopValFields,    18,      27,           18,      38,   1,
    openLoopVal,      nullptr, writeLoopVal, nullptr, false};

// GOTO measure, or IF LoopVal <, >, = n1 THEN GOTO measure.

constexpr std::array<const char*, 3> Conditions{"IF LoopVal < n1 THEN GOTO measure",
                                                "IF LoopVal > n1 THEN GOTO measure",
                                                "IF LoopVal = n1 THEN GOTO measure"};
// The measure is FirstNumberText and n1 is SecondNumberText, although n1 is the first data byte of
// a conditional event. The condition list is focus position 4 and counts when the IF box is
// checked.
constexpr std::array GotoFields{
    InsertField{FieldKind::Time, 11, 27, TimeText},
    InsertField{FieldKind::Number, 11, 49, FirstNumberText, 3, 0, 255},
    InsertField{FieldKind::CheckBox, 13, 33, IfBox},
    InsertField{FieldKind::Number, 13, 49, SecondNumberText, 3, 0, 255},
    InsertField{FieldKind::Choice, 15, 20, ConditionGroup, 0, 0, 0, nullptr, Conditions},
};
constexpr std::array GotoLabels{InsertLabel{11, 21, "Time:"}, InsertLabel{11, 39, "measure ="},
                                InsertLabel{13, 21, "IF LoopVal:"}, InsertLabel{13, 44, "n1 ="}};

void openGoto(Editor& editor) {
    dialogText(editor, TimeText) = ZeroTime;
    dialogText(editor, FirstNumberText) = "000 ";
    dialogText(editor, SecondNumberText) = "000 ";
}

// The measure changes place with the kind: a plain GOTO has it in the first data byte, a
// conditional one has n1 there and the measure in the second. With measure 12, n1 5 and condition
// 1, the event is IfLessGoto + 1 with 5, then 12.
void writeGoto(Editor& editor) {
    const auto measure = uint8_t(numberField(editor, FirstNumberText));
    if (editor.dialog.insert.ifChecked == 0) {
        writeMaster(editor, GotoMeasure, measure, 0);
        return;
    }
    // Needs the conditional kinds to be consecutive from IfLessGoto in the order of Conditions:
    // less, greater, equal.
    writeMaster(editor, uint8_t(IfLessGoto + editor.dialog.insert.condition),
                uint8_t(numberField(editor, SecondNumberText)), measure);
}

constexpr InsertForm GotoForm{"INSERT GOTOs FOR LoopVal",
                              9,
                              19,
                              20,
                              57,
                              GotoLabels,
                              GotoFields,
                              19,
                              29,
                              19,
                              40,
                              0,
                              openGoto,
                              nullptr,
                              writeGoto,
                              nullptr,
                              false};

// Measure breaks; NormalizeTrack numbers them.

constexpr std::array MeasureFields{InsertField{FieldKind::Time, 12, 33, TimeText}};
constexpr std::array MeasureLabels{InsertLabel{12, 27, "Time:"}};

void openMeasure(Editor& editor) {
    dialogText(editor, TimeText) = ZeroTime;
}

// Goes through a writer of its own rather than writeMaster: a break is given by its time alone.
void writeMeasure(Editor& editor) {
    writeMeasureBreak(editor.store, timeField(editor, TimeText));
}

constexpr InsertForm MeasureForm{"INSERT NEW MEASURE BREAK",
                                 10,
                                 21,
                                 15,
                                 55,
                                 MeasureLabels,
                                 MeasureFields,
                                 14,
                                 28,
                                 14,
                                 39,
                                 0,
                                 openMeasure,
                                 nullptr,
                                 writeMeasure,
                                 nullptr,
                                 false};

} // namespace

// A handler and its painter must name the same form, since both take the layout and the focus
// order from it.
void masterCommandsHandler(Editor& editor) {
    insertFormHandler<CommandsForm>(editor);
}
void masterCommandsPainter(Editor& editor) {
    insertFormPainter<CommandsForm>(editor);
}
void loopValHandler(Editor& editor) {
    insertFormHandler<LoopValForm>(editor);
}
void loopValPainter(Editor& editor) {
    insertFormPainter<LoopValForm>(editor);
}
void gotoHandler(Editor& editor) {
    insertFormHandler<GotoForm>(editor);
}
void gotoPainter(Editor& editor) {
    insertFormPainter<GotoForm>(editor);
}
void measureBreakHandler(Editor& editor) {
    insertFormHandler<MeasureForm>(editor);
}
void measureBreakPainter(Editor& editor) {
    insertFormPainter<MeasureForm>(editor);
}

// True while the focus is on a choice list: position 0 in the commands and LoopVal dialogs,
// position 4 in the GOTO dialog. Other dialogs, OK and CANCEL give false.
bool insertChoiceFocused(const Editor& editor) {
    // The forms with a choice list; the others have none to focus.
    const int state = editor.shell.dialogState;
    // A new form with a Choice field has to be added here, or its list is reported as not focused.
    const InsertForm* form = state == InsertMasterCommandsDialog ? &CommandsForm
                             : state == InsertLoopValDialog      ? &LoopValForm
                             : state == InsertGotoDialog         ? &GotoForm
                                                                 : nullptr;
    const InsertField* field = form ? focusedField(editor, *form) : nullptr;
    return field && field->kind == FieldKind::Choice;
}

} // namespace music

/*
 * Holds the text of the key cards and picks the card for a situation. A dialog state goes through
 * StateCards to a KeyCardId, and the id indexes Cards, whose entries point at the row arrays. Both
 * tables are found by position alone, so their order must follow the enums. The markdown for the
 * keys doc is made from the same Cards, so a changed row or title changes the screen and the
 * expected doc text together.
 */
#include "music/shell/key_card_table.h"

#include "music/state/dialog_state.h"

namespace music {

namespace {

// This card is full: its 19 rows equal KeyCardMostRows, so a new key has to share a row or the
// limit must grow along with the space on screen. Two rows also sit exactly on the width limits:
// "Ctrl+Y, Ctrl+Shift+Z" has 20 characters, and the action of the piano row has 48.
constexpr KeyCardRow MainScreenRows[] = {
    {"Left, Right, Tab", "focus the next pane: events, insert, tracks"},
    {"Up, Down, wheel", "move in the focused list; a notch is Up or Down"},
    {"PgUp/Dn, Home, End", "a page; the first or last of the focused list"},
    {"Shift+moves", "extend the selection in the event list"},
    {"Ins, Del", "add an event of the insert pane's kind; delete"},
    {"Enter", "the insert dialog of the highlighted item"},
    {"S, 1..0, MTRACK", "choose a track (track selector focused)"},
    {"Ctrl+A, C, X, V", "select all, copy, cut, paste"},
    {"Ctrl+Z", "undo the last step of the project history"},
    {"Ctrl+Y, Ctrl+Shift+Z", "redo the step undone last"},
    {"Ctrl+Backspace", "undo the last change (one level)"},
    {"1..0", "move the cursor event by measures or ticks"},
    {"piano, / * [ ] - =", "change the selected notes' note, sample, channel"},
    {"` Q W E R T Y", "change the selected events' values"},
    {"F2, F3, F4", "description; auto repeat; time signature"},
    {"F5, F6, F7", "play or stop; recording; step recording"},
    {"F8, F9, F10, F11", "quantize; note, measure transpose; tempo tap"},
    {"Alt", "the menu bar: FILE, EDIT, MUSIC"},
    {"mouse", "press a pane, an event, an item or a track"},
};

// No dialog state leads here: keyCardInput picks this card itself when menuOpen says a menu is
// open, before it looks at the dialog state.
constexpr KeyCardRow MenusRows[] = {
    {"Alt", "select FILE; again: leave the menu bar"},
    {"Alt+F, Alt+E, Alt+M", "pull down FILE, EDIT or MUSIC"},
    {"Left, Right", "the previous or next menu"},
    {"Up, Down", "the previous or next item"},
    {"Enter", "carry out the highlighted item"},
    {"hot letter", "carry out that item"},
    {"Esc", "close the menu"},
    {"drag, release", "carry out the item released on"},
    {"press outside", "close the menu"},
};

// Shared by four message states, among them TrackFullMessage, so the rows must hold for each of
// them.
constexpr KeyCardRow MessageRows[] = {
    {"Enter, Esc, Space", "close the message"},
    {"click < OK >", "close the message"},
};

// Shared by the save, overwrite and play-test questions, so the rows speak of yes, no and the
// buttons without saying what an answer does.
constexpr KeyCardRow QuestionRows[] = {
    {"Y, N", "answer yes or no at once"},        {"Tab, Shift+Tab", "the next or previous button"},
    {"Enter", "answer with the focused button"}, {"Esc", "cancel: nothing happens"},
    {"click a button", "answer with it"},
};

// Shared by the open, save-as and load-sample dialogs; the rows therefore name no file type and
// say OK for what Enter does.
constexpr KeyCardRow FileDialogRows[] = {
    {"typing", "the file name; * or ? filter the file list"},
    {"Tab, Shift+Tab", "name, files, folders, OK, CANCEL"},
    {"Up, Down, PgUp, PgDn", "move in the file or folder list"},
    {"wheel", "as Up, Down in the focused list"},
    {"Home, End", "first or last entry"},
    {"a letter", "the next entry starting with it"},
    {"Enter", "OK; in the folder list: enter the folder"},
    {"double-click", "OK on a file; enter a folder"},
    {"Esc", "close without action"},
};

// The 40 characters named here fit in the 63 that a project history snapshot keeps of a
// description.
constexpr KeyCardRow DescriptionRows[] = {
    {"typing", "the description, 40 characters"},
    {"Ins", "insert or overwrite"},
    {"Enter", "apply it"},
    {"Esc", "keep the old description"},
};

// The range is plain text, not taken from a constant, so a change of the dialog's limits has to be
// made here by hand as well.
constexpr KeyCardRow SignatureRows[] = {
    {"digits", "ticks per measure, 8..256"},
    {"Enter", "keep the value"},
    {"Esc", "put back the value the dialog opened with"},
};

// Ten digits reach tracks 1 to 10, with 0 as the tenth, and the six letters go on from there: M is
// 11 and the last K is 16. K and C stand again in the next row with another meaning.
constexpr KeyCardRow PasteRows[] = {
    {"Up, Down, PgUp, PgDn", "the destination track"},
    {"wheel", "as Up, Down with the track list focused"},
    {"1..0, M T R A C K", "tracks 1..10, 11..16"},
    {"K, C", "keep the copied times, or change the start"},
    {"digits", "the start time in the time field"},
    {"Tab, Enter, Esc", "next field, paste, cancel"},
};

// A card of its own because the general paste rows offer a choice of track, which this one leaves
// out.
constexpr KeyCardRow MasterPasteRows[] = {
    {"digits", "the start of the pasted block"},
    {"Enter, Esc", "paste, cancel"},
};

constexpr KeyCardRow SegmentRows[] = {
    {"I, T", "select by event index or by time"},
    {"A, B, Up, Down", "the point to type"},
    {"digits", "the active point's value"},
    {"Enter, Esc", "select, cancel"},
};

constexpr KeyCardRow QuantizeRows[] = {
    {"Up, Down, Home, End", "the precision"},
    {"wheel", "as Up, Down with the precision list focused"},
    {"Tab", "the run's first and last event, OK, CANCEL"},
    {"Enter", "round the run's times to the grid"},
    {"Esc", "change nothing"},
};

constexpr KeyCardRow NoteTransposeRows[] = {
    {"Tab, Up, Down", "steps, the run, the track, the box"},
    {"Space", "tick Step down trans"},
    {"Enter on OK", "transpose the run's notes"},
    {"Esc", "change nothing"},
};

constexpr KeyCardRow MeasureTransposeRows[] = {
    {"digits", "the new time of the run's first event"},
    {"Tab", "the run's first and last event, OK, CANCEL"},
    {"Enter on OK", "move the run"},
    {"Esc", "change nothing"},
};

// Highlighting and ticking are separate steps: Enter acts on the ticked slots, not on the
// highlighted one. The keys 0..9 and A..F name sixteen slots, one per hexadecimal digit.
constexpr KeyCardRow UnloadRows[] = {
    {"Up, Down, 0..9, A..F", "highlight a slot"},
    {"wheel", "as Up, Down with the slot list focused"},
    {"Space, click [ ]", "tick the slot"},
    {"Enter", "unload every ticked slot"},
    {"Esc", "unload nothing"},
};

// Nine insert dialogs share this card. A row that holds for only some of them says so in its
// action, as the piano row does with note and pitch bend.
constexpr KeyCardRow InsertRows[] = {
    {"Tab, Down", "the next field"},
    {"Shift+Tab, Up", "the previous field; in a list: the choice"},
    {"wheel", "in a list: as Up, Down; elsewhere nothing"},
    {"piano, mouse", "pick the note (note and pitch bend)"},
    {"Space", "toggle a check box"},
    {"Enter", "write the events"},
    {"Esc", "close without change"},
};

// Serves both the setup dialog and the running take, so the rows that differ say "while
// recording". Esc is listed twice for that reason: it stops a take, and otherwise closes.
constexpr KeyCardRow RecordRows[] = {
    {"piano", "play notes; while recording, record them"},
    {"Tab, Enter", "RECORD, PLAYBACK, STOP, UNDO, OK/CLOSE"},
    {"Enter, Space, Esc", "while recording: stop recording"},
    {"Esc", "close"},
};

constexpr KeyCardRow StepRecordRows[] = {
    {"Tab, Enter", "REC/STOP, UNDO LAST, UNDO ALL, fields"},
    {"piano", "during a take: a note at Time Insert"},
    {"Enter, Space, Esc", "on the keyboard or REC/STOP: end the take"},
    {"Esc", "close"},
};

constexpr KeyCardRow TempoTapRows[] = {
    {"a key, Space, click", "one beat"},
    {"Enter on RESET", "start over"},
    {"Esc", "close"},
};

// Indexed by KeyCardId, so entry 0 must be the main screen and entry 17 the tempo tap pad. The
// entries refer to the arrays above, which live as long as the program, so a reference from
// keyCard stays valid.
constexpr KeyCard Cards[] = {
    {"The main screen", MainScreenRows},
    {"Menus", MenusRows},
    {"Message boxes", MessageRows},
    {"Questions", QuestionRows},
    {"File dialogs", FileDialogRows},
    {"Description", DescriptionRows},
    {"Time/Tick Signature", SignatureRows},
    {"Paste", PasteRows},
    {"Master Paste", MasterPasteRows},
    {"Select Segment", SegmentRows},
    {"Quantize", QuantizeRows},
    {"Note Transpose", NoteTransposeRows},
    {"Measure Time Transpose", MeasureTransposeRows},
    {"Unload Samples", UnloadRows},
    {"Insert dialogs", InsertRows},
    {"Recording", RecordRows},
    {"Step Recording", StepRecordRows},
    {"Tempo Tap Pad", TempoTapRows},
};
// Checks the number of cards only. Two swapped entries would still compile and show the wrong
// keys, so a new card goes at the same place here and in the enum.
static_assert(std::size(Cards) == KeyCardCount, "a card per KeyCardId, in order");

// The card of every dialog state, in the order of the states.
constexpr KeyCardId StateCards[] = {
    MainScreenCard,       // MainScreenState
    MessageCard,          // FileNotFoundMessage
    MessageCard,          // InvalidFileMessage
    MessageCard,          // CxeTooLargeMessage
    QuestionCard,         // SaveQuestion
    QuestionCard,         // OverwriteQuestion
    QuestionCard,         // PlayTestQuestion
    DescriptionCard,      // DescriptionDialog
    FileDialogCard,       // OpenCasDialog
    FileDialogCard,       // SaveCasAsDialog
    FileDialogCard,       // LoadWavDialog
    UnloadCard,           // UnloadSamplesDialog
    PasteCard,            // PasteDialog
    MessageCard,          // TrackFullMessage
    MasterPasteCard,      // MasterPasteDialog
    SegmentCard,          // SelectSegmentDialog
    SignatureCard,        // TimeSignatureDialog
    RecordCard,           // RecordSetupDialog
    RecordCard,           // RecordingInProgressState
    StepRecordCard,       // StepRecordDialog
    QuantizeCard,         // QuantizeDialog
    NoteTransposeCard,    // NoteTransposeDialog
    MeasureTransposeCard, // MeasureTransposeDialog
    TempoTapCard,         // TempoTapDialog
    InsertCard,           // InsertNoteDialog
    InsertCard,           // InsertChannelVolumeDialog
    InsertCard,           // InsertStopChannelDialog
    InsertCard,           // InsertPitchBendDialog
    InsertCard,           // InsertMasterCommandsDialog
    InsertCard,           // InsertMasterVolumeDialog
    InsertCard,           // InsertLoopValDialog
    InsertCard,           // InsertGotoDialog
    InsertCard,           // InsertMeasureBreakDialog
};
// A new dialog state without an entry stops the build here. The order is not checked: a state put
// in the middle of the enum needs its card at the same position.
static_assert(std::size(StateCards) == DialogStateCount, "a card for every dialog state");

} // namespace

// An id outside 0..17 gives the main screen's card, so the index never leaves the table. That
// includes -1, which the shell uses for no card, so a caller must test for it first, as
// drawKeyCard does.
const KeyCard& keyCard(int id) {
    return Cards[id >= 0 && id < KeyCardCount ? id : MainScreenCard];
}

// The range test comes before the lookup, so DialogStateCount or a negative number gives
// MainScreenCard.
int keyCardOfState(int dialogState) {
    return dialogState >= 0 && dialogState < DialogStateCount ? StateCards[dialogState]
                                                              : MainScreenCard;
}

// Writes the cards in enum order, each as a heading, a blank line and the table. The keys doc is
// compared with this text, so a change of order or layout here needs the same change there.
std::string keyCardsMarkdown() {
    std::string out;
    for (const KeyCard& card : Cards) {
        out += "### " + std::string(card.title) + "\n\n" + kit::keyCardMarkdownTable(card.rows);
    }
    return out;
}

} // namespace music

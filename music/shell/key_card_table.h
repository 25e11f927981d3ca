// The key cards: for each screen, dialog and menu of the editor, the keys and mouse actions it
// takes, as F1 shows them. The same rows make the key-card section of
// docs/music-editor-keys.md (a test keeps the two equal).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kit/core/key_card_rows.h"

namespace music {

// Keys at most KeyCardKeysWidth characters, actions at most KeyCardActionWidth.
using KeyCardRow = kit::KeyCardRow;

struct KeyCard {
    std::string_view title;
    std::span<const KeyCardRow> rows; // at most KeyCardMostRows
};

constexpr int KeyCardKeysWidth = 20;
constexpr int KeyCardActionWidth = 48;
constexpr int KeyCardMostRows = 19;

enum KeyCardId : int {
    MainScreenCard,
    MenusCard,
    MessageCard,
    QuestionCard,
    FileDialogCard,
    DescriptionCard,
    SignatureCard,
    PasteCard,
    MasterPasteCard,
    SegmentCard,
    QuantizeCard,
    NoteTransposeCard,
    MeasureTransposeCard,
    UnloadCard,
    InsertCard,
    RecordCard,
    StepRecordCard,
    TempoTapCard,
    KeyCardCount
};

const KeyCard& keyCard(int id);

// The card of a dialog state (dialog_state.h); the main screen's for every other number.
int keyCardOfState(int dialogState);

// The key-card section of the keys doc: a "### title" and a table of keys per card.
std::string keyCardsMarkdown();

} // namespace music

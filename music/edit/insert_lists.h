// The insert pane's two lists: item texts, hot letters, the dialogs they open and the kind of
// event the Ins key makes for each.
#pragma once

#include <cstdint>
#include <span>

#include "music/state/dialog_state.h"

namespace music {

struct Editor;

struct InsertItem {
    const char* text; // 18 characters, shown from column 46
    char hotLetter;
    int hotColumn;           // where the hot letter is shown on the item's row
    DialogState dialogState; // opened when the item is executed
    uint8_t kind;            // made by the Ins key
};

constexpr int InsertListColumn = 46;
constexpr int InsertListTop = 5;
constexpr int InsertItemWidth = 18;
constexpr int MeasureInsItem = 7;

std::span<const InsertItem> insertList(bool masterTrack);
// The list and the highlighted item of the current track.
std::span<const InsertItem> currentInsertList(const Editor& editor);
int& currentInsertChoice(Editor& editor);
int currentInsertChoice(const Editor& editor);

} // namespace music

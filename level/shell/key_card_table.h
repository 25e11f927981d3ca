// The key cards of the level editor: for each mode, the keys and mouse actions it takes and
// those of every mode, as F12 shows them. The same rows make the key-card section of
// docs/level-editor-keys.md (a test keeps the two equal).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kit/core/key_card_rows.h"
#include "level/data/editor_mode.h"

namespace level {

// Keys at most KeyCardKeysWidth characters, actions at most KeyCardActionWidth.
using KeyCardRow = kit::KeyCardRow;

constexpr int KeyCardKeysWidth = 14;
constexpr int KeyCardActionWidth = 36;
constexpr int KeyCardMostRows = 15; // with the rows of every mode

// The rows of a mode's own card, then the rows every mode shares.
std::span<const KeyCardRow> modeKeyCardRows(EditorMode mode);
std::span<const KeyCardRow> everyModeKeyCardRows();

// The key-card section of the keys doc: a "### title" and a table per mode, then the keys of
// every mode.
std::string keyCardsMarkdown();

} // namespace level

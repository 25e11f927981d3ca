// ZONEEDIT.INI: the EditorState as 64 words, 16-bit little-endian signed integers, 128 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "level/data/editor_state.h"

namespace level {

constexpr std::string_view SettingsFile = "ZONEEDIT.INI";
constexpr int SettingsFileBytes = 128;
constexpr std::string_view SettingsFileCorrupt = "ZONEEDIT.INI is either missing or corrupt";

// Fills the state from the file's bytes. False, with the state left alone, when the length
// is not 128, or when a word that selects a table entry at start-up is out of range: the
// mode (0..8), the current world (0..4) or a selected sector (0..15). The words the
// editor takes as values are held to their ranges: the highlighted world 0..4, the panel
// flags and the edited picture 0/1, the current object 0..255 and cell 0..1755, the selected
// translucent colour 0..7, the demo shown 0..3, the chosen pictures 0..49 and the music
// -1..35.
bool decodeEditorSettings(const uint8_t* bytes, size_t size, EditorState& state);
std::array<uint8_t, SettingsFileBytes> encodeEditorSettings(const EditorState& state);

// Reads the file of the current directory; a missing file is created empty (and so fails).
// A failure is the fatal error SettingsFileCorrupt. Returns false after a fatal error.
bool readSettingsFile(EditorState& state);
// Writes the 128 bytes through a temporary file in the same folder and a rename, so a
// failed write leaves the old file as it was; a failure is the fatal error
// "Unable to write file: ZONEEDIT.INI".
bool writeSettingsFile(const EditorState& state);

} // namespace level

// Reading and presetting the fields of an insert dialog.
#pragma once

#include <cstdint>
#include <string>

namespace music {

struct Editor;

constexpr char ZeroTime[] = "00000:000";

std::string& dialogText(Editor& editor, int index);
int numberField(const Editor& editor, int index);
uint32_t timeField(const Editor& editor, int index);
// A number field's text: `digits` digits with leading zeros and a trailing space.
std::string numberText(int value, int digits);
// The current track as a two-digit field; the first note track when the master track is
// current.
std::string currentTrackText(const Editor& editor);

} // namespace music

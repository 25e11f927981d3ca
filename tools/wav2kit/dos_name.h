// DOS 8.3 file names: the editors list and store a sample by such a name, so a converted sound
// is best written under one.
#pragma once

#include <string>
#include <string_view>

namespace wav2kit {

// Whether `name` (no folders) is an 8.3 name: 1..8 characters, optionally a dot and 1..3
// more, each a letter, a digit or one of !#$%&'()-@^_`{}~ (letters of either case: the kit
// finds names in any case).
bool isDosName(std::string_view name);

// An 8.3 name made from `name`: letters upper-cased, characters DOS refuses dropped, the part
// before the last dot cut to 8 and the part after it to 3; "SOUND" stands for an empty base.
std::string dosNameFor(std::string_view name);

} // namespace wav2kit

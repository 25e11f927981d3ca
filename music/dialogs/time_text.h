// Time texts of the project's current ticks per measure ("00002:001").
#pragma once

#include <cstdint>
#include <string>

namespace music {

struct TrackStore;

std::string FormatTime(const TrackStore& store, uint32_t ticks);
uint32_t ParseTime(const TrackStore& store, const std::string& text);
// The largest time a time text can show: measure 65535, last tick (TPM x 65536 - 1).
int64_t lastShownTime(const TrackStore& store);

} // namespace music

// Forgetting the WAV files of sample slots: the name goes and the placeholder sound comes back.
#pragma once

#include <string_view>

namespace music {

struct TrackStore;

// For each slot listed in `listedSlots` (one character per slot, its code the slot number
// 0..15, in order) whose tick in `ticks` (character i for slot i, code 1 = ticked) is set:
// loads the placeholder from BLANK in the start-up directory into its sound slot (skipped when
// the directory text is empty), sets Modified and empties its name. Slots not listed are
// skipped even when ticked. No voice is stopped. Returns false when the placeholder cannot be
// loaded: that slot and the ones after it stay as they were, the ones before stay unloaded.
bool UnloadSamples(TrackStore& store, std::string_view startupDirectory,
                   std::string_view listedSlots, std::string_view ticks);

} // namespace music

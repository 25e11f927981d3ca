/*
 * Walks the listed slots in order and empties each one that is ticked, loading its placeholder
 * sound before anything in the store changes.
 */
#include "music/edit/sample_unload.h"

#include "music/store/sample_slots.h"
#include "music/store/track_store.h"

namespace music {

bool UnloadSamples(TrackStore& store, std::string_view startupDirectory,
                   std::string_view listedSlots, std::string_view ticks) {
    for (const char listed : listedSlots) {
        const int slot = uint8_t(listed);
        if (slot >= SampleSlots || size_t(slot) >= ticks.size() || ticks[size_t(slot)] != 1)
            continue;
        // Sound slots count from 1: sample slot 5 reloads sound slot 6.
        if (!startupDirectory.empty() && !loadPlaceholder(startupDirectory, slot + 1)) return false;
        store.modified = true;
        store.sampleNames[size_t(slot)].clear();
    }
    return true;
}

} // namespace music

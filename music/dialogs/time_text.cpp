/*
 * Passes the store's current ticks per measure to the time conversions.
 */
#include "music/dialogs/time_text.h"

#include "music/store/track_store.h"

namespace music {

std::string FormatTime(const TrackStore& store, uint32_t ticks) {
    return timeToText(ticks, store.tickSignature);
}

uint32_t ParseTime(const TrackStore& store, const std::string& text) {
    return textToTime(text, store.tickSignature);
}

int64_t lastShownTime(const TrackStore& store) {
    // Widened before multiplying to avoid int overflow; 256 ticks give 16777215.
    return int64_t(store.tickSignature) * 65536 - 1;
}

} // namespace music

// Playback state of the in-editor sequencer.
#pragma once

#include <array>
#include <cstdint>

#include "music/store/track_store.h"

namespace music {

struct Playback {
    bool playing = false;
    bool autoRepeat = false;
    int32_t currentTick = 0;
    int32_t elapsedTicks = 0;
    uint8_t loopVal = 0;
    std::array<int, TrackCount> playbackPosition{};
};

} // namespace music

// Playback state of the in-editor sequencer.
#pragma once

#include <array>
#include <cstdint>

#include "music/cxe/sound_calls.h"
#include "music/store/track_store.h"

namespace music {

// Music voices 1..16 of the mixer; event voice v plays on voice v + 1.
constexpr int MusicVoices = 16;
constexpr int FullVolume = 63;

struct Playback {
    bool playing = false;
    bool autoRepeat = false;
    int32_t currentTick = 0;
    int32_t elapsedTicks = 0;
    uint8_t loopVal = 0;
    std::array<int, TrackCount> playbackPosition{};
    SoundCalls sound; // the mixer, or a log in tests
};

} // namespace music

// The mixer calls playback makes, as plain function pointers so tests can log them per pass.
#pragma once

#include "kit/kit.h"

namespace music {

struct SoundCalls {
    void (*playSound)(int slot, int voice, int frequency, int loop) = kit::playSound;
    void (*stopVoice)(int voice) = kit::stopVoice;
    void (*setVoiceVolume)(int voice, int volume) = kit::setVoiceVolume;
    void (*setVoiceFrequency)(int voice, int frequency) = kit::setVoiceFrequency;
    bool (*voicePlaying)(int voice) = kit::voicePlaying;
};

} // namespace music

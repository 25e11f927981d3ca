// Sound card settings: values left to the BLASTER environment variable, and the checks a
// real card's set-up would fail.
#pragma once

#include "kit/kit.h"

namespace kit::sound {

// Resolves port/irq/dma (-1 = take it from `blaster`, the variable's text or nullptr when it
// is not set) and checks them. Ok fills `settings`; otherwise the failure's status.
Status resolveSoundSettings(int port, int irq, int dma, const char* blaster,
                            SoundSettings& settings);

} // namespace kit::sound

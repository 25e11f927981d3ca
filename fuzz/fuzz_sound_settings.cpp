// The SOUND.INI reader on arbitrary text: it either fails with one of its two texts or gives
// four settings, the port converted from its decimal digits read as hexadecimal.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "music/sound_ini/sound_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const music::SoundSettingsResult result = music::parseSoundSettings(text);
    if (!result.ok) {
        if (result.error != music::RunSetupText && result.error != music::SoundOffText)
            __builtin_trap();
        return 0;
    }
    if (result.soundOn == 0 || !result.error.empty()) __builtin_trap();
    return 0;
}

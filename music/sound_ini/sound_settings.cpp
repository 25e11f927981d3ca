#include "music/sound_ini/sound_settings.h"

#include <array>
#include <climits>
#include <vector>

#include "kit/kit.h"

namespace music {

namespace {

bool isSeparator(char c) {
    return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// One signed decimal integer ending at a separator or the end; false for anything else.
bool readInteger(std::string_view text, size_t& at, long long& value) {
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    const size_t digitsStart = at;
    value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at++] - '0');
        if (value > INT_MAX) return false;
    }
    if (at == digitsStart) return false;
    if (at < text.size() && !isSeparator(text[at])) return false;
    if (negative) value = -value;
    return true;
}

// The file writes the port with the digits of its hexadecimal value: 220 means 0x220.
bool portFromDigits(long long written, int& port) {
    if (written <= 0) {
        port = int(written); // -1 (from BLASTER) and 0 are handed on as they are
        return true;
    }
    const std::string digits = std::to_string(written);
    long long value = 0;
    for (char digit : digits) value = value * 16 + (digit - '0');
    if (value > INT_MAX) return false;
    port = int(value);
    return true;
}

SoundSettingsResult failure(const char* text) {
    SoundSettingsResult result;
    result.error = text;
    return result;
}

} // namespace

SoundSettingsResult parseSoundSettings(std::string_view text) {
    std::array<long long, 4> values{};
    size_t at = 0;
    for (long long& value : values) {
        while (at < text.size() && isSeparator(text[at])) ++at;
        if (!readInteger(text, at, value)) return failure(RunSetupText);
    }
    SoundSettingsResult result;
    result.soundOn = int(values[0]);
    if (result.soundOn == 0) return failure(SoundOffText);
    if (!portFromDigits(values[1], result.port)) return failure(RunSetupText);
    result.irq = int(values[2]);
    result.dma = int(values[3]);
    result.ok = true;
    return result;
}

SoundSettingsResult ReadSoundSettings(std::string_view dosPath) {
    // Four numbers and their separators; what follows them is never looked at.
    constexpr size_t MostBytes = 4096;
    std::vector<uint8_t> bytes;
    if (kit::readFile(dosPath, MostBytes, bytes) != 0) return failure(RunSetupText);
    return parseSoundSettings(std::string(bytes.begin(), bytes.end()));
}

} // namespace music

#include "kit/sound/blaster.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace kit::sound {

namespace {

// The value after `letter` in a BLASTER text such as "A220 I5 D1 T6" (letters in any case and
// order, separated by blanks), read in `base`; none when the letter is missing or its value
// is not a number.
std::optional<int> blasterValue(const char* blaster, char letter, int base) {
    const char* cursor = blaster;
    while (*cursor) {
        while (*cursor == ' ' || *cursor == '\t') ++cursor;
        if (std::toupper(static_cast<unsigned char>(*cursor)) == letter) {
            const char* digits = cursor + 1;
            char* end = nullptr;
            const long value = std::strtol(digits, &end, base);
            const bool wholeWord = end != digits && (*end == '\0' || *end == ' ' || *end == '\t');
            if (wholeWord && value >= 0 && value <= 0xFFFF) return static_cast<int>(value);
            return std::nullopt;
        }
        while (*cursor && *cursor != ' ' && *cursor != '\t') ++cursor;
    }
    return std::nullopt;
}

bool takeFromBlaster(int& value, const char* blaster, char letter, int base) {
    if (value != -1) return true;
    if (!blaster) return false;
    const std::optional<int> found = blasterValue(blaster, letter, base);
    if (!found) return false;
    value = *found;
    return true;
}

// Sound Blaster cards answer a DSP reset only at the base ports their jumpers offer,
// 0x210..0x280 in steps of 0x10, and raise only ISA interrupt lines 2..15 (2 being the
// cascade that a card set to 9 reaches); anything else is treated as a card that does not
// answer.
bool plausiblePort(int port) {
    return port >= 0x210 && port <= 0x280 && port % 0x10 == 0;
}
bool plausibleIrq(int irq) {
    return irq >= 2 && irq <= 15;
}

} // namespace

Status resolveSoundSettings(int port, int irq, int dma, const char* blaster,
                            SoundSettings& settings) {
    if (!takeFromBlaster(port, blaster, 'A', 16) || !takeFromBlaster(irq, blaster, 'I', 10) ||
        !takeFromBlaster(dma, blaster, 'D', 10))
        return Status::BlasterNotSet;
    if (!plausiblePort(port) || !plausibleIrq(irq)) return Status::DspResetFailed;
    // Only the 8-bit DMA channels 0..3 can carry the mixer's 8-bit transfers.
    if (dma < 0 || dma > 3) return Status::DmaNotSupported;
    settings = {port, irq, dma};
    return Status::Ok;
}

} // namespace kit::sound

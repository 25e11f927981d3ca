/*
 * Builds the raw bytes a MidiEvent carries and takes meta events apart again. pitchWheelMessage
 * and textMessage only reshape their arguments for channelMessage and metaMessage, and readMeta
 * reverses metaMessage. Channel and data values are masked, not refused, so key 128 becomes key 0.
 */
#include "tools/midi/midi_song.h"

namespace midi {

std::vector<uint8_t> channelMessage(uint8_t status, int channel, int first, int second) {
    std::vector<uint8_t> message{uint8_t(status | (channel & 15)), uint8_t(first & 127)};
    if (second >= 0) message.push_back(uint8_t(second & 127));
    return message;
}

std::vector<uint8_t> pitchWheelMessage(int channel, int value) {
    return channelMessage(PitchWheel, channel, value & 127, (value >> 7) & 127);
}

std::vector<uint8_t> metaMessage(uint8_t type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> message{0xFF, type};
    // The length as a variable-length quantity: seven bits a byte, the high bit on all but the
    // last.
    std::vector<uint8_t> length{uint8_t(data.size() & 127)};
    // A size of 200 leaves 72 as the last byte and puts 0x81 before it: 81 48.
    for (size_t rest = data.size() >> 7; rest > 0; rest >>= 7)
        length.insert(length.begin(), uint8_t(0x80 | (rest & 127)));
    message.insert(message.end(), length.begin(), length.end());
    message.insert(message.end(), data.begin(), data.end());
    return message;
}

std::vector<uint8_t> textMessage(uint8_t type, const std::string& text) {
    return metaMessage(type, std::vector<uint8_t>(text.begin(), text.end()));
}

bool isMeta(const std::vector<uint8_t>& message) {
    return message.size() >= 2 && message[0] == 0xFF;
}

bool readMeta(const std::vector<uint8_t>& message, uint8_t& type, std::vector<uint8_t>& data) {
    if (!isMeta(message)) return false;
    size_t at = 2, length = 0;
    for (int bytes = 0;; ++bytes) {
        // Four length bytes are the most the file format allows.
        if (at >= message.size() || bytes == 4) return false;
        const uint8_t byte = message[at++];
        length = length << 7 | (byte & 127);
        if (!(byte & 0x80)) break;
    }
    // type and data are written only past this check, so a false return leaves them as they were.
    // Bytes beyond the stated length are ignored.
    if (message.size() - at < length) return false;
    type = message[1];
    data.assign(message.begin() + std::ptrdiff_t(at),
                message.begin() + std::ptrdiff_t(at + length));
    return true;
}

} // namespace midi

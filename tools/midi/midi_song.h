// A Standard MIDI File as plain records, between the project conversions and libsmf: each
// track's events in file order, each event its raw message.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace midi {

struct MidiEvent {
    uint32_t pulse = 0;           // from the start of the song, in the file's time division
    std::vector<uint8_t> message; // status and data bytes; a meta event as FF, type, length, data
    double seconds = 0;           // through the tempo map; filled by the reader
};

struct MidiTrack {
    std::vector<MidiEvent> events; // in time order; a written track ends at its last event
};

struct MidiSong {
    int format = 1;
    int pulsesPerQuarter = 96;
    std::vector<MidiTrack> tracks;
};

// Meta event types the conversions read or write.
enum MetaType : uint8_t {
    MetaText = 0x01,
    MetaTrackName = 0x03,
    MetaMarker = 0x06,
    MetaEndOfTrack = 0x2F,
    MetaTempo = 0x51,
    MetaTimeSignature = 0x58,
};

// Channel messages by their status nibble.
enum ChannelStatus : uint8_t {
    NoteOff = 0x80,
    NoteOn = 0x90,
    PolyPressure = 0xA0,
    ControlChange = 0xB0,
    ProgramChange = 0xC0,
    ChannelPressure = 0xD0,
    PitchWheel = 0xE0,
};

constexpr int PitchWheelCentre = 8192; // the 14-bit value of an unbent note

std::vector<uint8_t> channelMessage(uint8_t status, int channel, int first, int second = -1);
std::vector<uint8_t> pitchWheelMessage(int channel, int value); // value 0..16383
std::vector<uint8_t> metaMessage(uint8_t type, const std::vector<uint8_t>& data);
std::vector<uint8_t> textMessage(uint8_t type, const std::string& text);

bool isMeta(const std::vector<uint8_t>& message);
// The type and data of a meta event; false when the message is not a whole meta event.
bool readMeta(const std::vector<uint8_t>& message, uint8_t& type, std::vector<uint8_t>& data);

} // namespace midi

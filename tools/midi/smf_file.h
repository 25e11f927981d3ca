// Standard MIDI Files through libsmf: a MidiSong to the bytes of a file and back.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tools/midi/midi_song.h"

namespace midi {

// The bytes of the song as a Standard MIDI File; false with `error` set when libsmf refuses it.
bool writeMidiBytes(const MidiSong& song, std::vector<uint8_t>& bytes, std::string& error);
// Reads the bytes of a Standard MIDI File of format 0 or 1 timed in pulses per quarter note
// (libsmf reads no other): every track's events in file order, each with its seconds through
// the tempo map. False with `error` set for bytes that are not such a file.
bool readMidiBytes(std::span<const uint8_t> bytes, MidiSong& song, std::string& error);

} // namespace midi

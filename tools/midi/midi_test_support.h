// Reading MIDI songs back in tests: each event of a track as a short line, and songs through
// the bytes of a file so that their events carry seconds.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/midi/midi_song.h"
#include "tools/midi/smf_file.h"

namespace midi::test {

// "32 on 1 60", "64 off 1 60", "0 program 1 3", "0 cc 2 7 127", "0 bend 2 8192",
// "0 marker IfLessGoto 2 1", "0 name KICK.WAV", "0 text Sample 1: KICK.WAV",
// "0 tempo 457143", "0 time 4 2 24 8", "512 end"; note-ons of velocity 100 without it.
inline std::string describe(const MidiEvent& event) {
    const std::vector<uint8_t>& m = event.message;
    std::string text = std::to_string(event.pulse) + " ";
    uint8_t type = 0;
    std::vector<uint8_t> data;
    if (readMeta(m, type, data)) {
        const std::string words(data.begin(), data.end());
        switch (type) {
        case MetaTrackName:
            return text + "name " + words;
        case MetaText:
            return text + "text " + words;
        case MetaMarker:
            return text + "marker " + words;
        case MetaEndOfTrack:
            return text + "end";
        case MetaTempo:
            return text + "tempo " + std::to_string(data[0] << 16 | data[1] << 8 | data[2]);
        case MetaTimeSignature:
            text += "time";
            for (const uint8_t byte : data) text += " " + std::to_string(byte);
            return text;
        default:
            return text + "meta " + std::to_string(type);
        }
    }
    const int channel = m[0] & 15;
    const std::string on = " " + std::to_string(channel) + " ";
    switch (m[0] & 0xF0) {
    case NoteOn:
        return text + "on" + on + std::to_string(m[1]) +
               (m[2] == 100 ? "" : " v" + std::to_string(m[2]));
    case NoteOff:
        return text + "off" + on + std::to_string(m[1]);
    case ProgramChange:
        return text + "program" + on + std::to_string(m[1]);
    case ControlChange:
        return text + "cc" + on + std::to_string(m[1]) + " " + std::to_string(m[2]);
    case PitchWheel:
        return text + "bend" + on + std::to_string(m[1] | m[2] << 7);
    default:
        return text + "other";
    }
}

inline std::vector<std::string> describe(const MidiTrack& track) {
    std::vector<std::string> lines;
    for (const MidiEvent& event : track.events) lines.push_back(describe(event));
    return lines;
}

// The song as a file reads it back: libsmf's order and seconds.
inline MidiSong throughFile(const MidiSong& song) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(writeMidiBytes(song, bytes, error)) << error;
    MidiSong read;
    EXPECT_TRUE(readMidiBytes(bytes, read, error)) << error;
    return read;
}

} // namespace midi::test

// The demo music: synthesized samples and songs built in a track store, saved as CAS projects
// and compiled to CXE by the music editor's own compiler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "music/store/track_store.h"

namespace mkdata {

struct Sample {
    std::string name; // 8.3 upper case, at most 12 characters
    std::vector<uint8_t> wav;
};

// KICK.WAV, SNARE.WAV, HIHAT.WAV, BASS.WAV, LEAD.WAV: 8-bit mono 22050 Hz, under 64 KB each.
std::vector<Sample> demoSamples();

struct Song {
    std::string project;  // "DEMO1.CAS"
    std::string levelCxe; // the one-character name the levels use: "1.CXE"
};
constexpr int SongCount = 3;
std::vector<Song> demoSongs();

// Fills the store with song 0..2 (tracks normalized, sample names set, project name set).
void buildSong(int number, music::TrackStore& store);

} // namespace mkdata

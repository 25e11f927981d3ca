#include "tools/mkdata/music_data.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kit/sound/wav_file.h"

namespace mkdata {

namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979;

// The signal (-1..1) as 8-bit unsigned samples in a WAV file.
std::vector<uint8_t> wavFile(const std::vector<double>& signal) {
    std::vector<uint8_t> samples;
    samples.reserve(signal.size());
    for (const double value : signal)
        samples.push_back(
            static_cast<uint8_t>(std::lround(128 + 127 * std::clamp(value, -1.0, 1.0))));
    return kit::sound::playableWavBytes(samples, Rate);
}

// White noise from a fixed seed, so every run writes the same samples.
struct NoiseSource {
    uint32_t state = 12345;
    double next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    }
};

std::vector<double> kick() {
    std::vector<double> s(Rate / 4);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        phase += 2 * Pi * (45 + 120 * std::exp(-t * 30)) / Rate;
        s[i] = std::sin(phase) * std::exp(-t * 12);
    }
    return s;
}

std::vector<double> snare() {
    std::vector<double> s(Rate / 5);
    NoiseSource noise;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        s[i] = (0.7 * noise.next() + 0.4 * std::sin(2 * Pi * 185 * t)) * std::exp(-t * 18);
    }
    return s;
}

std::vector<double> hihat() {
    std::vector<double> s(Rate / 16);
    NoiseSource noise{777};
    double previous = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double white = noise.next();
        s[i] = (white - previous) * 0.5 * std::exp(-t * 60);
        previous = white;
    }
    return s;
}

// Pitched samples sound their root (C) when played at their own rate (note 24).
std::vector<double> bass() {
    std::vector<double> s(Rate * 6 / 10);
    double smooth = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double saw = 2 * std::fmod(t * 130.81, 1.0) - 1;
        smooth += (saw - smooth) * 0.25;
        s[i] = smooth * 0.9 * std::exp(-t * 3) * std::min(1.0, t * 400);
    }
    return s;
}

std::vector<double> lead() {
    std::vector<double> s(Rate / 2);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double vibrato = 1 + 0.006 * std::sin(2 * Pi * 5.5 * t) * std::min(1.0, t * 4);
        const double cycle = std::fmod(t * 523.25 * vibrato, 1.0);
        const double pulse = cycle < 0.3 ? 0.6 : -0.6;
        const double envelope = std::min(1.0, t * 200) * (0.55 + 0.45 * std::exp(-t * 8)) *
                                std::min(1.0, (0.5 - t) * 20);
        s[i] = pulse * envelope;
    }
    return s;
}

// Samples in slots 0..4 and the voices of the tracks.
enum Slot { Kick, Snare, Hat, Bass, Lead };

struct Part {
    int ticksPerBeat;
    std::array<int, 4> bassRoots;             // one chord per measure of the loop (bass notes)
    std::array<std::array<int, 8>, 4> melody; // eight eighth notes per measure, -1 rest
    int loopCount;
    bool halfTime;
};

constexpr Part Parts[SongCount] = {
    // Upbeat: A minor, F, C, G.
    {32,
     {21, 17, 24, 19},
     {{{28, -1, 28, 26, 24, -1, 21, -1},
       {24, -1, 24, 26, 28, -1, 29, 28},
       {26, -1, 24, -1, 19, 21, 24, -1},
       {26, 26, 28, -1, 26, -1, 23, -1}}},
     2,
     false},
    // Slow: D minor, B flat, F, C, half-time drums and an arpeggio.
    {40,
     {14, 22, 17, 12},
     {{{14, 17, 21, 26, 21, 17, 14, 17},
       {22, 26, 29, 26, 22, 17, 22, 26},
       {17, 21, 24, 29, 24, 21, 17, 21},
       {12, 16, 19, 24, 19, 16, 12, 16}}},
     2,
     true},
    // Short groove: E minor and G, looped four times.
    {28,
     {16, 19, 16, 19},
     {{{28, -1, 30, 28, 26, 28, -1, 23},
       {26, -1, 26, 28, 30, 28, 26, -1},
       {28, -1, 30, 28, 26, 28, -1, 23},
       {26, 23, 21, 23, 19, -1, -1, -1}}},
     4,
     false},
};

void add(music::TrackStore& store, int track, int time, uint8_t kind, uint8_t a = 0, uint8_t b = 0,
         uint8_t c = 0, uint8_t d = 0) {
    music::InsertEvent(store, track, static_cast<uint32_t>(time), kind, a, b, c, d);
}

void note(music::TrackStore& store, int track, int time, int slot, int voice, int pitch) {
    add(store, track, time, music::PlayNote, static_cast<uint8_t>(slot),
        static_cast<uint8_t>(voice), static_cast<uint8_t>(pitch));
}

// The fifth above the root, or the fourth below it where the fifth lies above the highest note
// (30), so every bass note stays playable.
int fifth(int root) {
    return root + 7 <= 30 ? root + 7 : root - 5;
}

// One measure of drums, bass and melody.
void measure(music::TrackStore& store, const Part& part, int start, int chord, bool withMelody) {
    const int beat = part.ticksPerBeat;
    const int eighth = beat / 2;
    for (int b = 0; b < 4; ++b) {
        const int t = start + b * beat;
        if (!part.halfTime || b % 2 == 0) {
            if (b % 2 == 0) note(store, 1, t, Kick, Kick, 24);
            if (b % 2 == 1 || (part.halfTime && b == 2)) note(store, 2, t, Snare, Snare, 24);
        }
        note(store, 3, t, Hat, Hat, 24);
        note(store, 3, t + eighth, Hat, Hat, b % 2 ? 26 : 24);
    }
    const int root = part.bassRoots[chord];
    for (int e = 0; e < 8; ++e) {
        if (part.halfTime && e % 2) continue;
        note(store, 4, start + e * eighth, Bass, Bass, e == 3 || e == 7 ? fifth(root) : root);
    }
    if (!withMelody) return;
    for (int e = 0; e < 8; ++e) {
        const int pitch = part.melody[chord][e];
        if (pitch < 0) continue;
        note(store, 5, start + e * eighth, Lead, Lead, pitch);
        // An echo a beat later, quieter, on a voice of its own.
        if (e % 2 == 0 && pitch - 12 >= 0)
            note(store, 6, start + e * eighth + beat / 4, Lead, 5, pitch - 12);
    }
}

} // namespace

std::vector<Sample> demoSamples() {
    return {{"KICK.WAV", wavFile(kick())},
            {"SNARE.WAV", wavFile(snare())},
            {"HIHAT.WAV", wavFile(hihat())},
            {"BASS.WAV", wavFile(bass())},
            {"LEAD.WAV", wavFile(lead())}};
}

std::vector<Song> demoSongs() {
    return {{"DEMO1.CAS", "1.CXE"}, {"DEMO2.CAS", "2.CXE"}, {"DEMO3.CAS", "3.CXE"}};
}

// Layout: measure 0 drums and bass; measures 1..4 the tune, looped `loopCount` times through
// IncLoopVal and IfLessGoto back to measure 1; measure 5 an ending; RepeatMusic at its end.
// Every measure starts with a measure break, so measure m is break m.
void buildSong(int number, music::TrackStore& store) {
    const Part& part = Parts[number];
    music::clearProject(store);
    store.tickSignature = 4 * part.ticksPerBeat;
    const int bar = store.tickSignature;
    const std::vector<Sample> samples = demoSamples();
    for (size_t i = 0; i < samples.size(); ++i) store.sampleNames[i] = samples[i].name;
    store.description = "Starter demo song " + std::to_string(number + 1);
    store.projectName = demoSongs()[static_cast<size_t>(number)].project;

    add(store, music::MasterTrack, 0, music::SetAllVolume, 60);
    for (int m = 0; m <= 5; ++m) add(store, music::MasterTrack, m * bar, music::MeasureBreak);
    add(store, music::MasterTrack, 5 * bar - 2, music::IncLoopVal);
    add(store, music::MasterTrack, 5 * bar - 1, music::IfLessGoto,
        static_cast<uint8_t>(part.loopCount), 1);
    add(store, music::MasterTrack, 6 * bar - 1, music::RepeatMusic);
    add(store, 3, 0, music::ChannelVolume, Hat, 34);
    add(store, 4, 0, music::ChannelVolume, Bass, 58);
    add(store, 6, 0, music::ChannelVolume, 5, 30);

    measure(store, part, 0, 0, false);
    for (int m = 1; m <= 4; ++m) measure(store, part, m * bar, m - 1, true);
    measure(store, part, 5 * bar, 0, false);
    note(store, 5, 5 * bar, Lead, Lead, part.melody[0][0]);
    for (int track = 0; track < music::TrackCount; ++track) music::NormalizeTrack(store, track);
    store.modified = false;
}

} // namespace mkdata

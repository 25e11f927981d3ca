// A project's timeline as stored (loops and jumps not unrolled) as a type-1 MIDI song.
#pragma once

#include "music/store/track_store.h"
#include "tools/midi/conversion_losses.h"
#include "tools/midi/midi_song.h"

namespace midi {

constexpr int NoteVelocity = 100;     // a project's notes have no velocity; every note-on has this
constexpr int OwnPitchNote = 24;      // the note that plays a sample at its own rate ...
constexpr int OwnPitchKey = 60;       // ... is middle C
constexpr int BendRangeSemitones = 2; // the General MIDI default, so no file needs to set it

// Track 0 of the song is the conductor: the project's description as its name, the 4/4 time
// signature, the tempo, a text event per named sample slot ("Sample 1: KICK.WAV") and a marker
// per master event. Then one track per note track that holds events, named by the file name of
// the sample its first note plays (or "Track N"); each event on the MIDI channel of its voice.
// A note lasts until the next note or stop of its channel, a StopVoices or StopMusic, or the
// end of the song: the end of the measure of the project's last event. Before each note whose
// sample slot is not the channel's program, a program change to the slot.
MidiSong midiFromProject(const music::TrackStore& store, Losses& losses);

} // namespace midi

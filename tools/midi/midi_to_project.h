// A MIDI song as a project: the notes of MIDI channel c on track c + 1, at their times in
// passes through the song's tempo map.
#pragma once

#include "music/store/track_store.h"
#include "tools/midi/conversion_losses.h"
#include "tools/midi/midi_song.h"

namespace midi {

struct ImportOptions {
    int ticksPerMeasure = 0; // 1..256; 0 takes it from the tempo and time signature at the start
};

// Empties the store (clearProject) and fills it from the song, whose events carry their
// seconds (the reader fills them). Times are rounded to the nearest pass.
// - A note-on of channel c is a PlayNote on track c + 1, voice c, with the sample slot of the
//   channel's last program change (0..15) or slot c without one, the key folded by octaves
//   into the notes 0..30 (key 60 is note 24). A channel sounds one note at a time.
// - A note-off is a StopChannel at its pass (at least one pass after its note), unless a
//   later note of the channel starts by then, a StopVoices or StopMusic marker silences the
//   channel first, or it lies at the end of the song (the last event of the file).
// - Channel volume (CC 7) is a ChannelVolume; a pitch bend of a sounding note a PitchBend to
//   the bent rate (the bend range as the file sets it through RPN 0, else 2 semitones); a bend
//   held when a note starts bends that note too.
// - Markers that name a master event are the master track (MeasureBreaks numbered in order);
//   "Sample N: NAME" texts name the sample slots, and a track named like a WAV file names the
//   slot of its first note when no text did; the first track's name is the description.
// Whatever else the song holds is counted in `losses`; events past MaxEvents on a track are
// dropped from its end.
void projectFromMidi(const MidiSong& song, const ImportOptions& options, music::TrackStore& store,
                     Losses& losses);

} // namespace midi

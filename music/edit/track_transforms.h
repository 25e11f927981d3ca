// The run transforms of the Music menu: quantize, note transpose and the block move. Each
// works on events min(a, b)..max(a, b) of one track, touches each event of the run once, reads
// and writes only the bytes it changes, and takes the undo snapshot and sets Modified before
// changing anything. Indices past the last event are not events and are left alone.
#pragma once

#include <cstdint>
#include <string>

namespace music {

struct TrackStore;

constexpr int MaxPrecision = 8;
constexpr int MaxTransposeSteps = 24;

// The quantize grid of precision 0..8: TPM div 2^precision (TPM itself for 0).
int quantizeGrid(int tickSignature, int precision);
// A time rounded to the grid; a remainder of exactly half the grid rounds down. A time that
// would round up past `lastTime` becomes `lastTime` (one already past it, left by a smaller
// TPM, stays where it is rather than jumping back).
uint32_t quantizedTime(uint32_t time, int grid, int64_t lastTime);
// Rounds every event time of the run to the grid of the precision, then sorts the track.
// A grid of 1 tick or less does nothing at all (not even the undo snapshot).
void Quantize(TrackStore& store, int track, int precision, int a, int b);

// A note moved by `steps` semitones, brought back into 0..30 by whole octaves (the pitch name
// stays): -24..-6 go up three octaves, -5..-1 up two, 31..54 down two.
int transposedNote(int note, int steps);
// Moves the note of every PlayNote event of the run; other kinds are not touched. Nothing is
// done on an empty track. Times do not change, so the track is not sorted again.
void TransposeNotes(TrackStore& store, int track, int steps, int a, int b);

// Moves the run so that its first event lands on the time of `startText`, keeping its
// spacing; times are limited to the last time a time text can show. Then sorts the track.
// Nothing is done on an empty track.
void MoveBlock(TrackStore& store, int track, const std::string& startText, int a, int b);

} // namespace music

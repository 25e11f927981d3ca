// One event of a track as one line of the event list, and the names of notes.
#pragma once

#include <string>

namespace music {

struct TrackStore;

// "C0" for note 0, "C#1" for 13, "F#2" for 30.
std::string NoteName(int note);
// A read-out number: a blank, the decimal value, a blank.
std::string numberText(int value);

// Draws event `index` of `track` on `row` of the work page, its time at column x + 3 and its
// kind and operands after it. Events of kind 0 (empty slots) draw nothing.
void DrawEventLine(const TrackStore& store, int track, int index, int row, int x);

} // namespace music

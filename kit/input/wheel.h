// The mouse wheel as the programs see it: whole notches, queued as they arrive and handed out
// one per kit::readWheel, as the key buffer hands out keys. The backends (SDL events, scenario
// scripts) feed it.
#pragma once

namespace kit::input {

// Notches kept waiting for the program at most: a wheel spun faster than the passes read it
// loses the rest, so a list never goes on moving after the hand has stopped.
constexpr int MostPendingWheelNotches = 8;

// The wheel turned by `notches`: positive away from the user (up), negative toward (down).
// A turn the other way drops the notches still waiting, so a change of direction shows at once.
void addWheelNotches(int notches);

// Passes the waiting notches may go unread before they lapse: a turn made while the program
// reads no wheel (a title, a start-up wait, a prompt of its own) does not move a list later.
constexpr int WheelLapsePasses = 10;

// Once per retrace.
void wheelPass();

// At kit::init: nothing waiting.
void resetWheel();

} // namespace kit::input

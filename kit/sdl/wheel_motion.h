// Wheel events into whole notches. A wheel with clicks sends one notch an event; a touchpad or a
// smooth wheel sends many small fractions of one while the fingers move. The fractions add up
// here and only whole notches go on, so a short swipe moves a list one row, not one row an event.
#pragma once

namespace kit::sdl {

struct WheelMotion {
    float partial = 0; // the part of a notch turned but not yet handed on
};

// One wheel event: `amount` is the vertical amount as SDL gives it (preciseY: positive away
// from the user), `flipped` the event's natural-scrolling mark. Returns the whole notches it
// completes, positive up. A flipped event is turned back, so up is always the wheel or the
// fingers moving away from the user, the way the Up key points. An event the other way starts
// from nothing, so reversing answers with its first whole notch.
int wheelNotches(WheelMotion& motion, float amount, bool flipped);

// The window lost the focus: a part of a notch left over is dropped.
void resetWheelMotion(WheelMotion& motion);

} // namespace kit::sdl

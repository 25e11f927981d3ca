// The parts of the core that init and close put back to their starting state (kit/core only).
#pragma once

namespace kit::reset {

void drawing();   // clip box to the whole screen, put mode transparent
void display();   // palette black, text mode
void font();      // no glyphs, all widths 0
void blendMaps(); // every map empty
void search();    // no directory search in progress
void clock();     // the time of day from the backend again, not a script's

} // namespace kit::reset

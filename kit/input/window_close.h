// The window's close button as the programs see it: a request the program answers in its own
// way (its save question), never an end of the process by the kit.
#pragma once

namespace kit::input {

// The close button was clicked (or a scenario asked for it); kit::closeRequested() reports it
// once. Further clicks before the program has read it are the same request.
void requestClose();
// At kit::init: no request.
void resetCloseRequest();

} // namespace kit::input

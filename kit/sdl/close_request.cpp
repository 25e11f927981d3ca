/*
 * Decides whether a close click sends Esc or, when soon enough after the previous click, ends the
 * process.
 */
#include "kit/sdl/close_request.h"

namespace kit::sdl {

CloseAction closeClicked(CloseClicks& clicks, int64_t now, bool alwaysEsc) {
    const bool confirmed =
        !alwaysEsc && clicks.clicked && now - clicks.lastClick <= CloseConfirmNanoseconds;
    clicks.clicked = true;
    clicks.lastClick = now;
    return confirmed ? CloseAction::EndProcess : CloseAction::SendEsc;
}

} // namespace kit::sdl

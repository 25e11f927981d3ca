/*
 * Keeps a single flag, so clicks before closeRequested reads it merge into one request, and
 * reading clears it.
 */
#include "kit/input/window_close.h"

#include "kit/kit.h"

namespace kit::input {

namespace {

bool requested = false;

} // namespace

void requestClose() {
    requested = true;
}

void resetCloseRequest() {
    requested = false;
}

} // namespace kit::input

namespace kit {

bool closeRequested() {
    const bool was = input::requested;
    input::requested = false;
    return was;
}

} // namespace kit

/*
 * Holds one program-wide flag, off at start, with its setter and getter.
 */
#include "kit/kit.h"

namespace kit {

namespace {
bool alwaysEsc = false;
}

void setCloseButtonTypesEsc(bool always) {
    alwaysEsc = always;
}

bool closeButtonTypesEsc() {
    return alwaysEsc;
}

} // namespace kit

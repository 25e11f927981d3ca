// Confinement of every file name to one host folder, for unattended runs (the port's
// --sandbox option).
#pragma once

#include <string>

namespace kit {

// Confines every name to the host folder `folder` from now on: hostPath() gives "" (a name
// the kit cannot place, as on another drive) for anything outside it, so no file can be read,
// written or entered there. False when the folder does not exist; "" lifts the confinement.
bool setSandbox(const std::string& folder);

} // namespace kit

// What the kit core keeps about its backend and subsystems (kit/core only).
#pragma once

#include "kit/core/backend.h"

#include <vector>

namespace kit::backend {

// The selected backend, or the built-in null backend when none was selected.
const Backend& active();
PassHook passHook();
const std::vector<const Subsystem*>& subsystems();

} // namespace kit::backend

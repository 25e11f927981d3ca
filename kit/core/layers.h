// Layer storage of the kit core (kit/core only).
#pragma once

namespace kit::layers {

// Layer 0 and layers 1..count, all zeroed; false when memory runs out (nothing kept then).
bool allocate(int count);
void release();

} // namespace kit::layers

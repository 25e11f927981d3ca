// WAV capture of the rendered output (kit/sound only).
#pragma once

namespace kit::sound {

// Appends what the renderer produced since the last drain to the capture file, if any.
void drainCapture();

} // namespace kit::sound

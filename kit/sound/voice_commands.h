// The main thread's bookkeeping behind the kit's voice calls (kit/sound only).
#pragma once

namespace kit::sound {

// Not installed, no voice state, nothing held; with resetOutput() a fresh mixer.
void resetVoiceCommands();

// Queues the commands of this pass that were folded for want of room in the ring; they stay
// folded while the ring still lacks room. Called once per pass, before the pass renders.
void queueFoldedCommands();

// Frees sample buffers that no voice can read any more (the renderer has applied the
// command that took them off their voice). Called once per pass.
void releaseUnusedBuffers();

} // namespace kit::sound

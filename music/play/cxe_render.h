// Rendering a CXE file into a WAV as the player plays it, without a screen.
#pragma once

#include <functional>
#include <string>

#include "music/store/track_store.h"

namespace music {

enum class CxeRenderOutcome { Done, Unreadable, Invalid, SampleFailed, WriteFailed };

struct CxeRenderResult {
    CxeRenderOutcome outcome = CxeRenderOutcome::Done;
    std::string detail;      // the sample name or the kit's text of a failure
    int passes = 0;          // passes rendered
    bool musicEnded = false; // false when the render stopped at maxPasses
};

// The kit must be open with the sound installed (kit::initOffline). The file's samples are
// loaded from the current directory into slots 1..16; the bytecode plays on voices 1..16.
// Renders until the music ends (its end silences every voice, as in the player) or for
// maxPasses passes. Host paths.
CxeRenderResult renderCxeToWav(const std::string& cxePath, const std::string& wavPath,
                               int maxPasses, const std::function<void(int)>& progress = {});

} // namespace music

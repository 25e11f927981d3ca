// Reading a CXE file from disk for the music editor's player and tools.
#pragma once

#include <string_view>

#include "music/cxe/cxe_format.h"
#include "music/store/store_result.h"
#include "music/store/track_store.h"

namespace music {

static_assert(CxeSamples == SampleSlots);

// Reads a CXE file (DOS path): FileNotFound when it does not exist, InvalidFile unless
// readCxeBytes finds it Playable, else Done.
StoreOutcome readCxeFile(std::string_view dosPath, CxeContents& contents);

} // namespace music

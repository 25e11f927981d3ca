// Where each track's event list is scrolled to and what is selected in it.
#pragma once

#include <array>

#include "music/store/track_store.h"

namespace music {

struct TrackViewRecord {
    int viewTop = 0;
    int cursor = 0;
    int anchor = 0; // the selection is every event from cursor to anchor inclusive
};

struct TrackViewState {
    std::array<TrackViewRecord, TrackCount> views{};
    int focusedPane = 0; // 0 event list, 1 insert pane, 2 track selector
};

} // namespace music

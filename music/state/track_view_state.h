// Where each track's event list is scrolled to and what is selected in it, and which pane of
// the main screen has the focus.
#pragma once

#include <array>

#include "music/store/track_store.h"

namespace music {

struct TrackViewRecord {
    int viewTop = 0;
    int cursor = 0;
    int anchor = 0; // the selection is every event from cursor to anchor inclusive
};

enum FocusPaneKind { EventListPane = 0, InsertPane = 1, TrackSelectorPane = 2 };

struct TrackViewState {
    std::array<TrackViewRecord, TrackCount> views{};
    int focusedPane = EventListPane;
    // The highlighted item of each insert list: the master track's (0..7) and the note
    // tracks' (0..3); which one is in use follows whether the master track is current.
    int masterInsertChoice = 0;
    int noteInsertChoice = 0;
};

} // namespace music

// What the editing dialogs read of the current track: its event count and its view.
#pragma once

#include "music/state/editor.h"

namespace music {

inline int currentEventCount(const Editor& editor) {
    return editor.store.tracks[size_t(editor.store.currentTrack)].eventCount;
}

inline TrackViewRecord& currentTrackView(Editor& editor) {
    return editor.trackView.views[size_t(editor.store.currentTrack)];
}

} // namespace music

#include "music/edit/clipboard_undo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "music/dialogs/time_text.h"
#include "music/state/dialog_state.h"
#include "music/state/editor.h"

namespace music {

namespace {

uint8_t* slot(TrackPage& page, int index) {
    return page.data() + size_t(index) * EventSize;
}

} // namespace

void TakeUndo(TrackStore& store, int track) {
    const Track& source = store.tracks[size_t(track)];
    store.undo.page = source.page;
    store.undo.eventCount = source.eventCount;
    store.undo.trackPlusOne = track + 1;
}

void Undo(TrackStore& store) {
    if (store.undo.trackPlusOne == 0) return;
    Track& target = store.tracks[size_t(store.undo.trackPlusOne - 1)];
    target.page = store.undo.page;
    target.eventCount = store.undo.eventCount;
    store.undo.trackPlusOne = 0;
}

void CopySelection(TrackStore& store, int track, int a, int b) {
    Track& source = store.tracks[size_t(track)];
    if (source.eventCount == 0) return;
    // A selection left behind by a shorter track (after an undo) ends at the last event, so
    // that no empty slot becomes a clipboard event.
    const int lo = std::clamp(std::min(a, b), 0, source.eventCount - 1);
    const int hi = std::clamp(std::max(a, b), 0, source.eventCount - 1);
    const int count = hi - lo + 1;
    std::memcpy(slot(store.clipboard.page, 0), slot(source.page, lo), size_t(count) * EventSize);
    store.clipboard.clipCount = count;
    store.clipboard.clipSource = track;
}

void DeleteRange(TrackStore& store, int track, int a, int b) {
    TakeUndo(store, track);
    store.modified = true;
    Track& target = store.tracks[size_t(track)];
    const int n = target.eventCount;
    if (n > 0) {
        // Indices past the last event would make the move and the zeroing below reach events
        // outside the selection; the selection ends at the last event instead.
        const int lo = std::clamp(std::min(a, b), 0, n - 1);
        const int hi = std::clamp(std::max(a, b), 0, n - 1);
        const int removed = hi - lo + 1;
        std::memmove(slot(target.page, lo), slot(target.page, hi + 1),
                     size_t(n - 1 - hi) * EventSize);
        // The freed slots and the first free slot after them are zero, as every slot past
        // the end of a track must be.
        const int zeroEnd = std::min(n + 1, MaxEvents);
        std::memset(slot(target.page, n - removed), 0, size_t(zeroEnd - (n - removed)) * EventSize);
        target.eventCount = n - removed;
    }
    if (track == MasterTrack) NormalizeTrack(store, track);
}

void PasteInto(Editor& editor, int destination, bool changeStart, const std::string& startText) {
    TrackStore& store = editor.store;
    const int64_t start = ParseTime(store, startText);
    TakeUndo(store, destination);
    store.modified = true;
    Track& target = store.tracks[size_t(destination)];
    const int pasted = store.clipboard.clipCount;
    if (target.eventCount + pasted > MaxEvents) {
        editor.shell.dialogState = TrackFullMessage;
        return;
    }
    store.currentTrack = destination;
    const int64_t lastTime = lastShownTime(store);
    int64_t base = 0;
    for (int i = 0; i < pasted; ++i) {
        const int index = target.eventCount + i;
        std::memcpy(slot(target.page, index), slot(store.clipboard.page, i), EventSize);
        int64_t time = eventTime(store, destination, index);
        if (changeStart) {
            if (i == 0) base = time;
            time += start - base;
        }
        setEventTime(store, destination, index, uint32_t(std::clamp<int64_t>(time, 0, lastTime)));
    }
    target.eventCount += pasted;
    NormalizeTrack(store, destination);
}

} // namespace music

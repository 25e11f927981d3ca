// The edit history on the largest project: all 17 tracks full (8000 events each). Recording
// the step of one changed event (the snapshot taken and compared), and one undo and redo with
// the project put back. Each must stay well under a frame (1/70 s: 14.3 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "music/shell/project_history.h"
#include "music/state/editor.h"
#include "music/store/track_store.h"

namespace {

std::unique_ptr<music::Editor> fullProject() {
    auto editor = std::make_unique<music::Editor>();
    for (int track = 0; track < music::TrackCount; ++track) {
        for (int i = 0; i < music::MaxEvents; ++i)
            music::writeEvent(editor->store, track, i,
                              music::TrackEvent{uint32_t(i * 16), music::PlayNote, 0, 0, 24, 0});
        editor->store.tracks[size_t(track)].eventCount = music::MaxEvents;
    }
    editor->store.modified = true;
    music::followProjectHistory(*editor); // the history starts on it
    return editor;
}

void BM_RecordOneStepOfFullTracks(benchmark::State& state) {
    const auto editor = fullProject();
    uint8_t note = 0;
    for (auto _ : state) {
        music::setEventByte(editor->store, 7, 4000, 6, ++note);
        editor->history.actionRunning = true; // the key of the edit has been let go
        music::followProjectHistory(*editor);
    }
}
BENCHMARK(BM_RecordOneStepOfFullTracks)->Unit(benchmark::kMicrosecond);

void BM_UndoAndRedoOnFullTracks(benchmark::State& state) {
    const auto editor = fullProject();
    music::setEventByte(editor->store, 7, 4000, 6, 99);
    editor->history.actionRunning = true;
    music::followProjectHistory(*editor);
    for (auto _ : state) {
        music::undoProjectStep(*editor);
        music::redoProjectStep(*editor);
    }
    state.SetLabel("one undo and one redo");
}
BENCHMARK(BM_UndoAndRedoOnFullTracks)->Unit(benchmark::kMicrosecond);

} // namespace

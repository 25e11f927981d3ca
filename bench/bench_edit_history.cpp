// The edit history on the largest project, all 17 tracks full (8000 events each), and on the
// starter level with its largest level, cells, objects and both pictures: recording the step
// of one change (the snapshot taken and compared), and one undo and redo with the state put
// back. Each must stay well under a frame (1/70 s: 14.3 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/starter_level_editor.h"
#include "level/controls/editor.h"
#include "level/shell/level_history.h"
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

void BM_RecordOneLevelStep(benchmark::State& state) {
    bench::StarterLevelEditor starter("bench_edit_history");
    if (!starter.open()) {
        state.SkipWithError(starter.error.c_str());
        return;
    }
    level::Editor& editor = *starter.editor;
    level::followLevelHistory(editor); // the history starts on the level
    int16_t code = 0;
    for (auto _ : state) {
        level::tileCell(editor.data.tileMap, 0, 5, 5) = ++code % 700;
        editor.data.unsavedChanges = true;
        editor.history.actionRunning = true; // the stroke's button has been let go
        level::followLevelHistory(editor);
    }
}
BENCHMARK(BM_RecordOneLevelStep)->Unit(benchmark::kMicrosecond);

void BM_UndoAndRedoOfALevelStep(benchmark::State& state) {
    bench::StarterLevelEditor starter("bench_edit_history_undo");
    if (!starter.open()) {
        state.SkipWithError(starter.error.c_str());
        return;
    }
    level::Editor& editor = *starter.editor;
    level::followLevelHistory(editor);
    level::tileCell(editor.data.tileMap, 0, 5, 5) = 17;
    editor.data.unsavedChanges = true;
    editor.history.actionRunning = true;
    level::followLevelHistory(editor);
    for (auto _ : state) {
        level::undoLevelStep(editor);
        level::redoLevelStep(editor);
    }
    state.SetLabel("one undo and one redo");
}
BENCHMARK(BM_UndoAndRedoOfALevelStep)->Unit(benchmark::kMicrosecond);

} // namespace

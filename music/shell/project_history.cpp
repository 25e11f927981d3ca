/*
 * Undo and redo for the whole project. Each state is flattened by takeProjectSnapshot into a block
 * of bytes of fixed size and layout, so two states can be compared byte by byte and a changed
 * offset tells which track it belongs to. Every pass followProjectHistory tells the kit's history
 * whether input is still going on, so that one held key or drag becomes one step. Undo and redo
 * move within the steps, and putBack then writes the current snapshot into the store.
 */
#include "music/shell/project_history.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "kit/kit.h"
#include "music/play/sequencer.h"
#include "music/state/editor.h"
#include "music/store/sample_slots.h"
#include "music/store/track_store.h"

namespace music {

namespace {

// Ctrl with a letter gives the letter's place in the alphabet: Y is the 25th, Z the 26th.
constexpr uint8_t CtrlY = 25;
constexpr uint8_t CtrlZ = 26;
constexpr size_t TextField = 64; // a length byte and the characters of a name or description
constexpr size_t TrackBytes = sizeof(int32_t) + TrackPageSize;
// The two integers are the tick signature and the measure count; the 1 beside SampleSlots is the
// description. Anything added to the snapshot's head must be counted here, or the tracks after it
// no longer start where stepName expects them.
constexpr size_t HeadBytes =
    2 * sizeof(int32_t) + sizeof(TrackStore::measureIndex) + TextField * (1 + SampleSlots);
constexpr size_t SnapshotBytes = HeadBytes + TrackBytes * TrackCount;

size_t putInt(std::vector<uint8_t>& out, size_t at, int32_t value) {
    std::memcpy(out.data() + at, &value, sizeof value);
    return at + sizeof value;
}
// Moves `at` past the value, so the reads must come in exactly the order of the writes.
int32_t getInt(const std::vector<uint8_t>& in, size_t& at) {
    int32_t value = 0;
    std::memcpy(&value, in.data() + at, sizeof value);
    at += sizeof value;
    return value;
}
// Text beyond 63 characters is cut. The rest of the field is zeroed, as a reused vector may hold
// older bytes that would look like a change: "ab" becomes 2, a, b and 61 zeros.
size_t putText(std::vector<uint8_t>& out, size_t at, const std::string& text) {
    const size_t length = std::min(text.size(), TextField - 1);
    out[at] = static_cast<uint8_t>(length);
    std::memcpy(out.data() + at + 1, text.data(), length);
    std::memset(out.data() + at + 1 + length, 0, TextField - 1 - length);
    return at + TextField;
}
std::string getText(const std::vector<uint8_t>& in, size_t& at) {
    const size_t length = std::min<size_t>(in[at], TextField - 1);
    std::string text(reinterpret_cast<const char*>(in.data() + at + 1), length);
    at += TextField;
    return text;
}

// What a step changed, for the record: the tracks it touched, or the project's values.
std::string stepName(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
    std::set<int> tracks;
    bool values = false;
    for (const kit::history::ChangedBytes& change : kit::history::changedBytes(before, after)) {
        if (change.offset < HeadBytes) values = true;
        const size_t end = change.offset + change.after.size();
        for (size_t at = std::max(change.offset, HeadBytes); at < end; at += TrackBytes)
            tracks.insert(static_cast<int>((at - HeadBytes) / TrackBytes));
    }
    // Touched tracks take precedence: a step that changes the tick signature and track 3 is called
    // "track 3". Equal snapshots give an empty name.
    if (tracks.empty()) return values ? "project values" : "";
    if (tracks.size() > 1) return std::to_string(tracks.size()) + " tracks";
    const int track = *tracks.begin();
    return track == 0 ? "master track" : "track " + std::to_string(track);
}

// Reads the fields in the order takeProjectSnapshot wrote them; change the two together. Playback
// stops first, because the track pages are overwritten below.
void putBack(Editor& editor, const std::vector<uint8_t>& snapshot) {
    TrackStore& store = editor.store;
    StopPlayback(editor.playback);
    size_t at = 0;
    store.tickSignature = getInt(snapshot, at);
    store.measureCount = getInt(snapshot, at);
    std::memcpy(&store.measureIndex, snapshot.data() + at, sizeof store.measureIndex);
    at += sizeof store.measureIndex;
    store.description = getText(snapshot, at);
    for (int slot = 0; slot < SampleSlots; ++slot) {
        std::string name = getText(snapshot, at);
        std::string& held = store.sampleNames[size_t(slot)];
        // An unchanged name keeps its loaded sound, so most undo steps read no sample file.
        if (name == held) continue;
        // The name is kept even when its file cannot be loaded; only the sound becomes the
        // placeholder.
        held = std::move(name);
        // The slot's sound follows its name: the placeholder for none, else the file.
        if (held.empty() || !isSafeSampleName(held) || kit::loadWav(slot + 1, held) != 0)
            loadPlaceholder(editor.shell.startupDirectory, slot + 1);
    }
    for (Track& track : store.tracks) {
        track.eventCount = getInt(snapshot, at);
        std::memcpy(track.page.data(), snapshot.data() + at, TrackPageSize);
        at += TrackPageSize;
    }
    // Undoing or redoing back to the saved state clears the modified mark again.
    store.modified = !kit::history::atSaved(editor.history.steps);
}

bool inputGoesOn(const Editor& editor) {
    const InputState& input = editor.input;
    // A key still down (its release not yet seen) keeps a held key's repeats in one step.
    const bool keyDown = input.lastScanCode != 0 && input.lastScanCode < 0x80;
    // A button at -1 still counts, so what a handler changes on release joins the step of the
    // drag. A recording counts throughout, even between notes.
    return !input.key.empty() || input.mouseButton != 0 || input.space != 0 || keyDown ||
           editor.shell.dialogState == RecordingInProgressState;
}

} // namespace

// Whole pages are copied whatever the event count, which keeps every track at a fixed offset.
void takeProjectSnapshot(const TrackStore& store, std::vector<uint8_t>& snapshot) {
    snapshot.resize(SnapshotBytes);
    size_t at = putInt(snapshot, 0, store.tickSignature);
    at = putInt(snapshot, at, store.measureCount);
    std::memcpy(snapshot.data() + at, &store.measureIndex, sizeof store.measureIndex);
    at += sizeof store.measureIndex;
    at = putText(snapshot, at, store.description);
    for (const std::string& name : store.sampleNames) at = putText(snapshot, at, name);
    for (const Track& track : store.tracks) {
        at = putInt(snapshot, at, track.eventCount);
        std::memcpy(snapshot.data() + at, track.page.data(), TrackPageSize);
        at += TrackPageSize;
    }
}

namespace {

// The snapshot is handed over as a function holding a reference to the editor, so the bytes are
// copied only when the history asks for them.
kit::history::ActionState actionState(Editor& editor) {
    return {
        editor.store.projectsOpened, editor.store.modified,
        [&editor](std::vector<uint8_t>& snapshot) { takeProjectSnapshot(editor.store, snapshot); },
        stepName};
}

} // namespace

void followProjectHistory(Editor& editor) {
    kit::history::followActions(editor.history, inputGoesOn(editor), actionState(editor));
}

// An empty result means there was nothing to undo; the project and a running playback are then
// left alone.
std::string undoProjectStep(Editor& editor) {
    const std::string what = kit::history::undoStep(editor.history.steps);
    if (!what.empty()) putBack(editor, editor.history.steps.current);
    return what;
}

std::string redoProjectStep(Editor& editor) {
    const std::string what = kit::history::redoStep(editor.history.steps);
    if (!what.empty()) putBack(editor, editor.history.steps.current);
    return what;
}

bool projectHistoryKeys(Editor& editor) {
    const std::string& key = editor.input.key;
    if (key.size() != 1) return false;
    const auto code = static_cast<uint8_t>(key[0]);
    if (code != CtrlZ && code != CtrlY) return false;
    // An edit whose keys are still held is a step first, so that Ctrl+Z takes back that edit.
    if (editor.history.actionRunning) kit::history::endAction(editor.history, actionState(editor));
    // Shift is taken from the key press itself, as input.shift is also set by a held mouse button
    // and would turn an undo into a redo.
    if (code == CtrlZ && !editor.input.keyShifted)
        undoProjectStep(editor);
    else
        redoProjectStep(editor);
    // The key counts as used even when there was no step to take, so runPass does not pass it on
    // to editingKeys.
    return true;
}

} // namespace music

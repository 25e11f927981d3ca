/*
 * Turns one typed character into a change of the selected events on the current track. editingKeys
 * bounds the selection, takes the undo record and tries the time steps first, which are the same
 * on all tracks. Other keys go to masterTrackKey or noteTrackKey, where the kind of the cursor
 * event alone decides what the key means. The change is then written to the whole selection,
 * including events of another kind. Both functions return whether Modified is due, and the key is
 * cleared at the end so that it acts once.
 */
#include "music/edit/edit_keys.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "music/edit/clipboard_undo.h"
#include "music/state/editor.h"
#include "music/state/piano.h"

namespace music {

namespace {

constexpr char Backquote = '`';

// An inclusive range of event indices; with events present, the cursor is always one of its two
// ends.
struct Selection {
    int track;
    int cursor;
    int lo, hi; // empty when hi < lo
};

// The events the keys act on. Indices left past the end by an undo that shortened the track
// are held to its last event, so that no empty slot is written.
Selection selectionOf(const Editor& editor) {
    const int track = editor.store.currentTrack;
    const int count = editor.store.tracks[size_t(track)].eventCount;
    const TrackViewRecord& view = editor.trackView.views[size_t(track)];
    // With hi at -1 the loops over lo..hi run zero times. The return also has to come before the
    // clamps, which need an upper bound of at least 0.
    if (count == 0) return {track, 0, 0, -1};
    const int cursor = std::clamp(view.cursor, 0, count - 1);
    const int anchor = std::clamp(view.anchor, 0, count - 1);
    return {track, cursor, std::min(cursor, anchor), std::max(cursor, anchor)};
}

// Steps of the time keys "1".."0", in units of ticks per measure (tpm) or ticks.
bool timeStep(char key, int tickSignature, int64_t& step) {
    // Widened first so that the products below are computed in 64 bits. With 192 ticks per
    // measure, "1" steps back 49152 ticks.
    const int64_t tpm = tickSignature;
    switch (key) {
    case '1':
        step = -256 * tpm;
        return true;
    case '2':
        step = 256 * tpm;
        return true;
    case '3':
        step = -16 * tpm;
        return true;
    case '4':
        step = 16 * tpm;
        return true;
    case '5':
        step = -tpm;
        return true;
    case '6':
        step = tpm;
        return true;
    case '7':
        step = -16;
        return true;
    case '8':
        step = 16;
        return true;
    case '9':
        step = -1;
        return true;
    case '0':
        step = 1;
        return true;
    default:
        return false;
    }
}

// Moves the cursor event only, however many events are selected. Modified is set even when the
// track is empty or the time is already at its limit.
void applyTimeKey(Editor& editor, const Selection& selection, int64_t step) {
    TrackStore& store = editor.store;
    store.modified = true;
    if (selection.hi < selection.lo) return; // an empty track has no cursor event
    // The highest time is the last tick of measure 65535, counting measures from 0.
    const int64_t last = int64_t(store.tickSignature) * 65536 - 1;
    const uint32_t old = eventTime(store, selection.track, selection.cursor);
    // The sum is signed and 64 bits wide, so a step below zero is held instead of wrapping: time 5
    // with step -16 gives -11, which becomes 0.
    const auto moved = uint32_t(std::clamp<int64_t>(int64_t(old) + step, 0, last));
    setEventTime(store, selection.track, selection.cursor, moved);
    // A new time can put the event out of order with its neighbours, so the track is normalized;
    // an unchanged time needs no such pass.
    if (moved != old) NormalizeTrack(store, selection.track);
}

// Applies `change` to byte `byte` of every selected event; true when a value changed.
template <typename Change>
bool changeByte(TrackStore& store, const Selection& selection, int byte, Change change) {
    // One differing event is enough for true; an empty selection gives false.
    bool changed = false;
    for (int index = selection.lo; index <= selection.hi; ++index) {
        const uint8_t old = eventByte(store, selection.track, index, byte);
        // The result is cut to a byte before it is compared, so the comparison sees what will
        // really be stored.
        const auto now = uint8_t(change(old));
        if (now != old) changed = true;
        setEventByte(store, selection.track, index, byte, now);
    }
    return changed;
}

// The remainder of a negative number is negative in C++, so 16 is added before the second one: -1
// gives 15, and 16 gives 0.
uint8_t wrap16(int value) {
    return uint8_t(((value % 16) + 16) % 16);
}

// Takes an int so that a sum below zero arrives as such: volume 3 less 8 is -5 and becomes 0,
// where a byte would have wrapped to 251.
uint8_t clampVolume(int value) {
    return uint8_t(std::clamp(value, 0, 63));
}

// All selected events get the same kind, whatever they were before; their other bytes are kept.
void setKind(TrackStore& store, const Selection& selection, uint8_t kind) {
    for (int index = selection.lo; index <= selection.hi; ++index)
        setEventByte(store, selection.track, index, KindByte, kind);
    store.modified = true;
}

// Index of the key in a row of keys ("QWER"), or -1.
int keyIndex(char upper, const char* keys) {
    const char* at = std::strchr(keys, upper);
    // strchr also matches the terminating zero, so without the test a zero character would return
    // the length of the row as an index.
    return upper != 0 && at ? int(at - keys) : -1;
}

// Sounds the cursor event alone, read again from the store so that the change just made is heard.
void preview(Editor& editor, const Selection& selection) {
    const TrackEvent event = readEvent(editor.store, selection.track, selection.cursor);
    // Operands outside their ranges (from a foreign file) would address no slot, voice or rate.
    if (event.sample() >= SampleSlots || event.noteChannel() >= 16 ||
        size_t(event.note()) >= editor.pitchTable.size())
        return;
    // Sample and channel are stored from 0 but passed on from 1; the note picks its rate from the
    // pitch table.
    editor.playback.sound.playSound(event.sample() + 1, event.noteChannel() + 1,
                                    editor.pitchTable[event.note()], event.loopFlag() & 1);
}

// Keys on a note track by the kind K of the cursor event. Returns whether Modified is due.
bool noteTrackKey(Editor& editor, const Selection& selection, uint8_t kind, char typed) {
    TrackStore& store = editor.store;
    const char upper = char(std::toupper(uint8_t(typed)));
    const int channelStep = typed == '-' ? -1 : typed == '=' ? 1 : 0;
    if (kind == PlayNote) {
        // Looked up early but tested last, so the editing characters below win over a piano key on
        // the same character.
        const int note = pianoNoteForKey(typed);
        bool acted = true;
        if (typed == '/' || typed == '*') {
            const int step = typed == '/' ? -1 : 1;
            changeByte(store, selection, NoteByte, [step](uint8_t v) {
                const int next = v + step;
                // Notes run in a ring of 31: below 0 comes 30, and after 30 comes 0.
                return next < 0 ? 30 : next == 31 ? 0 : next;
            });
        } else if (typed == Backquote) {
            // Flips the lowest bit only, the one preview plays by; the other bits of the byte
            // stay.
            changeByte(store, selection, LoopByte, [](uint8_t v) { return v ^ 1; });
        } else if (typed == '[' || typed == ']') {
            const int step = typed == '[' ? -1 : 1;
            changeByte(store, selection, SampleByte,
                       [step](uint8_t v) { return wrap16(v + step); });
        } else if (channelStep != 0) {
            changeByte(store, selection, NoteChannelByte,
                       [channelStep](uint8_t v) { return wrap16(v + channelStep); });
        } else if (note >= 0) {
            changeByte(store, selection, NoteByte, [note](uint8_t) { return note; });
        } else {
            acted = false;
        }
        // A recognized key plays the event and counts as a modification even if the value stayed
        // the same, such as typing the note already there.
        if (acted) preview(editor, selection);
        return acted;
    }
    // The range test relies on the numeric order of the kinds. Channels wrap within 0..15, and the
    // key counts as a modification in any case.
    if (channelStep != 0 && kind >= ChannelVolume && kind <= PitchBend) {
        changeByte(store, selection, ChannelByte,
                   [channelStep](uint8_t v) { return wrap16(v + channelStep); });
        return true;
    }
    if (kind == ChannelVolume) {
        static constexpr int Steps[] = {-8, 8, -1, 1};
        const int at = keyIndex(upper, "QWER");
        if (at < 0) return false;
        const int step = Steps[at];
        // Volumes stop at the ends instead of wrapping: 60 with "W" gives 63, and a second "W"
        // returns false, leaving Modified as it was.
        return changeByte(store, selection, VolumeByte,
                          [step](uint8_t v) { return clampVolume(v + step); });
    }
    if (kind == PitchBend) {
        static constexpr int Steps[] = {-256, 256, -16, 16, -1, 1};
        const int at = keyIndex(upper, "QWERTY");
        if (at < 0) return false;
        // The first and last pitch table entries bound the bend; the clamp needs the first to be
        // no greater than the last.
        const int low = editor.pitchTable.front(), high = editor.pitchTable.back();
        bool changed = false;
        for (int index = selection.lo; index <= selection.hi; ++index) {
            // The frequency spans two bytes, so a step may carry and changeByte cannot do it. From
            // 4095, "Y" gives 4096: the low byte goes from 255 to 0 and the high byte from 15 to
            // 16.
            const int old = readEvent(store, selection.track, index).bendFrequency();
            const int now = std::clamp(old + Steps[at], low, high);
            if (now != old) changed = true;
            setEventByte(store, selection.track, index, BendLowByte, uint8_t(now % 256));
            setEventByte(store, selection.track, index, BendHighByte, uint8_t(now / 256));
        }
        return changed;
    }
    return false;
}

// Keys on the master track by the kind K of the cursor event.
bool masterTrackKey(Editor& editor, const Selection& selection, uint8_t kind, char typed) {
    TrackStore& store = editor.store;
    const char upper = char(std::toupper(uint8_t(typed)));
    static constexpr int SixteenSteps[] = {-16, 16, -1, 1};
    const int operand = keyIndex(upper, "QWER");
    // Builds a step that wraps modulo 256: 250 + 16 gives 10, and 5 - 16 gives 245.
    const auto wrapBy = [](int step) { return [step](uint8_t v) { return uint8_t(v + step); }; };
    if (kind >= StopMusic && kind <= RepeatMusic) {
        if (typed != Backquote) return false;
        // Cycles the kind numbers 1, 2, 3 and back to 1, so the formula depends on those values.
        setKind(store, selection, uint8_t(kind % 3 + 1));
        return true;
    }
    if (kind >= IncLoopVal && kind <= SubLoopVal) {
        if (typed == Backquote) {
            // Cycles 4 to 8: kind 4 gives 1 % 5 + 4 = 5, and kind 8 gives 5 % 5 + 4 = 4.
            setKind(store, selection, uint8_t((kind - 3) % 5 + 4));
            return true;
        }
        // Testing the index first keeps -1 out of the step table. The byte also changes for
        // IncLoopVal and DecLoopVal, whose list lines show no value.
        return operand >= 0 &&
               changeByte(store, selection, MasterValueByte, wrapBy(SixteenSteps[operand]));
    }
    if (kind == SetAllVolume) {
        static constexpr int Steps[] = {-8, 8, -1, 1};
        if (operand < 0) return false;
        const int step = Steps[operand];
        return changeByte(store, selection, MasterValueByte,
                          [step](uint8_t v) { return clampVolume(v + step); });
    }
    if (kind == GotoMeasure)
        return operand >= 0 &&
               changeByte(store, selection, MasterValueByte, wrapBy(SixteenSteps[operand]));
    if (kind >= IfLessGoto && kind <= IfEqualGoto) {
        if (typed == Backquote) {
            // Cycles 11 to 13: kind 12 gives 2 % 3 + 11 = 13, and kind 13 gives 11.
            setKind(store, selection, uint8_t((kind - 10) % 3 + 11));
            return true;
        }
        if (operand >= 0)
            return changeByte(store, selection, MasterValueByte, wrapBy(SixteenSteps[operand]));
        // The second row of keys applies the same four steps to the measure operand.
        const int measure = keyIndex(upper, "TYUI");
        return measure >= 0 &&
               changeByte(store, selection, IfMeasureByte, wrapBy(SixteenSteps[measure]));
    }
    return false;
}

} // namespace

bool isEditKey(const std::string& key) {
    // An empty key and keys with longer names are turned away here, which also makes key[0] valid.
    if (key.size() != 1) return false;
    const char upper = char(std::toupper(uint8_t(key[0])));
    if (upper >= 'A' && upper <= 'Z') return true;
    if (upper >= '0' && upper <= '9') return true;
    // The zero test is needed because strchr would find the end of the string.
    return upper != 0 && std::strchr("[]\\-=/*`',.;", upper) != nullptr;
}

void editingKeys(Editor& editor) {
    std::string& key = editor.input.key;
    // Returns without clearing, so a key that is no edit key stays in the input.
    if (!isEditKey(key)) return;
    const char typed = key[0];
    const Selection selection = selectionOf(editor);
    TrackStore& store = editor.store;
    // Every edit key is undoable, even one that then changes nothing.
    TakeUndo(store, selection.track);
    int64_t step = 0;
    if (timeStep(typed, store.tickSignature, step)) {
        applyTimeKey(editor, selection, step);
    } else if (selection.hi >= selection.lo) {
        const uint8_t kind = eventByte(store, selection.track, selection.cursor, KindByte);
        const bool changed = selection.track == MasterTrack
                                 ? masterTrackKey(editor, selection, kind, typed)
                                 : noteTrackKey(editor, selection, kind, typed);
        if (changed) store.modified = true;
    }
    // Clears the key even if it changed nothing; typed was copied out beforehand.
    key.clear();
}

} // namespace music

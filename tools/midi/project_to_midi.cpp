/*
 * Turns a stored project into MIDI tracks in one walk over its events. The events of all tracks
 * are first merged into a single list ordered by time, because channel state is shared between
 * tracks: a note on one track can end a note begun on another, and a master event can end them
 * all. A Writer carries that state, the growing song and the loss counters from event to event,
 * and the handler for each kind translates the event and updates the state. The song's tracks must
 * exist before the walk; after it, notes still sounding are ended and each track is sorted and
 * closed.
 */
#include "tools/midi/project_to_midi.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "music/cxe/note_rate.h"
#include "music/cxe/pitch_table.h"
#include "tools/midi/master_markers.h"
#include "tools/midi/midi_timing.h"

namespace midi {

namespace {

constexpr int Channels = 16;
constexpr int HighestNote = music::PitchTableEntries - 1;
constexpr int HighestVolume = 63;
constexpr int FrequencyMask = 0x7FFF; // the bits of a bend the players use

// A copy of an event with its absolute time in passes, so the walk no longer needs the store.
struct PlacedEvent {
    uint32_t time;
    int track;
    int index;
    music::TrackEvent event;
};

// What a channel was last told. The key is kept so that the note-off matches its note-on, the
// project note because a bend is measured against its rate, and the MIDI track because the
// note-off belongs where the note-on went. Program -1 equals no slot, so a channel's first note
// writes a program change.
struct ChannelState {
    bool sounding = false;
    int key = 0;
    int note = 0;
    size_t midiTrack = 0;
    bool bent = false;
    int program = -1;
};

// An aggregate: midiFromProject fills it by position, so the order of these fields matters. The
// losses belong to the caller and must outlive it.
struct Writer {
    MidiSong song;
    int pulsesPerPass = 1;
    std::array<ChannelState, Channels> channels{};
    music::PitchTableType pitchTable = music::buildPitchTable();
    Losses& losses;

    // Takes times in passes and stores pulses: with two pulses to a pass, time 3 becomes pulse 6.
    // The track must already exist. Messages are appended in call order, which need not be pulse
    // order.
    void add(size_t track, uint32_t time, std::vector<uint8_t> message) {
        song.tracks[track].events.push_back({time * uint32_t(pulsesPerPass), std::move(message)});
    }
    // Does nothing on a silent channel, so callers need not check first. The bend and program are
    // left as they are, since they outlast the note.
    void endNote(int channel, uint32_t time) {
        ChannelState& state = channels[size_t(channel)];
        if (!state.sounding) return;
        add(state.midiTrack, time, channelMessage(NoteOff, channel, state.key, 0));
        state.sounding = false;
    }
    void endAllNotes(uint32_t time) {
        for (int channel = 0; channel < Channels; ++channel) endNote(channel, time);
    }
};

std::vector<PlacedEvent> timeline(const music::TrackStore& store) {
    std::vector<PlacedEvent> events;
    for (int track = 0; track < music::TrackCount; ++track)
        for (int index = 0; index < store.tracks[size_t(track)].eventCount; ++index)
            events.push_back({music::eventTime(store, track, index), track, index,
                              music::readEvent(store, track, index)});
    // The order the sequencer fires them in: by time, the master track first, each track's
    // events in stored order.
    std::stable_sort(events.begin(), events.end(), [](const PlacedEvent& x, const PlacedEvent& y) {
        // Equal time and track compare as equal, and the stable sort then keeps the index order in
        // which the loops pushed them.
        return x.time != y.time ? x.time < y.time : x.track < y.track;
    });
    return events;
}

void writeMaster(Writer& writer, const PlacedEvent& placed) {
    const music::TrackEvent& event = placed.event;
    const int values = masterValueCount(event.kind);
    // This has to come before the operand check below, where a negative count would step back past
    // the start of the array.
    if (values < 0) {
        countLoss(writer.losses, Loss::UnknownKind);
        return;
    }
    // The operands as stored: those past the kind's values are unused.
    const std::array<uint8_t, 4> operands{event.a, event.b, event.c, event.d};
    // Counts one loss per event, however many spare operands are set. GotoMeasure has one value,
    // so GotoMeasure 1 5 loses the 5.
    if (std::any_of(operands.begin() + values, operands.end(), [](uint8_t o) { return o != 0; }))
        countLoss(writer.losses, Loss::UnusedOperand);
    writer.add(0, placed.time, textMessage(MetaMarker, markerText(event)));
    // Both silence every voice; StopMusic ends the music or starts it again.
    if (event.kind == music::StopVoices || event.kind == music::StopMusic)
        writer.endAllNotes(placed.time);
}

void writeNote(Writer& writer, size_t midiTrack, const PlacedEvent& placed) {
    const music::TrackEvent& event = placed.event;
    // Operands out of range count as one loss per event and are then wrapped, not dropped: sample
    // 17 plays slot 1 and note 40 plays note 8.
    if (event.sample() >= music::SampleSlots || event.noteChannel() >= Channels ||
        event.note() > HighestNote)
        countLoss(writer.losses, Loss::OperandOutOfRange);
    if (event.loopFlag() & 1) countLoss(writer.losses, Loss::LoopedNote);
    const int slot = event.sample() % music::SampleSlots;
    const int channel = event.noteChannel() % Channels;
    // The note as the players play it, so the file sounds what the project sounds.
    const int note = std::min(event.note() % 32, HighestNote);
    // The old note ends first, so that it hears neither the wheel reset nor the program change
    // meant for the new one. It must also end before the state is overwritten, which still holds
    // its key and track.
    writer.endNote(channel, placed.time);
    ChannelState& state = writer.channels[size_t(channel)];
    // A bend lasts in MIDI until the next one; here a new note plays at its own rate.
    if (state.bent)
        writer.add(midiTrack, placed.time, pitchWheelMessage(channel, PitchWheelCentre));
    if (state.program != slot)
        writer.add(midiTrack, placed.time, channelMessage(ProgramChange, channel, slot));
    // Note 24 gives key 60; notes 0 to 30 give keys 36 to 66.
    const int key = note - OwnPitchNote + OwnPitchKey;
    writer.add(midiTrack, placed.time, channelMessage(NoteOn, channel, key, NoteVelocity));
    state = {true, key, note, midiTrack, false, slot};
}

void writeVolume(Writer& writer, size_t midiTrack, const PlacedEvent& placed) {
    const music::TrackEvent& event = placed.event;
    if (event.channel() >= Channels || event.volume() > HighestVolume)
        countLoss(writer.losses, Loss::OperandOutOfRange);
    if (event.c || event.d) countLoss(writer.losses, Loss::UnusedOperand);
    const int volume = event.volume() % (HighestVolume + 1);
    constexpr int ChannelVolumeController = 7;
    // Scales 0..63 to 0..127, adding half the divisor to round: volume 30 gives (3810 + 31) / 63 =
    // 60, and 63 gives 127.
    writer.add(midiTrack, placed.time,
               channelMessage(ControlChange, event.channel() % Channels, ChannelVolumeController,
                              (volume * 127 + HighestVolume / 2) / HighestVolume));
}

// Needs no MIDI track of its own, because endNote writes to the track that began the note, which
// may differ from the one holding the stop.
void writeStop(Writer& writer, const PlacedEvent& placed) {
    const music::TrackEvent& event = placed.event;
    if (event.channel() >= Channels) countLoss(writer.losses, Loss::OperandOutOfRange);
    if (event.b || event.c || event.d) countLoss(writer.losses, Loss::UnusedOperand);
    const int channel = event.channel() % Channels;
    if (!writer.channels[size_t(channel)].sounding)
        countLoss(writer.losses, Loss::StopOfSilentChannel);
    writer.endNote(channel, placed.time);
}

// A stored bend is an absolute frequency, while the wheel is relative to the key. It can therefore
// be translated only while a note sounds, as the distance in semitones from that note's rate.
void writeBend(Writer& writer, size_t midiTrack, const PlacedEvent& placed) {
    const music::TrackEvent& event = placed.event;
    const int stored = event.bendFrequency();
    if (event.channel() >= Channels || stored > FrequencyMask)
        countLoss(writer.losses, Loss::OperandOutOfRange);
    if (event.d) countLoss(writer.losses, Loss::UnusedOperand);
    const int channel = event.channel() % Channels;
    ChannelState& state = writer.channels[size_t(channel)];
    if (!state.sounding) {
        countLoss(writer.losses, Loss::BendOfSilentChannel);
        return;
    }
    const int frequency = stored & FrequencyMask;
    const double semitones =
        frequency > 0
            ? 12 * std::log2(double(frequency) / music::noteRate(writer.pitchTable, state.note))
            : -HUGE_VAL;
    // A coarse check that keeps infinity, which stands for frequency 0, and huge values away from
    // lround. The exact limit is tested on the rounded value below.
    if (!(std::abs(semitones) <= 2 * BendRangeSemitones)) {
        countLoss(writer.losses, Loss::BendBeyondRange);
        return;
    }
    const long value = std::lround(semitones / BendRangeSemitones * PitchWheelCentre);
    // The wheel reaches one step less upwards than downwards: two semitones down is -8192 and
    // fits, two up would be 8192 and does not.
    if (value < -PitchWheelCentre || value >= PitchWheelCentre) {
        countLoss(writer.losses, Loss::BendBeyondRange);
        return;
    }
    writer.add(midiTrack, placed.time, pitchWheelMessage(channel, int(value) + PitchWheelCentre));
    // A bend that rounds to the centre leaves nothing for the next note to reset.
    state.bent = value != 0;
}

void startConductor(Writer& writer, const music::TrackStore& store, int tickSignature,
                    uint32_t endTime) {
    writer.add(0, 0, textMessage(MetaTrackName, store.description));
    // 4/4, a metronome click every quarter (24 MIDI clocks), 8 32nds to a quarter.
    writer.add(0, 0, metaMessage(MetaTimeSignature, {4, 2, 24, 8}));
    // The tempo is three bytes, highest first: 457143 becomes 6, 249, 183. Change times are in
    // passes, like those of events.
    for (const TempoChange& change : tempoChanges(tickSignature, endTime)) {
        const int tempo = change.microsecondsPerQuarter;
        writer.add(
            0, change.time,
            metaMessage(MetaTempo, {uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)}));
    }
    for (int slot = 0; slot < music::SampleSlots; ++slot)
        if (const std::string& name = store.sampleNames[size_t(slot)]; !name.empty())
            writer.add(0, 0, textMessage(MetaText, sampleText(slot, name)));
}

// Only the first note decides: if its slot has no name, the track gets its number, even when later
// notes play named samples.
std::string trackName(const music::TrackStore& store, int track) {
    for (int index = 0; index < store.tracks[size_t(track)].eventCount; ++index) {
        const music::TrackEvent event = music::readEvent(store, track, index);
        if (event.kind != music::PlayNote) continue;
        const std::string& name = store.sampleNames[size_t(event.sample() % music::SampleSlots)];
        if (!name.empty()) return name;
        break;
    }
    return "Track " + std::to_string(track);
}

} // namespace

MidiSong midiFromProject(const music::TrackStore& store, Losses& losses) {
    // At least 1, as the measure length is a divisor below.
    const int tickSignature = std::clamp(store.tickSignature, 1, 256);
    const PassTiming timing = passTiming(tickSignature);
    Writer writer{{}, timing.pulsesPerPass, {}, music::buildPitchTable(), losses};
    writer.song.format = 1;
    writer.song.pulsesPerQuarter = timing.pulsesPerQuarter;

    const std::vector<PlacedEvent> events = timeline(store);
    const uint32_t lastTime = events.empty() ? 0 : events.back().time;
    // The first measure boundary after the last event, never on it: with 128 passes to a measure,
    // 255 gives 256 and 256 gives 384. An empty project gets one measure.
    const uint32_t endTime = (lastTime / uint32_t(tickSignature) + 1) * uint32_t(tickSignature);

    std::array<size_t, music::TrackCount> midiTrackOf{};
    writer.song.tracks.resize(1);
    for (int track = 1; track < music::TrackCount; ++track) {
        // Tracks without events are skipped, so song tracks are packed: project tracks 2 and 5
        // become 1 and 2. The 0 left in the map is never looked up for a skipped track, and is the
        // right value for the master track.
        if (store.tracks[size_t(track)].eventCount == 0) continue;
        midiTrackOf[size_t(track)] = writer.song.tracks.size();
        writer.song.tracks.emplace_back();
        writer.add(midiTrackOf[size_t(track)], 0,
                   textMessage(MetaTrackName, trackName(store, track)));
    }
    startConductor(writer, store, tickSignature, endTime);

    for (const PlacedEvent& placed : events) {
        const size_t midiTrack = midiTrackOf[size_t(placed.track)];
        if (placed.track == music::MasterTrack) {
            writeMaster(writer, placed);
            continue;
        }
        switch (placed.event.kind) {
        case music::PlayNote:
            writeNote(writer, midiTrack, placed);
            break;
        case music::ChannelVolume:
            writeVolume(writer, midiTrack, placed);
            break;
        case music::StopChannel:
            writeStop(writer, placed);
            break;
        case music::PitchBend:
            writeBend(writer, midiTrack, placed);
            break;
        default:
            countLoss(losses, Loss::UnknownKind);
            break;
        }
    }
    writer.endAllNotes(endTime);
    for (MidiTrack& track : writer.song.tracks) {
        // The conductor needs this, as its later tempo changes were written ahead of the markers.
        // Stability keeps the order within a pulse, where a note-off, wheel reset and program
        // change must precede the note-on.
        std::stable_sort(track.events.begin(), track.events.end(),
                         [](const MidiEvent& x, const MidiEvent& y) { return x.pulse < y.pulse; });
        track.events.push_back(
            {endTime * uint32_t(timing.pulsesPerPass), metaMessage(MetaEndOfTrack, {})});
    }
    // The song is a member, not a local variable, so without the move it would be copied.
    return std::move(writer.song);
}

} // namespace midi

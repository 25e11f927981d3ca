/*
 * Turns a song into project tracks in one walk over its events. The file's tracks are first merged
 * into a single time-ordered list, because notes, programs and bends belong to MIDI channels,
 * which several file tracks can share. Reader keeps the state of each channel and collects the
 * built events of each project track; SongFacts gathers names, tempo and time signature, which are
 * applied after the walk. Each built event has an order number, since a stop is written later than
 * it is decided, and storeTrack sorts by time and that number before it fills the store.
 */
#include "tools/midi/midi_to_project.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "music/cxe/note_rate.h"
#include "music/cxe/pitch_table.h"
#include "tools/midi/master_markers.h"
#include "tools/midi/midi_timing.h"
#include "tools/midi/project_to_midi.h"

namespace midi {

namespace {

constexpr int Channels = 16;
constexpr int Keys = 128;
constexpr int HighestNote = music::PitchTableEntries - 1;
constexpr int HighestFrequency = 0x7FFF;
constexpr int DefaultTempo = 500000; // 120 quarters a minute, until the file says otherwise

enum Controller : uint8_t {
    DataEntry = 6,
    Volume = 7,
    DataEntryFine = 38,
    NonRegisteredFine = 98,
    NonRegistered = 99,
    RegisteredFine = 100,
    Registered = 101,
};

// A note-off held back until a later event, or the end of the song, shows whether it is needed.
// The order number is taken at the note-off, so a stop written late still sorts to its proper
// place among events of the same pass.
struct PendingStop {
    uint32_t time;
    int order;
};

struct Voice {
    bool sounding = false; // a note plays (started, neither released nor cut)
    int key = 0;
    int note = 0;
    uint32_t start = 0;
    std::array<int, Keys> releasesOfCutNotes{}; // note-offs still due for notes that ended early
    std::optional<PendingStop> pendingStop;
    // The sample slot from the last program change; -1 means none is in force, and notes then use
    // the slot numbered like their channel.
    int program = -1;
    int bend = 0; // -8192..8191
    // In semitones: the whole part comes from DataEntry and the hundredths from DataEntryFine,
    // each leaving the other part alone.
    double bendRange = BendRangeSemitones;
    int registered = 0;    // the selected RPN, 0 = the bend range
    bool selected = false; // an RPN (not an NRPN) is selected
};

struct BuiltEvent {
    uint32_t time;
    int order;
    music::TrackEvent event;
};

struct Reader {
    Losses& losses;
    music::PitchTableType pitchTable = music::buildPitchTable();
    std::array<Voice, Channels> voices{};
    std::array<std::vector<BuiltEvent>, music::TrackCount> tracks{};
    // One counter serves all tracks; only the relative order of events within a track matters.
    int order = 0;

    void emit(int track, uint32_t time, const music::TrackEvent& event, int at) {
        tracks[size_t(track)].push_back({time, at, event});
    }
    void emit(int track, uint32_t time, const music::TrackEvent& event) {
        emit(track, time, event, order++);
    }
    // A pending stop is written unless the channel is silenced again by `time`.
    void settleStop(int channel, uint32_t time) {
        Voice& voice = voices[size_t(channel)];
        // The comparison is strict: when something else happens to the channel on the very pass of
        // the stop, the stop is left out. A note-off at pass 10 followed by a note at pass 10
        // gives just the new note.
        if (voice.pendingStop && time > voice.pendingStop->time)
            emit(channel + 1, voice.pendingStop->time,
                 {0, music::StopChannel, uint8_t(channel), 0, 0, 0}, voice.pendingStop->order);
        if (!voice.pendingStop || time >= voice.pendingStop->time) voice.pendingStop.reset();
    }
    // Writes the wheel position as an absolute rate: the note's own rate times 2 to the power of
    // the bent semitones over 12. A bend of 4096 with a range of 2 is one semitone, which takes
    // 22050 Hz to 23361 Hz. A rate outside 1..HighestFrequency writes no event and is counted, so
    // the previous rate stays in force.
    void emitBend(int channel, uint32_t time) {
        const Voice& voice = voices[size_t(channel)];
        const double rate = music::noteRate(pitchTable, voice.note);
        const long frequency = std::lround(
            rate * std::exp2(voice.bend / double(PitchWheelCentre) * voice.bendRange / 12));
        if (frequency < 1 || frequency > HighestFrequency) {
            countLoss(losses, Loss::BendOutsideRates);
            return;
        }
        emit(channel + 1, time,
             {0, music::PitchBend, uint8_t(channel), uint8_t(frequency & 0xFF),
              uint8_t(frequency >> 8), 0});
    }
};

// Points into the song instead of copying the message, so the song must outlive the list.
struct Placed {
    const MidiEvent* event;
    size_t track;
    uint32_t time;
};

// The nearest pass; times past any a project holds stay past it.
uint32_t passOf(double seconds) {
    const double passes = std::round(seconds * PassesPerSecond);
    // Written as a negation so that a NaN also ends up at pass 0. The line below saturates because
    // converting a double too large for uint32_t is undefined behaviour.
    if (!(passes >= 0)) return 0;
    return passes < double(UINT32_MAX) ? uint32_t(passes) : UINT32_MAX;
}

std::vector<Placed> mergedEvents(const MidiSong& song) {
    std::vector<Placed> events;
    for (size_t track = 0; track < song.tracks.size(); ++track)
        for (const MidiEvent& event : song.tracks[track].events)
            events.push_back({&event, track, passOf(event.seconds)});
    // As a player meets them: by time, then by track.
    std::stable_sort(events.begin(), events.end(), [](const Placed& x, const Placed& y) {
        // Compares pulses, not passes, because several pulses can round to the same pass and would
        // lose their order. Events of one track on one pulse stay in file order through the stable
        // sort, so a program change written before a note-on still applies to it.
        return x.event->pulse != y.event->pulse ? x.event->pulse < y.event->pulse
                                                : x.track < y.track;
    });
    return events;
}

// Key 100 is note 64 and comes down by octaves through 52 and 40 to 28. The range of notes is
// wider than an octave, so folding from one side can't overshoot the other. However many octaves
// it takes, one loss is counted.
int foldedNote(int key, Losses& losses) {
    int note = key - OwnPitchKey + OwnPitchNote;
    const int given = note;
    while (note < 0) note += 12;
    while (note > HighestNote) note -= 12;
    if (note != given) countLoss(losses, Loss::NoteFolded);
    return note;
}

void noteOn(Reader& reader, int channel, int key, int velocity, uint32_t time) {
    Voice& voice = reader.voices[size_t(channel)];
    // Comes first, so that a stop due before this note is written at its own pass.
    reader.settleStop(channel, time);
    if (voice.sounding) {
        countLoss(reader.losses, Loss::NoteCutShort);
        // The cut note's note-off is still to come and must not stop the new note, so it is noted
        // here for noteOff to swallow.
        ++voice.releasesOfCutNotes[size_t(voice.key)];
    }
    if (velocity != NoteVelocity) countLoss(reader.losses, Loss::Velocity);
    const int slot = voice.program >= 0 ? voice.program : channel;
    voice.note = foldedNote(key, reader.losses);
    voice.key = key;
    voice.start = time;
    voice.sounding = true;
    reader.emit(channel + 1, time,
                {0, music::PlayNote, uint8_t(slot), uint8_t(channel), uint8_t(voice.note), 0});
    // A bend is written as a rate, so a wheel that is still off centre needs a new event worked
    // out from this note. It is emitted after the PlayNote and keeps that place in the sort.
    if (voice.bend != 0) reader.emitBend(channel, time);
}

void noteOff(Reader& reader, int channel, int key, uint32_t time) {
    Voice& voice = reader.voices[size_t(channel)];
    // Releases of cut notes are used up first. With key 60 struck twice and then released twice,
    // the first note-off belongs to the cut note and only the second stops the sounding one.
    if (voice.releasesOfCutNotes[size_t(key)] > 0) {
        --voice.releasesOfCutNotes[size_t(key)];
        return;
    }
    // A note-off for a key that isn't sounding is dropped without being counted.
    if (!voice.sounding || voice.key != key) return;
    voice.sounding = false;
    // A stop in the pass of its note would silence the note before it is heard.
    voice.pendingStop = PendingStop{std::max(time, voice.start + 1), reader.order++};
}

// Applies a master event that silences all voices. Stops due before it are still written, and
// later ones are dropped because the channel is already quiet. A note cut here isn't counted as a
// loss, but its note-off is still expected and has to be swallowed.
void masterStop(Reader& reader, uint32_t time) {
    for (int channel = 0; channel < Channels; ++channel) {
        Voice& voice = reader.voices[size_t(channel)];
        reader.settleStop(channel, time);
        voice.pendingStop.reset();
        if (voice.sounding) ++voice.releasesOfCutNotes[size_t(voice.key)];
        voice.sounding = false;
    }
}

void controlChange(Reader& reader, int channel, int controller, int value, uint32_t time) {
    Voice& voice = reader.voices[size_t(channel)];
    switch (controller) {
    case Volume:
        reader.emit(
            channel + 1, time,
            {0, music::ChannelVolume, uint8_t(channel), uint8_t((value * 63 + 63) / 127), 0, 0});
        return;
    case Registered:
        // The number arrives in two halves of seven bits, in either order, and each message
        // replaces only its own half.
        voice.registered = (voice.registered & 127) | value << 7;
        voice.selected = true;
        return;
    case RegisteredFine:
        voice.registered = (voice.registered & ~127) | value;
        voice.selected = true;
        return;
    case NonRegistered:
    case NonRegisteredFine:
        // Without this, the data entry meant for a non-registered parameter would be taken for the
        // bend range. The selection itself is still counted as a controller that isn't kept.
        voice.selected = false;
        break;
    case DataEntry:
        if (voice.selected && voice.registered == 0) {
            voice.bendRange = value + (voice.bendRange - std::floor(voice.bendRange));
            return;
        }
        break;
    case DataEntryFine:
        if (voice.selected && voice.registered == 0) {
            voice.bendRange = std::floor(voice.bendRange) + value / 100.0;
            return;
        }
        break;
    default:
        break;
    }
    countLoss(reader.losses, Loss::Controller);
}

// Expects a status byte of 0x80..0xEF, which the caller checks. Data bytes that are absent read as
// 0.
void channelMessage(Reader& reader, const std::vector<uint8_t>& message, uint32_t time) {
    const int channel = message[0] & 15;
    const int first = message.size() > 1 ? message[1] & 127 : 0;
    const int second = message.size() > 2 ? message[2] & 127 : 0;
    Voice& voice = reader.voices[size_t(channel)];
    switch (message[0] & 0xF0) {
    case NoteOn:
        if (second > 0) {
            noteOn(reader, channel, first, second, time);
            break;
        }
        // A note-on of velocity 0 is a note-off by the MIDI standard.
        [[fallthrough]];
    case NoteOff:
        noteOff(reader, channel, first, time);
        break;
    case ControlChange:
        controlChange(reader, channel, first, second, time);
        break;
    case ProgramChange:
        if (first >= music::SampleSlots) countLoss(reader.losses, Loss::ProgramAbove15);
        // A program beyond the sample slots also forgets the previous one, so the channel falls
        // back to its own slot.
        voice.program = first < music::SampleSlots ? first : -1;
        break;
    case PitchWheel:
        voice.bend = (first | second << 7) - PitchWheelCentre;
        // Between notes the wheel is only remembered; noteOn applies it to the next note.
        if (voice.sounding) reader.emitBend(channel, time);
        break;
    default:
        countLoss(reader.losses, Loss::Aftertouch);
        break;
    }
}

// Keeps the characters a description can show, and at most its 40.
std::string descriptionFrom(const std::vector<uint8_t>& text, Losses& losses) {
    std::string description;
    for (const uint8_t c : text)
        if (c >= 32 && c <= 126) description.push_back(char(c));
    const size_t first = description.find_first_not_of(' ');
    // Trimmed before the cut, so that leading spaces don't use up any of the 40 characters.
    description = first == std::string::npos
                      ? ""
                      : description.substr(first, description.find_last_not_of(' ') - first + 1);
    constexpr size_t Longest = 40;
    if (description.size() > Longest) {
        description.resize(Longest);
        countLoss(losses, Loss::DescriptionCut);
    }
    return description;
}

struct SongFacts {
    std::optional<std::string> description;
    std::vector<std::string> trackNames;
    std::vector<int> firstSlots; // the slot of each track's first note, -1 for none
    int tempo = DefaultTempo;
    std::vector<uint8_t> timeSignature{4, 2}; // the one at the start: 4/4 unless the file says
    std::optional<std::vector<uint8_t>> laterTimeSignature;
};

// Branches that deal with an event return; those that break reach the count at the end, so a new
// case has to choose between the two. Only markers add events to a track; the other types fill the
// facts or name sample slots.
void metaEvent(Reader& reader, SongFacts& facts, const Placed& placed, music::TrackStore& store) {
    uint8_t type = 0;
    std::vector<uint8_t> data;
    if (!readMeta(placed.event->message, type, data)) {
        countLoss(reader.losses, Loss::MetaEvent);
        return;
    }
    const std::string text(data.begin(), data.end());
    switch (type) {
    case MetaEndOfTrack:
        return;
    case MetaTempo:
        // Later tempos are neither used nor counted, because the seconds of each event already
        // include them. Only the starting tempo matters, for the length of a measure.
        if (placed.event->pulse == 0 && data.size() == 3)
            facts.tempo = data[0] << 16 | data[1] << 8 | data[2];
        return;
    case MetaTimeSignature:
        if (data.size() < 2) break;
        // Numerator and denominator alone set the measure, so a change in the remaining bytes
        // isn't taken for a new signature.
        data.resize(2);
        if (placed.event->pulse == 0) {
            facts.timeSignature = data;
        } else if (data != facts.laterTimeSignature.value_or(facts.timeSignature)) {
            countLoss(reader.losses, Loss::TimeSignatureChange);
        }
        if (placed.event->pulse > 0) facts.laterTimeSignature = data;
        return;
    case MetaTrackName:
        if (placed.track == 0 && !facts.description) {
            facts.description = descriptionFrom(data, reader.losses);
        } else if (placed.track > 0 && facts.trackNames[placed.track].empty()) {
            facts.trackNames[placed.track] = text;
        }
        return;
    case MetaText: {
        int slot = 0;
        std::string name;
        if (readSampleText(text, slot, name)) {
            // The first text for a slot wins.
            if (store.sampleNames[size_t(slot)].empty()) store.sampleNames[size_t(slot)] = name;
            return;
        }
        break;
    }
    case MetaMarker:
        if (const std::optional<music::TrackEvent> event = markerEvent(text)) {
            reader.emit(music::MasterTrack, placed.time, *event);
            if (event->kind == music::StopVoices || event->kind == music::StopMusic)
                masterStop(reader, placed.time);
            return;
        }
        countLoss(reader.losses, Loss::MarkerNotUnderstood);
        return;
    default:
        break;
    }
    countLoss(reader.losses, Loss::MetaEvent);
}

void storeTrack(music::TrackStore& store, int track, std::vector<BuiltEvent>& events,
                Losses& losses) {
    std::stable_sort(events.begin(), events.end(), [](const BuiltEvent& x, const BuiltEvent& y) {
        return x.time != y.time ? x.time < y.time : x.order < y.order;
    });
    // Cut after sorting, so the events dropped are the latest in time.
    const size_t kept = std::min(events.size(), size_t(music::MaxEvents));
    losses.pastTrackLimit[size_t(track)] += int(events.size() - kept);
    int measureBreaks = 0;
    for (size_t index = 0; index < kept; ++index) {
        music::TrackEvent event = events[index].event;
        event.time = events[index].time;
        // Numbers run in time order from 0, whatever number the marker gave.
        if (track == music::MasterTrack && event.kind == music::MeasureBreak)
            event.setMasterValue(uint8_t(measureBreaks++));
        music::writeEvent(store, track, int(index), event);
    }
    store.tracks[size_t(track)].eventCount = int(kept);
}

} // namespace

void projectFromMidi(const MidiSong& song, const ImportOptions& options, music::TrackStore& store,
                     Losses& losses) {
    music::clearProject(store);
    Reader reader{losses};
    SongFacts facts;
    facts.trackNames.resize(song.tracks.size());
    facts.firstSlots.assign(song.tracks.size(), -1);
    uint32_t songEnd = 0;
    for (const Placed& placed : mergedEvents(song)) {
        // Taken before any event is skipped: end-of-track events and those past the last pass also
        // decide where the song ends.
        songEnd = std::max(songEnd, placed.time);
        const std::vector<uint8_t>& message = placed.event->message;
        if (message.empty()) continue;
        if (isMeta(message)) {
            // Of the meta events only markers are placed in time, so names, texts and signatures
            // are still read this late. Reading message[1] relies on isMeta having checked the
            // size.
            if (placed.time > uint32_t(music::MaxTime) && message[1] == MetaMarker)
                countLoss(losses, Loss::PastLastPass);
            else
                metaEvent(reader, facts, placed, store);
            continue;
        }
        if (message[0] < 0x80 || message[0] >= 0xF0) {
            countLoss(losses, Loss::SystemMessage);
            continue;
        }
        if (placed.time > uint32_t(music::MaxTime)) {
            // A note-off there only ends its note with the song.
            const bool noteOff =
                (message[0] & 0xF0) == NoteOff ||
                ((message[0] & 0xF0) == NoteOn && message.size() > 2 && message[2] == 0);
            if (!noteOff) countLoss(losses, Loss::PastLastPass);
            continue;
        }
        const int channel = message[0] & 15;
        // Remembers the slot this file track's first note uses, for naming it after the walk. The
        // program is read now because a later change must not affect it.
        if ((message[0] & 0xF0) == NoteOn && message.size() > 2 && message[2] > 0 &&
            facts.firstSlots[placed.track] < 0) {
            const int program = reader.voices[size_t(channel)].program;
            facts.firstSlots[placed.track] = program >= 0 ? program : channel;
        }
        channelMessage(reader, message, placed.time);
    }
    // A note still sounding at the end of the song needs no stop: the music ends there.
    for (int channel = 0; channel < Channels; ++channel) reader.settleStop(channel, songEnd);

    // Runs after the walk so that a sample text anywhere in the song takes precedence over a track
    // name. Track 0 is left out because its name is the description. Of several tracks with the
    // same slot, the first one names it.
    for (size_t track = 1; track < song.tracks.size(); ++track) {
        const int slot = facts.firstSlots[track];
        if (slot >= 0 && store.sampleNames[size_t(slot)].empty() &&
            isSampleFileName(facts.trackNames[track]))
            store.sampleNames[size_t(slot)] = facts.trackNames[track];
    }
    if (facts.description) store.description = *facts.description;
    if (options.ticksPerMeasure > 0) {
        store.tickSignature = options.ticksPerMeasure;
    } else {
        const long passes =
            measurePasses(facts.tempo, facts.timeSignature[0], facts.timeSignature[1]);
        // At 1000000 microseconds a quarter, a 4/4 bar is 280 passes, which becomes 256 and is
        // counted.
        store.tickSignature = int(std::clamp(passes, 1L, 256L));
        if (store.tickSignature != passes) countLoss(losses, Loss::TickSignatureClamped);
    }
    for (int track = 0; track < music::TrackCount; ++track)
        storeTrack(store, track, reader.tracks[size_t(track)], losses);
}

} // namespace midi

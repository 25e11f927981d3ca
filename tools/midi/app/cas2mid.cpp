// cas2mid: a music project (CAS) as a Standard MIDI File, for sequencers and trackers: its
// timeline as stored, one MIDI track per note track, the master events as markers.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "music/store/cas_file.h"
#include "tools/command_line/command_line.h"
#include "tools/midi/conversion_losses.h"
#include "tools/midi/project_to_midi.h"
#include "tools/midi/smf_file.h"

namespace {

constexpr char Usage[] =
    "Usage: cas2mid IN.CAS OUT.mid\n"
    "       cas2mid --help | --version\n"
    "Writes a music project as a type-1 Standard MIDI File: its timeline as stored (loops and\n"
    "jumps are not unrolled), one MIDI track per note track that holds events, named by the\n"
    "file name of its sample, and a conductor track with the tempo, the time signature and a\n"
    "marker per master event (\"IfLessGoto 2 1\": the event's name and values).\n"
    "\n"
    "Each event is on the MIDI channel of its voice; a note lasts until the next note or stop\n"
    "of its channel; note 24 (a sample at its own pitch) is key 60, middle C; each note's\n"
    "sample slot 1..16 is the program change 0..15 before it; volume is channel volume (CC 7)\n"
    "and a pitch bend within 2 semitones of its note a pitch-wheel change. A pass (1/70 s) is\n"
    "one or a few pulses, and a project measure is one 4/4 bar.\n"
    "\n"
    "What a MIDI file cannot say (a looping sample, a bend beyond the range) is counted on\n"
    "standard error. OUT.mid is replaced only when complete. mid2cas reads the file back.\n"
    "Exit codes: 0 done, 1 IN.CAS could not be read or OUT.mid written, 2 wrong arguments.\n";

int fail(const std::string& message) {
    return tools::failTool("cas2mid", message);
}

// Counts note-on messages on any channel: three bytes whose status, with the channel nibble masked
// off, is NoteOn, so 0x93 & 0xF0 is 0x90. The size test comes first, so the status byte of an
// empty message is not read. A note-on with velocity 0 would count as well.
int noteCount(const midi::MidiSong& song) {
    int notes = 0;
    for (const midi::MidiTrack& track : song.tracks)
        for (const midi::MidiEvent& event : track.events)
            notes += event.message.size() == 3 && (event.message[0] & 0xF0) == midi::NoteOn;
    return notes;
}

} // namespace

int main(int argc, char** argv) {
    tools::CommandLine line;
    // A value here is the exit code of a run that ends at once, such as one with wrong arguments.
    // Without one, the two file names are there to index below.
    if (const auto done = tools::startTool(
            argc, argv, {"cas2mid", Usage, 2, "IN.CAS and OUT.mid are needed"}, {}, line))
        return *done;
    const std::string& input = line.positional[0];
    const std::string& output = line.positional[1];

    auto store = std::make_unique<music::TrackStore>();
    const music::StoreOutcome read = music::readCasHostFile(*store, input);
    if (read == music::StoreOutcome::FileNotFound) return fail("cannot read " + input);
    // Any outcome other than Done, FileNotFound aside, is reported as a bad file; the store is
    // converted only after Done.
    if (read != music::StoreOutcome::Done)
        return fail(input + ": Invalid File (not a CAS project, or cut short)");

    midi::Losses losses;
    const midi::MidiSong song = midi::midiFromProject(*store, losses);
    // The whole file is built in memory first, so a song that cannot be encoded ends the run
    // before OUT.mid is touched.
    std::vector<uint8_t> bytes;
    std::string error;
    if (!midi::writeMidiBytes(song, bytes, error)) return fail(error);
    // A host path: "/" separates in the kit's paths too.
    if (kit::writeFile(output, bytes.data(), bytes.size()) != 0)
        return fail("cannot write " + output);
    // Losses do not fail the run: they go to standard error after the file is written, and the
    // exit code stays 0.
    for (const std::string& loss : midi::lossLines(losses))
        std::fprintf(stderr, "cas2mid: %s\n", loss.c_str());
    // The track total takes in the conductor track as well as the note tracks.
    std::printf("%s: %zu tracks, %d notes\n", output.c_str(), song.tracks.size(), noteCount(song));
    return 0;
}

// mid2cas: a Standard MIDI File from any sequencer as a music project (CAS), to finish in the
// music editor: the notes of MIDI channel c on track c + 1.
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "music/store/cas_file.h"
#include "tools/command_line/command_line.h"
#include "tools/midi/conversion_losses.h"
#include "tools/midi/midi_to_project.h"
#include "tools/midi/smf_file.h"

namespace {

// 64 * 1,048,576 = 67,108,864 bytes; the shift is done in int and fits.
constexpr size_t LargestMidiFile = 64 << 20;

constexpr char Usage[] =
    "Usage: mid2cas IN.mid OUT.CAS [--ticks-per-measure N]\n"
    "       mid2cas --help | --version\n"
    "Makes a music project of a Standard MIDI File (type 0 or 1). Every note of MIDI channel\n"
    "c (1..16) becomes a note on track c, voice c, at its time in passes (70 a second, through\n"
    "the file's tempo map, rounded to the nearest pass), with the sample slot its last program\n"
    "change 0..15 names (slot 1..16 in the editor) or slot c without one, and its key folded\n"
    "by octaves into the notes a track holds (key 60, middle C, is note 24: a sample at its\n"
    "own pitch). A channel plays one note at a time; a note-off is a stop unless a later note\n"
    "ends the sound anyway. Channel volume (CC 7) and pitch bends are kept; markers that name\n"
    "a master event (as cas2mid writes them) make the master track.\n"
    "\n"
    "  --ticks-per-measure N  the project's tick signature, 1..256 (default: the passes of a\n"
    "                         measure at the file's first tempo and time signature)\n"
    "  --help                 show this text\n"
    "  --version              show the version\n"
    "\n"
    "What cannot be kept (a note folded, a controller dropped, events past 8000 on a track)\n"
    "is counted on standard error. The project names no samples unless the file does; OUT.CAS\n"
    "is replaced only when complete.\n"
    "Exit codes: 0 done, 1 IN.mid could not be read or OUT.CAS written, 2 wrong arguments.\n";

int fail(const std::string& message) {
    return tools::failTool("mid2cas", message);
}

// The tool's one option.
tools::ToolOptions ticksOption(midi::ImportOptions& options) {
    // Handed to startTool as the callback for option words. No leaves the word to the caller, Yes
    // means it and its value were taken, and Failed comes with the reason in why. The lambda holds
    // options by reference, so the ImportOptions must outlive each call to it; main's local does.
    return [&options](const std::string& word, const tools::NextWord& next, std::string& why) {
        if (word != "--ticks-per-measure") return tools::OptionTaken::No;
        // A null from next() skips the parse and ends in the same message as a bad number.
        const std::string* value = next();
        int ticks = 0;
        if (value) {
            const char* end = value->data() + value->size();
            const auto [stop, problem] = std::from_chars(value->data(), end, ticks);
            // stop == end demands that the entire word is the number: "96" is taken, "96x" stops
            // at the x and is refused, and so are "0" and "257" by the range. options is written
            // only after all tests pass, so a refused value leaves it as it was.
            if (problem == std::errc() && stop == end && ticks >= 1 && ticks <= 256) {
                options.ticksPerMeasure = ticks;
                return tools::OptionTaken::Yes;
            }
        }
        why = "--ticks-per-measure needs a number from 1 to 256";
        return tools::OptionTaken::Failed;
    };
}

} // namespace

int main(int argc, char** argv) {
    tools::CommandLine line;
    midi::ImportOptions options;
    if (const auto done =
            tools::startTool(argc, argv, {"mid2cas", Usage, 2, "IN.mid and OUT.CAS are needed"},
                             ticksOption(options), line))
        return *done;
    const std::string& input = line.positional[0];
    const std::string& output = line.positional[1];

    std::vector<uint8_t> bytes;
    if (kit::readHostFile(input, LargestMidiFile, bytes) != 0) return fail("cannot read " + input);
    // The comparison is strict, so a file of exactly the limit is accepted.
    if (bytes.size() > LargestMidiFile) return fail(input + ": larger than 64 MB");
    midi::MidiSong song;
    std::string error;
    if (!midi::readMidiBytes(bytes, song, error)) return fail(input + ": " + error);

    auto store = std::make_unique<music::TrackStore>();
    midi::Losses losses;
    midi::projectFromMidi(song, options, *store, losses);
    // The project is complete in memory before writeFile runs, so an unreadable or malformed input
    // leaves an existing OUT.CAS as it was.
    const std::vector<uint8_t> cas = music::casBytes(*store);
    // A host path: "/" separates in the kit's paths too.
    if (kit::writeFile(output, cas.data(), cas.size()) != 0) return fail("cannot write " + output);
    for (const std::string& loss : midi::lossLines(losses))
        std::fprintf(stderr, "mid2cas: %s\n", loss.c_str());
    int events = 0, tracks = 0;
    // Starts at 1 because track 0 is the master track, whose events the summary gives separately.
    // With 3 events on track 1, 5 on track 4 and none elsewhere this gives 8 events on 2 tracks.
    for (int track = 1; track < music::TrackCount; ++track) {
        events += store->tracks[size_t(track)].eventCount;
        tracks += store->tracks[size_t(track)].eventCount > 0;
    }
    // The tick signature is taken from the store, so the line shows the project's value even when
    // --ticks-per-measure was not given.
    std::printf("%s: %d events on %d tracks, %d master events, tick signature %d\n", output.c_str(),
                events, tracks, store->tracks[0].eventCount, store->tickSignature);
    return 0;
}

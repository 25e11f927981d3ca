#include "tools/midi/smf_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <smf.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kit/kit.h"

namespace midi {

namespace {

// libsmf reports through GLib's log; while it works, its messages are kept for the error
// text instead of going to the terminal.
struct LibraryMessages {
    std::string last;
    GLogFunc previous = nullptr;
    gpointer previousData = nullptr;

    static void keep(const gchar*, GLogLevelFlags, const gchar* message, gpointer self) {
        static_cast<LibraryMessages*>(self)->last = message ? message : "";
    }
    LibraryMessages() { previous = g_log_set_default_handler(keep, this); }
    ~LibraryMessages() { g_log_set_default_handler(previous, previousData); }
    LibraryMessages(const LibraryMessages&) = delete;
    LibraryMessages& operator=(const LibraryMessages&) = delete;
};

struct SmfDeleter {
    void operator()(smf_t* smf) const { smf_delete(smf); }
};
using SmfPointer = std::unique_ptr<smf_t, SmfDeleter>;

// libsmf trusts the length of each chunk, reading past the end of a file cut short, and stops
// at a track's end-of-track event only, failing an assertion past the last byte of a track
// without one. So a file whose chunks do not fit is refused before it gets there, and every
// track gets end-of-track events after its own bytes: the first one libsmf meets ends the
// track, and a few in a row resynchronise it after a damaged last event. Returns the problem,
// empty when the chunks fit.
std::string guardedCopy(std::span<const uint8_t> bytes, std::vector<uint8_t>& copy) {
    constexpr size_t HeaderSize = 8;
    constexpr uint8_t EndOfTrack[] = {0, 0xFF, MetaEndOfTrack, 0};
    constexpr int Guards = 4;
    if (bytes.size() < HeaderSize + 6 || std::memcmp(bytes.data(), "MThd", 4) != 0)
        return "not a Standard MIDI File";
    copy.clear();
    for (size_t at = 0; at < bytes.size();) {
        if (bytes.size() - at < HeaderSize) return "cut short in a chunk's header";
        size_t length = size_t(bytes[at + 4]) << 24 | size_t(bytes[at + 5]) << 16 |
                        size_t(bytes[at + 6]) << 8 | bytes[at + 7];
        if (bytes.size() - at - HeaderSize < length) return "cut short (a chunk runs past its end)";
        const size_t start = copy.size();
        copy.insert(copy.end(), bytes.begin() + std::ptrdiff_t(at),
                    bytes.begin() + std::ptrdiff_t(at + HeaderSize + length));
        if (std::memcmp(bytes.data() + at, "MTrk", 4) == 0) {
            for (int guard = 0; guard < Guards; ++guard)
                copy.insert(copy.end(), std::begin(EndOfTrack), std::end(EndOfTrack));
            const size_t guarded = length + Guards * sizeof(EndOfTrack);
            for (int byte = 0; byte < 4; ++byte)
                copy[start + 4 + size_t(byte)] = uint8_t(guarded >> (24 - 8 * byte));
        }
        at += HeaderSize + length;
    }
    return "";
}

// libsmf ends the process on an assertion for some damaged files (an escaped event, for one),
// so a child process loads each file first; libsmf reads the same bytes the same way, so a
// file the child survives is safe to load here.
bool survivesLoading(const std::vector<uint8_t>& bytes) {
    constexpr int Loaded = 0, Refused = 3;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return true; // no child to try it in: load it here as before
    if (child == 0) {
        // What libsmf and the C library print while failing is no message of ours.
        const int silent = ::open("/dev/null", O_WRONLY);
        if (silent >= 0) ::dup2(silent, STDERR_FILENO);
        g_log_set_default_handler([](const gchar*, GLogLevelFlags, const gchar*, gpointer) {},
                                  nullptr);
        smf_t* smf = smf_load_from_memory(bytes.data(), int(bytes.size()));
        ::_exit(smf ? Loaded : Refused);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && (WEXITSTATUS(status) == Loaded || WEXITSTATUS(status) == Refused);
}

bool isEndOfTrack(const std::vector<uint8_t>& message) {
    return message.size() >= 2 && message[0] == 0xFF && message[1] == MetaEndOfTrack;
}

bool fillSmf(const MidiSong& song, smf_t* smf) {
    if (smf_set_ppqn(smf, song.pulsesPerQuarter) != 0) return false;
    for (const MidiTrack& source : song.tracks) {
        smf_track_t* track = smf_track_new();
        if (!track) return false;
        smf_add_track(smf, track);
        for (const MidiEvent& event : source.events) {
            if (isEndOfTrack(event.message)) {
                if (smf_track_add_eot_pulses(track, int(event.pulse)) != 0) return false;
                continue;
            }
            // libsmf copies the message.
            std::vector<uint8_t> message = event.message;
            smf_event_t* added = smf_event_new_from_pointer(message.data(), int(message.size()));
            if (!added) return false;
            smf_track_add_event_pulses(track, added, int(event.pulse));
        }
    }
    return smf_set_format(smf, song.tracks.size() > 1 ? 1 : song.format) == 0;
}

} // namespace

// libsmf does not free what it allocated for a file it refuses; the leak checker of the
// sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libsmf.so\n";
}

bool writeMidiBytes(const MidiSong& song, std::vector<uint8_t>& bytes, std::string& error) {
    LibraryMessages messages;
    const SmfPointer smf(smf_new());
    if (!smf || !fillSmf(song, smf.get())) {
        error = "libsmf refused the song: " + messages.last;
        return false;
    }
    // libsmf writes only to a named file: a private one in the temporary folder, read back.
    std::string path = (std::filesystem::temp_directory_path() / "velora-midi-XXXXXX").string();
    const int descriptor = ::mkstemp(path.data());
    if (descriptor < 0) {
        error = "cannot make a temporary file";
        return false;
    }
    ::close(descriptor);
    const bool saved = smf_save(smf.get(), path.c_str()) == 0;
    constexpr size_t Largest = size_t(1) << 30;
    const bool read = saved && kit::readHostFile(path, Largest, bytes) == 0;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (!read) error = saved ? "cannot read back the temporary file" : "libsmf: " + messages.last;
    return read;
}

bool readMidiBytes(std::span<const uint8_t> bytes, MidiSong& song, std::string& error) {
    std::vector<uint8_t> guarded;
    if (error = guardedCopy(bytes, guarded); !error.empty()) return false;
    if (guarded.size() > size_t(INT32_MAX)) {
        error = "too large";
        return false;
    }
    if (!survivesLoading(guarded)) {
        error = "damaged: libsmf stops on it";
        return false;
    }
    LibraryMessages messages;
    const SmfPointer smf(smf_load_from_memory(guarded.data(), int(guarded.size())));
    if (!smf) {
        error = messages.last.empty() ? "not a Standard MIDI File" : messages.last;
        return false;
    }
    song = MidiSong{};
    song.format = smf->format;
    song.pulsesPerQuarter = smf->ppqn;
    for (int number = 1; number <= smf->number_of_tracks; ++number) {
        smf_track_t* track = smf_get_track_by_number(smf.get(), number);
        MidiTrack& target = song.tracks.emplace_back();
        for (int index = 1; track && index <= track->number_of_events; ++index) {
            const smf_event_t* event = smf_track_get_event_by_number(track, index);
            MidiEvent& kept = target.events.emplace_back();
            kept.pulse = uint32_t(event->time_pulses);
            kept.message.assign(event->midi_buffer, event->midi_buffer + event->midi_buffer_length);
            kept.seconds = event->time_seconds;
        }
    }
    return true;
}

} // namespace midi

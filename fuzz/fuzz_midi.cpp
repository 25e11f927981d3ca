// mid2cas's reading on arbitrary bytes: libsmf behind its guards must refuse what it cannot
// read without ending the process, and what it reads must convert into a project that holds
// only what a project can (counts within 8000, times within 24 bits, tracks in time order),
// written back as a CAS file the store reads again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "music/store/cas_file.h"
#include "tools/midi/midi_to_project.h"
#include "tools/midi/smf_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto store = std::make_unique<music::TrackStore>();
    static const auto reread = std::make_unique<music::TrackStore>();
    midi::MidiSong song;
    std::string error;
    if (!midi::readMidiBytes({data, size}, song, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    midi::Losses losses;
    midi::projectFromMidi(song, {}, *store, losses);
    if (store->tickSignature < 1 || store->tickSignature > 256) __builtin_trap();
    for (int track = 0; track < music::TrackCount; ++track) {
        const int count = store->tracks[size_t(track)].eventCount;
        if (count < 0 || count > music::MaxEvents) __builtin_trap();
        for (int index = 1; index < count; ++index)
            if (music::eventTime(*store, track, index - 1) > music::eventTime(*store, track, index))
                __builtin_trap();
    }
    const std::vector<uint8_t> cas = music::casBytes(*store);
    if (music::readCasBytes(*reread, cas) != music::StoreOutcome::Done ||
        music::casBytes(*reread) != cas)
        __builtin_trap();
    return 0;
}

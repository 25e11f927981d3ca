/*
 * Fills the kit's sound slots from the placeholder file or from WAV files, and ties them to the
 * store's sample names. Kit slots count from 1 and sampleNames from 0, so name i belongs to slot i
 * + 1.
 */
#include "music/store/sample_slots.h"

#include "kit/kit.h"

namespace music {

bool loadPlaceholder(std::string_view startupDirectory, int slot) {
    const std::string path = std::string(startupDirectory) + PlaceholderFile;
    return kit::loadRaw(slot, path, PlaceholderOffset, PlaceholderLength) == 0;
}

StoreResult LoadPlaceholders(std::string_view startupDirectory) {
    for (int slot = 1; slot <= SampleSlots; ++slot)
        if (!loadPlaceholder(startupDirectory, slot))
            return {StoreOutcome::Fatal, BlankFileMissingText};
    return {};
}

bool LoadSampleForTrack(TrackStore& store, int track, const std::string& name) {
    if (track < 1 || track > SampleSlots) return false;
    // A name the project file cannot hold would save a project that cannot be opened again.
    if (!isSafeSampleName(name) || name.size() > size_t(MaxSampleNameLength)) return false;
    // The load comes before the store is touched, so a failure leaves the name and the modified
    // flag as they were.
    if (kit::loadWav(track, name) != 0) return false;
    store.sampleNames[size_t(track - 1)] = name;
    store.modified = true;
    return true;
}

StoreResult LoadProjectSamples(const TrackStore& store, MissingSamples missing) {
    StoreResult result;
    for (int slot = 0; slot < SampleSlots; ++slot) {
        const std::string& name = store.sampleNames[size_t(slot)];
        if (name.empty()) continue;
        // A refused name never reaches loadWav, so the status is set here for errorText to have
        // its message.
        if (!isSafeSampleName(name)) kit::setStatus(kit::Status::UnableToOpenFile);
        if (isSafeSampleName(name) && kit::loadWav(slot + 1, name) == 0) continue;
        if (missing == MissingSamples::End) return {StoreOutcome::Fatal, kit::errorText()};
        // Reached only with KeepName: the failure is remembered while later slots still load.
        result.outcome = StoreOutcome::FileNotFound;
    }
    return result;
}

} // namespace music

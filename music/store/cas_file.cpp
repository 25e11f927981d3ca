/*
 * Turns a music project into the bytes of a CAS file and back, and saves and opens such files.
 * Saving builds the whole image in memory before writing it. The loading routines first empty the
 * store, then hand the bytes to one shared parser, which checks the header and all track counts
 * before it fills anything in. Opening a project by name goes on to load its samples and select
 * track 1.
 */
#include "music/store/cas_file.h"

#include <algorithm>
#include <cstring>

#include "kit/kit.h"
#include "music/store/sample_slots.h"

namespace music {

namespace {

constexpr int NameSize = 12;
constexpr size_t MaxCasSize = CasHeaderSize + size_t(TrackCount) * TrackPageSize;

// Text longer than the field is cut and shorter text is filled with blanks, so the fields after it
// keep their fixed offsets.
void putPadded(std::vector<uint8_t>& bytes, const std::string& text, size_t width) {
    for (size_t i = 0; i < width; ++i) bytes.push_back(i < text.size() ? uint8_t(text[i]) : ' ');
}

// Padding and the brackets some names were saved with disappear.
std::string nameFromField(const uint8_t* field) {
    std::string name;
    // Blanks inside a name are dropped as well: "MY DRUM" is read as "MYDRUM".
    for (int i = 0; i < NameSize; ++i)
        if (field[i] >= 33 && field[i] <= 126 && field[i] != '[' && field[i] != ']')
            name.push_back(char(field[i]));
    return name;
}

std::string descriptionFromField(const uint8_t* field) {
    std::string text(reinterpret_cast<const char*>(field), CasDescriptionSize);
    const size_t first = text.find_first_not_of(' ');
    // An all-blank field has no first character to cut from, so it becomes an empty description.
    text = first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::erase_if(text, [](char c) { return uint8_t(c) < 32; });
    return text;
}

// Cuts the outer blanks and raises a to z: " song.cas " becomes "SONG.CAS". An empty result means
// there is no usable name.
std::string saveName(const std::string& name) {
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    std::string trimmed = name.substr(first, name.find_last_not_of(' ') - first + 1);
    for (char& c : trimmed)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return trimmed;
}

} // namespace

std::vector<uint8_t> casBytes(const TrackStore& store) {
    std::vector<uint8_t> bytes(CasMagic, CasMagic + CasMagicSize);
    for (const std::string& name : store.sampleNames) putPadded(bytes, name, NameSize);
    putPadded(bytes, store.description, CasDescriptionSize);
    // Stored less one so that 1..256 fits a byte: 256 is written as 255, and the reader adds the
    // one back.
    bytes.push_back(uint8_t(std::clamp(store.tickSignature, 1, 256) - 1));
    for (const Track& track : store.tracks) {
        // Low byte first: 300 events are written as 44, 1.
        bytes.push_back(uint8_t(track.eventCount));
        bytes.push_back(uint8_t(track.eventCount >> 8));
    }
    // Only the used events are written, without gaps, so a reader finds each track by adding up
    // the counts before it.
    for (const Track& track : store.tracks)
        bytes.insert(bytes.end(), track.page.begin(),
                     track.page.begin() + std::ptrdiff_t(track.eventCount) * EventSize);
    return bytes;
}

namespace {

// readCasBytes on a store clearProject has just emptied.
StoreOutcome readIntoEmptyStore(TrackStore& store, std::span<const uint8_t> bytes) {
    if (bytes.size() < size_t(CasHeaderSize) ||
        std::memcmp(bytes.data(), CasMagic, CasMagicSize) != 0)
        return StoreOutcome::InvalidFile;
    std::array<int, TrackCount> counts{};
    size_t recordBytes = 0;
    for (int track = 0; track < TrackCount; ++track) {
        const uint8_t* field = bytes.data() + CasCountsOffset + 2 * track;
        // Read as signed 16-bit, so 0xFFFF becomes -1 and is refused by the range check below.
        counts[size_t(track)] = int16_t(uint16_t(field[0] | field[1] << 8));
        if (counts[size_t(track)] < 0 || counts[size_t(track)] > MaxEvents)
            return StoreOutcome::InvalidFile;
        recordBytes += size_t(counts[size_t(track)]) * EventSize;
    }
    // The header check above keeps this subtraction from wrapping. Surplus bytes after the records
    // are accepted.
    if (bytes.size() - CasHeaderSize < recordBytes) return StoreOutcome::InvalidFile;

    for (int slot = 0; slot < SampleSlots; ++slot)
        store.sampleNames[size_t(slot)] =
            nameFromField(bytes.data() + CasMagicSize + NameSize * slot);
    store.description = descriptionFromField(bytes.data() + CasDescriptionOffset);
    store.tickSignature = bytes[CasTickSignatureOffset] + 1;
    const uint8_t* records = bytes.data() + CasHeaderSize;
    for (int track = 0; track < TrackCount; ++track) {
        const size_t size = size_t(counts[size_t(track)]) * EventSize;
        std::memcpy(store.tracks[size_t(track)].page.data(), records, size);
        store.tracks[size_t(track)].eventCount = counts[size_t(track)];
        records += size;
    }
    return StoreOutcome::Done;
}

} // namespace

// The previous project is gone even when the bytes are refused; the store is then left empty.
StoreOutcome readCasBytes(TrackStore& store, std::span<const uint8_t> bytes) {
    clearProject(store);
    return readIntoEmptyStore(store, bytes);
}

StoreOutcome readCasHostFile(TrackStore& store, const std::string& path) {
    clearProject(store);
    std::vector<uint8_t> bytes;
    if (kit::readHostFile(path, MaxCasSize, bytes) != 0) return StoreOutcome::FileNotFound;
    bytes.resize(std::min(bytes.size(), MaxCasSize));
    return readIntoEmptyStore(store, bytes);
}

StoreResult SaveProject(TrackStore& store, const std::string& name) {
    const std::string fileName = saveName(name);
    if (fileName.empty() || fileName == UntitledName) return {StoreOutcome::InvalidFile, ""};
    if (const std::vector<uint8_t> bytes = casBytes(store);
        kit::writeFile(fileName, bytes.data(), bytes.size(), true) != 0)
        return {StoreOutcome::InvalidFile, ""};
    // Reached only after a successful write, so a failed save keeps the old name and the modified
    // mark.
    store.modified = false;
    store.projectName = fileName;
    return {};
}

StoreResult OpenProject(TrackStore& store, const std::string& name, MissingSamples missing) {
    clearProject(store);
    // Bytes past the largest project are never records, so they are not read.
    std::vector<uint8_t> bytes;
    if (kit::readFile(name, MaxCasSize, bytes) != 0) return {StoreOutcome::FileNotFound, ""};
    bytes.resize(std::min(bytes.size(), MaxCasSize));
    const StoreOutcome outcome = readIntoEmptyStore(store, bytes);
    if (outcome != StoreOutcome::Done) return {outcome, ""};
    const StoreResult samples = LoadProjectSamples(store, missing);
    // Any other sample outcome still leaves the project open and is passed on to the caller.
    if (samples.outcome == StoreOutcome::Fatal) return samples;
    store.projectName = name;
    store.currentTrack = 1;
    NormalizeTrack(store, 1);
    store.modified = false;
    return samples;
}

} // namespace music

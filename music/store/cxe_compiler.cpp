#include "music/store/cxe_compiler.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "kit/kit.h"
#include "music/store/cas_file.h"
#include "music/store/cxe_file.h"

namespace music {

namespace {

constexpr uint8_t Placeholder = 32; // the two address bytes of a jump before the fill-in

using MeasureAddressTable = std::array<uint32_t, MaxMeasureBreaks>;

// Waits above 32 ticks take one pass more in the players than their operand says (106, d
// waits d + 1); the editor has always written them so, and existing music is timed by it.
void writeWait(std::vector<uint8_t>& code, int64_t ticks) {
    if (ticks <= 0) return; // equal times, or a track out of order
    if (ticks <= 32) {
        code.push_back(uint8_t(ticks));
    } else if (ticks <= 255) {
        code.insert(code.end(), {106, uint8_t(ticks)});
    } else if (ticks <= 65535) {
        code.insert(code.end(), {124, uint8_t(ticks), uint8_t(ticks >> 8)});
    } else {
        code.insert(code.end(), {141, uint8_t(ticks), uint8_t(ticks >> 8), uint8_t(ticks >> 16)});
    }
}

void encodeNoteRecord(std::vector<uint8_t>& code, const TrackEvent& event) {
    // The editor writes sounds and voices 0..15, notes 0..30 and loop flags 0/1. Operands of
    // a damaged or hand-made file are masked as playback masks them, so an operand can never
    // turn into another opcode and shift the rest of the bytecode.
    switch (event.kind) {
    case PlayNote: {
        const uint8_t sample = event.sample() & 15, channel = event.noteChannel() & 15;
        const uint8_t note = event.note() & 31, loop = event.loopFlag() & 1;
        if (channel != sample) {
            code.insert(code.end(),
                        {123, uint8_t(16 * channel + sample), uint8_t(32 * loop + note)});
        } else if (loop == 0 && note == 24) {
            code.push_back(uint8_t(37 + sample));
        } else if (loop == 0 && note == 12) {
            code.push_back(uint8_t(53 + sample));
        } else if (loop == 0 && note == 0) {
            code.push_back(uint8_t(69 + sample));
        } else {
            code.insert(code.end(), {uint8_t(107 + sample), uint8_t(32 * loop + note)});
        }
        break;
    }
    case ChannelVolume:
        code.insert(code.end(), {uint8_t(90 + (event.channel() & 15)), event.volume()});
        break;
    case StopChannel:
        code.insert(code.end(), {89, event.channel()});
        break;
    case PitchBend: {
        const uint16_t frequency = event.bendFrequency();
        code.insert(code.end(), {uint8_t(125 + (event.channel() & 15)), uint8_t(frequency & 0xFF),
                                 uint8_t(frequency >> 8)});
        break;
    }
    default:
        break;
    }
}

// Jumps carry the measure number where the address goes; fillJumps puts the address there.
void encodeConditionalJump(std::vector<uint8_t>& code, uint8_t shortBase, uint8_t longOpcode,
                           const TrackEvent& event) {
    const uint8_t value = event.masterValue(), measure = event.gotoMeasure();
    if (value < 16)
        code.insert(code.end(), {uint8_t(shortBase + value), measure, Placeholder, Placeholder});
    else
        code.insert(code.end(), {longOpcode, value, measure, Placeholder, Placeholder});
}

void encodeMasterRecord(std::vector<uint8_t>& code, const TrackEvent& event, int& breaksMet,
                        MeasureAddressTable& addresses) {
    switch (event.kind) {
    case StopMusic:
        code.push_back(0);
        break;
    case StopVoices:
    case RepeatMusic:
    case IncLoopVal:
    case DecLoopVal:
        code.push_back(uint8_t(event.kind + 31));
        break;
    case MovLoopVal:
    case AddLoopVal:
    case SubLoopVal:
        code.insert(code.end(), {uint8_t(event.kind + 79), event.masterValue()});
        break;
    case SetAllVolume:
        code.insert(code.end(), {88, event.masterValue()});
        break;
    case GotoMeasure:
        code.insert(code.end(), {190, event.gotoMeasure(), Placeholder, Placeholder});
        break;
    case IfLessGoto:
        encodeConditionalJump(code, 142, 191, event);
        break;
    case IfGreaterGoto:
        encodeConditionalJump(code, 158, 192, event);
        break;
    case IfEqualGoto:
        encodeConditionalJump(code, 174, 193, event);
        break;
    case MeasureBreak:
        addresses[size_t(breaksMet % MaxMeasureBreaks)] = uint32_t(code.size());
        ++breaksMet;
        break;
    default:
        break;
    }
}

// A track waiting in the merge: the time of its next record.
struct TrackHead {
    uint32_t time;
    int track;
};

// Interleaves the tracks in time order: the track chosen last goes on while its next record
// has the same time; otherwise the earliest record wins, the lowest track on equal times.
// The waiting tracks sit in a heap by (time, track), so each record costs a few comparisons
// instead of a look at every track.
bool mergeTracks(const TrackStore& store, std::vector<uint8_t>& code,
                 MeasureAddressTable& addresses) {
    std::array<int, TrackCount> positions{};
    // The next record of a track, or nullptr when the track has ended (its records are used
    // up, or the next one has kind 0).
    auto nextRecord = [&](int track) -> const uint8_t* {
        const Track& t = store.tracks[size_t(track)];
        const int position = positions[size_t(track)];
        if (position >= t.eventCount) return nullptr;
        const uint8_t* record = t.page.data() + size_t(position) * EventSize;
        return record[KindByte] != 0 ? record : nullptr;
    };
    auto timeOf = [](const uint8_t* record) {
        return uint32_t(record[0]) | uint32_t(record[1]) << 8 | uint32_t(record[2]) << 16;
    };
    // Min-heap order: the earliest time first, the lowest track on equal times.
    const auto later = [](const TrackHead& a, const TrackHead& b) {
        return a.time != b.time ? a.time > b.time : a.track > b.track;
    };
    std::array<TrackHead, TrackCount> heads{};
    size_t waiting = 0;
    auto wait = [&](int track) {
        const uint8_t* record = nextRecord(track);
        if (record == nullptr) return;
        heads[waiting++] = {timeOf(record), track};
        std::push_heap(heads.begin(), heads.begin() + long(waiting), later);
    };
    for (int track = 0; track < TrackCount; ++track) wait(track);
    int64_t previousTime = 0;
    int chosen = -1;
    int breaksMet = 0;
    for (;;) {
        if (code.size() > size_t(MaxBytecodeSize)) return false;
        // The track chosen last is out of the heap: it goes on at the same time, or waits.
        const uint8_t* record = chosen >= 0 ? nextRecord(chosen) : nullptr;
        if (record == nullptr || timeOf(record) != previousTime) {
            if (chosen >= 0) wait(chosen);
            if (waiting == 0) return true;
            std::pop_heap(heads.begin(), heads.begin() + long(waiting), later);
            chosen = heads[--waiting].track;
            record = nextRecord(chosen);
        }
        TrackEvent event;
        readEventBytes(record, event);
        ++positions[size_t(chosen)];
        writeWait(code, int64_t(event.time) - previousTime);
        previousTime = event.time;
        if (chosen == MasterTrack)
            encodeMasterRecord(code, event, breaksMet, addresses);
        else
            encodeNoteRecord(code, event);
    }
}

void fillJumps(std::vector<uint8_t>& code, const MeasureAddressTable& addresses) {
    for (size_t at = 0; at < code.size(); at += 1 + size_t(operandCount(code[at]))) {
        const uint8_t opcode = code[at];
        size_t field = 0;
        if (opcode >= 142 && opcode <= 190)
            field = at + 1;
        else if (opcode >= 191 && opcode <= 193)
            field = at + 2;
        else
            continue;
        if (field + 3 > code.size()) break;
        const uint32_t address = addresses[code[field]];
        code[field] = uint8_t(address);
        code[field + 1] = uint8_t(address >> 8);
        code[field + 2] = uint8_t(address >> 16);
    }
}

} // namespace

std::string cxeNameFor(const std::string& projectName) {
    return projectName.substr(0, projectName.find('.')) + ".CXE";
}

bool compileCxeBytes(const TrackStore& store, std::vector<uint8_t>& file) {
    std::vector<uint8_t> header(CxeHeaderSize, 0);
    std::memcpy(header.data(), CxeMagic, CxeMagicSize);
    for (int slot = 0; slot < SampleSlots; ++slot) {
        const std::string& name = store.sampleNames[size_t(slot)];
        std::memcpy(header.data() + CxeMagicSize + CxeNameSize * slot, name.data(),
                    std::min(name.size(), size_t(CxeNameSize)));
    }
    // A jump to a measure without a break during this compile lands on offset 0, the start.
    MeasureAddressTable addresses{};
    std::vector<uint8_t> code;
    code.reserve(size_t(MaxBytecodeSize) + 16);
    if (!mergeTracks(store, code, addresses)) return false;
    fillJumps(code, addresses);
    file = std::move(header);
    file.insert(file.end(), code.begin(), code.end());
    return true;
}

StoreResult CompileCxe(TrackStore& store, const std::string& projectName,
                       const std::string& cxeName) {
    const StoreResult saved = SaveProject(store, projectName);
    if (!saved.done()) return saved;
    if (cxeName.empty() || cxeName == std::string(UntitledName) + ".CXE")
        return {StoreOutcome::InvalidFile, ""};
    std::vector<uint8_t> file;
    if (!compileCxeBytes(store, file)) return {StoreOutcome::CxeTooLarge, ""};
    if (kit::writeFile(cxeName, file.data(), file.size()) != 0)
        return {StoreOutcome::InvalidFile, ""};
    return {};
}

} // namespace music

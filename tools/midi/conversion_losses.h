// What a conversion between a project and a MIDI file could not keep, counted by kind, so that
// the tools can say so instead of losing it silently.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "music/store/track_store.h"

namespace midi {

enum class Loss : int {
    // Project to MIDI file.
    LoopedNote,
    StopOfSilentChannel,
    BendOfSilentChannel,
    BendBeyondRange,
    OperandOutOfRange,
    UnusedOperand,
    UnknownKind,
    // MIDI file to project.
    NoteFolded,
    NoteCutShort,
    Velocity,
    Controller,
    ProgramAbove15,
    BendOutsideRates,
    Aftertouch,
    SystemMessage,
    MetaEvent,
    MarkerNotUnderstood,
    TimeSignatureChange,
    PastLastPass,
    TickSignatureClamped,
    DescriptionCut,
    Count
};

struct Losses {
    std::array<int, size_t(Loss::Count)> counts{};
    std::array<int, music::TrackCount> pastTrackLimit{}; // events past MaxEvents, per track
};

inline void countLoss(Losses& losses, Loss loss, int n = 1) {
    losses.counts[size_t(loss)] += n;
}
inline int lossCount(const Losses& losses, Loss loss) {
    return losses.counts[size_t(loss)];
}

// One line per kind of loss that occurred ("12 notes folded by octaves into 0..30"), in the
// order of the enum, then one per track that overflowed.
std::vector<std::string> lossLines(const Losses& losses);

} // namespace midi

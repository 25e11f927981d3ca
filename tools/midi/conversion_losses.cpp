/*
 * Turns the counts gathered during a conversion into the lines the tools print on standard error.
 * LossTexts is indexed by the value of Loss, so its rows have to stand in the order of the enum;
 * each row is worded to follow a number.
 */
#include "tools/midi/conversion_losses.h"

namespace midi {

namespace {

// What each count means, after the number.
constexpr const char* LossTexts[] = {
    "looping notes written as notes that play once (a MIDI note does not loop)",
    "stops of a channel that plays no note there in the stored timeline, not written",
    "pitch bends of a channel that plays no note there in the stored timeline, not written",
    "pitch bends more than 2 semitones from their note (the bend range), not written",
    "operands above their range (sample 15, note 30, volume 63), written as the value that plays",
    "events with non-zero operands their kind does not use; those operands are not kept",
    "events of a kind their track does not hold, not written",
    "notes folded by octaves into the notes 0..30",
    "notes cut short by a later note of their channel (a channel plays one note at a time)",
    "note velocities other than 100 not kept (a note has no velocity)",
    "controller changes other than volume (CC 7) and the bend range dropped",
    "program changes above 15 (there are 16 sample slots), the channel's slot used instead",
    "pitch bends to a rate outside 1..32767 Hz dropped",
    "aftertouch messages dropped",
    "system exclusive and system messages dropped",
    "meta events (text, key signature, ...) not kept",
    "markers that name no master event dropped",
    "time signature changes after the first not kept (a project has one measure length)",
    "events later than the last pass a project holds (16777215) dropped",
    "tick signature outside 1..256 (the measure's length in passes), the nearest used",
    "description cut to 40 characters",
};
// Catches a kind added without its text or the reverse. Two rows in the wrong order still compile,
// so the order is kept by hand.
static_assert(std::size(LossTexts) == size_t(Loss::Count), "one text per kind of loss");

} // namespace

// A Losses with all counts 0 gives an empty list, so a conversion without loss prints nothing.
std::vector<std::string> lossLines(const Losses& losses) {
    std::vector<std::string> lines;
    for (size_t kind = 0; kind < losses.counts.size(); ++kind)
        if (losses.counts[kind] > 0)
            lines.push_back(std::to_string(losses.counts[kind]) + " " + LossTexts[kind]);
    // The index is the track's number in the store, 0 being the master track: pastTrackLimit[3] ==
    // 5 gives "5 events past 8000 on track 3 dropped".
    for (size_t track = 0; track < losses.pastTrackLimit.size(); ++track)
        if (losses.pastTrackLimit[track] > 0)
            lines.push_back(std::to_string(losses.pastTrackLimit[track]) + " events past " +
                            std::to_string(music::MaxEvents) + " on track " +
                            std::to_string(track) + " dropped");
    return lines;
}

} // namespace midi

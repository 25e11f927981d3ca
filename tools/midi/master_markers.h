// The texts that carry what a MIDI file has no event for: each master event as a marker
// ("IfLessGoto 2 1": its kind's name and the values it uses) and each sample slot's file name
// as a text event ("Sample 1: KICK.WAV", slots counted from 1 as the editor shows them).
#pragma once

#include <optional>
#include <string>

#include "music/store/track_store.h"

namespace midi {

// The number of values a master kind takes (0..2); -1 for a kind the master track does not
// hold.
int masterValueCount(uint8_t kind);
// The marker text of a master event; its time is the marker's. The kind must be 1..14.
std::string markerText(const music::TrackEvent& event);
// The master event a marker names (kind and values, time 0): the name of a kind in any case,
// then its values 0..255 separated by blanks. A MeasureBreak may leave out its ordinal.
std::optional<music::TrackEvent> markerEvent(const std::string& text);

// "Sample 1: KICK.WAV" for slot 0.
std::string sampleText(int slot, const std::string& name);
// The slot and name of such a text; false for any other text.
bool readSampleText(const std::string& text, int& slot, std::string& name);
// A name a sample slot can hold and that names a WAV file: at most 12 characters, none of them
// a blank, a bracket or outside 33..126, ending in ".WAV" in any case.
bool isSampleFileName(const std::string& name);

} // namespace midi

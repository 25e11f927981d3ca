/*
 * Converts master events and sample names to text and back. MasterNames ties both directions
 * together: the kind is the index plus 1, so markerText looks up kind - 1 and markerEvent searches
 * the table and adds 1. masterValueCount decides how many values are written and how many are
 * demanded on reading, which keeps the two in step.
 */
#include "tools/midi/master_markers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <sstream>
#include <vector>

namespace midi {

namespace {

// The names of master kinds 1..14, as the code names them.
constexpr std::array<const char*, 14> MasterNames = {
    "StopMusic",  "StopVoices",    "RepeatMusic", "IncLoopVal",   "DecLoopVal",
    "MovLoopVal", "AddLoopVal",    "SubLoopVal",  "SetAllVolume", "GotoMeasure",
    "IfLessGoto", "IfGreaterGoto", "IfEqualGoto", "MeasureBreak",
};

// The sizes are compared first because std::equal reads as many characters of other as a has.
bool sameLetters(const std::string& a, const char* b) {
    const std::string other(b);
    return a.size() == other.size() &&
           std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool readNumber(const std::string& text, int first, int last, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    // The entire text must be the number, so "3x" and "+3" fail; value may already be overwritten
    // when the answer is false.
    return !text.empty() && problem == std::errc() && stop == end && value >= first &&
           value <= last;
}

} // namespace

int masterValueCount(uint8_t kind) {
    if (kind >= music::StopMusic && kind <= music::DecLoopVal) return 0;
    // Tested before the next range, which also spans the If kinds: IfLessGoto would otherwise
    // count as taking 1 value.
    if (kind >= music::IfLessGoto && kind <= music::IfEqualGoto) return 2;
    if (kind >= music::MovLoopVal && kind <= music::MeasureBreak) return 1;
    return -1;
}

std::string markerText(const music::TrackEvent& event) {
    std::string text = MasterNames[size_t(event.kind - 1)];
    const int values = masterValueCount(event.kind);
    if (values >= 1) text += " " + std::to_string(event.masterValue());
    if (values >= 2) text += " " + std::to_string(event.gotoMeasure());
    return text;
}

std::optional<music::TrackEvent> markerEvent(const std::string& text) {
    std::istringstream words(text);
    std::string name, word;
    words >> name;
    std::vector<int> values;
    while (words >> word) {
        int value = 0;
        if (!readNumber(word, 0, 255, value)) return std::nullopt;
        values.push_back(value);
    }
    for (size_t index = 0; index < MasterNames.size(); ++index) {
        if (!sameLetters(name, MasterNames[index])) continue;
        music::TrackEvent event;
        event.kind = uint8_t(index + 1);
        // kind is 1..14 here, so the count is not -1 and the cast cannot wrap.
        const size_t wanted = size_t(masterValueCount(event.kind));
        if (values.size() != wanted && !(event.kind == music::MeasureBreak && values.empty()))
            return std::nullopt;
        if (!values.empty()) event.setMasterValue(uint8_t(values[0]));
        if (values.size() > 1) event.b = uint8_t(values[1]); // the measure an If..Goto goes to
        return event;
    }
    return std::nullopt;
}

std::string sampleText(int slot, const std::string& name) {
    return "Sample " + std::to_string(slot + 1) + ": " + name;
}

bool readSampleText(const std::string& text, int& slot, std::string& name) {
    std::istringstream words(text);
    std::string label, number;
    if (!(words >> label >> number) || !sameLetters(label, "Sample") || number.size() < 2 ||
        number.back() != ':')
        return false;
    number.pop_back();
    int shown = 0;
    if (!readNumber(number, 1, music::SampleSlots, shown)) return false;
    std::string rest;
    // name is one word, and a further word refuses the text. It is filled before the checks, so
    // the caller's name can change on failure, while slot is set only on success.
    if (!(words >> name) || words >> rest || !isSampleFileName(name)) return false;
    slot = shown - 1;
    return true;
}

bool isSampleFileName(const std::string& name) {
    constexpr size_t LongestName = 12;
    // 5 is one character before ".WAV", 12 is eight.
    if (name.size() < 5 || name.size() > LongestName) return false;
    // A byte above 127 fails either way: negative where char is signed, over 126 where it is not.
    for (const char c : name)
        if (c < 33 || c > 126 || c == '[' || c == ']') return false;
    return sameLetters(name.substr(name.size() - 4), ".WAV");
}

} // namespace midi

// Times as the editor shows and reads them: measure, colon, tick.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "music/store/track_store.h"

namespace music {

namespace {

// Reads a decimal number the way a typed field is read: leading blanks skipped, an optional
// sign, digits with an optional fraction, stopping at the first other character. Text that
// does not start with a number reads as 0, so "3.6" is 3.6, "12ab" is 12 and "ab" is 0.
double readNumber(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    double sign = 1;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        if (text[at] == '-') sign = -1;
        ++at;
    }
    double value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        value = value * 10 + (text[at++] - '0');
    if (at < text.size() && text[at] == '.') {
        double scale = 0.1;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, scale /= 10)
            value += (text[at] - '0') * scale;
    }
    return sign * value;
}

} // namespace

std::string timeToText(uint32_t time, int tickSignature) {
    const uint32_t signature = uint32_t(std::clamp(tickSignature, 1, 256));
    std::string tick = std::to_string(time % signature);
    tick.insert(0, 3 - std::min<size_t>(3, tick.size()), '0');
    std::string text = std::to_string(time / signature) + ":" + tick;
    if (text.size() < 9) text.insert(0, 9 - text.size(), '0');
    return text;
}

uint32_t textToTime(const std::string& text, int tickSignature) {
    const size_t colon = text.find(':');
    const std::string_view whole(text);
    // Each part is rounded to the nearest integer, halves to even (the default rounding mode).
    const double measure = std::nearbyint(readNumber(whole.substr(0, colon)));
    const double tick =
        colon == std::string::npos ? 0 : std::nearbyint(readNumber(whole.substr(colon + 1)));
    const double time = measure * std::clamp(tickSignature, 1, 256) + tick;
    // A typed time outside the 24-bit range takes the nearer limit rather than wrapping.
    return uint32_t(std::clamp(time, 0.0, double(MaxTime)));
}

} // namespace music

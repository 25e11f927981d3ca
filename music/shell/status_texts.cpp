/*
 * Builds the clock and help texts from plain values alone, so the same arguments give the same
 * text.
 */
#include "music/shell/status_texts.h"

#include <cmath>

namespace music {

namespace {

constexpr long SecondsPerDay = 24 * 60 * 60;

std::string twoDigits(long value) {
    return std::string(1, char('0' + value / 10)) + char('0' + value % 10);
}

} // namespace

std::string clockText(double secondsOfDay) {
    // Rounded to the nearest second, halves up; 23:59:59.5 rounds to midnight.
    long seconds = long(std::floor(secondsOfDay + 0.5)) % SecondsPerDay;
    // The remainder keeps the sign: -1 becomes 86399, shown as 11:59:59 PM.
    if (seconds < 0) seconds += SecondsPerDay;
    const long hours = seconds / 3600;
    // Hours 0 and 12 both read 12; 13 reads 1.
    const long hour12 = hours % 12 == 0 ? 12 : hours % 12;
    return std::to_string(hour12) + ":" + twoDigits(seconds / 60 % 60) + ":" +
           twoDigits(seconds % 60) + (hours < 12 ? " AM " : " PM ");
}

std::string playingHelpLine(bool playing, uint8_t frameCounter) {
    if (!playing) return "<Alt=Activate menu> <F5=Play music>";
    // Each character stays for seven counts before the next follows.
    static constexpr char Spinner[] = "\xC4\\I/";
    return std::string("PLAYING... ") + Spinner[(frameCounter / 7) % 4] + "      <F5=Stop music>";
}

} // namespace music

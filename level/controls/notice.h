// The sliding notice at the bottom of the screen: it rises in 32 passes, stays, and sinks
// again, 200 passes in all, its text cycling through four colours.
#pragma once

#include <string>
#include <string_view>

namespace level {

constexpr int NoticePasses = 200;
constexpr std::string_view SavedNotice = "Level design and graphics are saved";

struct Notice {
    int countdown = 0; // 200 when it starts, 0 when none is shown
    std::string text;
};

// Bytes of the text that are no printable character show as '?'.
void startNotice(Notice& notice, std::string_view text);
// The top y of the notice `countdown` passes before its end.
int noticeTop(int countdown);
// Draws the notice on the frame (if one is shown) and counts it down.
void stepNotice(Notice& notice, int animTick);

} // namespace level

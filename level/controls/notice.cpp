/*
 * Draws the notice from its countdown, which falls by one per call of stepNotice; starting another
 * replaces the text and begins again at 200.
 */
#include "level/controls/notice.h"

#include "level/controls/drawing.h"
#include "level/data/printable_text.h"

namespace level {

void startNotice(Notice& notice, std::string_view text) {
    notice.countdown = NoticePasses;
    notice.text = printableText(text);
}

int noticeTop(int countdown) {
    if (countdown <= 32) return 200 - countdown;
    if (countdown <= 167) return 168;
    return countdown;
}

void stepNotice(Notice& notice, int animTick) {
    if (notice.countdown <= 0) return;
    const int y = noticeTop(notice.countdown);
    const int x = 160 - kit::textWidth(notice.text) / 2;
    // Nine copies in colour 0 go first, so that the text lands on top of its outline.
    for (int dy = 3; dy <= 5; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) kit::print(FrameLayer, notice.text, x + dx, y + dy, 0);
    }
    kit::print(FrameLayer, notice.text, x, y + 4, 14 + (animTick / 8) % 4);
    --notice.countdown;
}

} // namespace level

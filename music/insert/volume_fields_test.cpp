#include "music/insert/volume_fields.h"

#include <gtest/gtest.h>

#include <memory>

#include "music/store/track_store.h"

namespace music {
namespace {

TEST(VolumeFields, TimesAndVolumesFollowTheFieldBeingEdited) {
    struct Case {
        const char *timeA, *timeB, *volumeA, *volumeB;
        int focus;
        const char *wantTimeA, *wantTimeB, *wantVolumeA, *wantVolumeB;
    } const cases[] = {
        // Times apart and in order: nothing moves.
        {"00000:000", "00000:007", "00 ", "63 ", 0, "00000:000", "00000:007", "00 ", "63 "},
        // Time A typed past time B: B follows A, then the equal times pull Vol B to Vol A.
        {"00000:009", "00000:007", "10 ", "63 ", 0, "00000:009", "00000:009", "10 ", "10 "},
        // Time B typed before time A: A follows B; at the odd position Vol A follows Vol B.
        {"00001:000", "00000:005", "10 ", "63 ", 1, "00000:005", "00000:005", "63 ", "63 "},
        // Equal times while Vol A is edited (even): Vol B follows.
        {"00000:004", "00000:004", "20 ", "63 ", 2, "00000:004", "00000:004", "20 ", "20 "},
        // ... and while Vol B is edited (odd): Vol A follows.
        {"00000:004", "00000:004", "20 ", "33 ", 3, "00000:004", "00000:004", "33 ", "33 "},
        // On a button (position 4 or 5) the rule still holds.
        {"00000:008", "00000:002", "01 ", "02 ", 5, "00000:002", "00000:002", "02 ", "02 "},
    };
    const auto store = std::make_unique<TrackStore>();
    for (const Case& c : cases) {
        std::string timeA = c.timeA, timeB = c.timeB, volumeA = c.volumeA, volumeB = c.volumeB;
        keepVolumeFieldsConsistent(*store, {timeA, timeB, volumeA, volumeB}, c.focus);
        EXPECT_EQ(timeA, c.wantTimeA) << c.timeA << " " << c.focus;
        EXPECT_EQ(timeB, c.wantTimeB) << c.timeA << " " << c.focus;
        EXPECT_EQ(volumeA, c.wantVolumeA) << c.timeA << " " << c.focus;
        EXPECT_EQ(volumeB, c.wantVolumeB) << c.timeA << " " << c.focus;
    }
}

} // namespace
} // namespace music

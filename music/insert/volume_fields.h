// The two volume-ramp dialogs keep their fields consistent on every pass.
#pragma once

#include <string>

namespace music {

struct Editor;
struct TrackStore;

// Both volume dialogs keep their ramp in texts 0..3.
enum VolumeRampText { TimeAText, TimeBText, VolumeAText, VolumeBText };

struct VolumeFields {
    std::string& timeA;
    std::string& timeB;
    std::string& volumeA;
    std::string& volumeB;
};

// Focus positions 0..3 are Time A, Time B, Vol A, Vol B. When time A is after time B, the
// time not being edited follows the other (Time B follows while Time A has the focus, else
// Time A follows). When the two times read the same, the volume not being edited takes the
// other's value: Vol A follows Vol B at odd focus positions, Vol B follows Vol A at even ones.
void keepVolumeFieldsConsistent(const TrackStore& store, const VolumeFields& fields, int focus);

// The ramp's defaults: volume 0 at 00000:000 up to 63 at 00000:007.
void openVolumeRamp(Editor& editor);
// The rule above on the open dialog, every pass.
void keepVolumeDialogConsistent(Editor& editor);

} // namespace music

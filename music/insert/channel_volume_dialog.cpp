// "INSERT CHANNEL VOLUME": a volume ramp for one voice on a note track.
#include <array>

#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_values.h"
#include "music/insert/event_writes.h"
#include "music/insert/insert_dialogs.h"
#include "music/insert/insert_form.h"
#include "music/insert/volume_fields.h"
#include "music/state/editor.h"

namespace music {

namespace {

// These slots follow VolumeBText, so the two texts do not overwrite the times and volumes of the
// ramp.
enum Text { ChannelText = VolumeBText + 1, TrackText };

constexpr std::array Labels{
    InsertLabel{11, 23, "Time A:"}, InsertLabel{11, 42, "Vol A:"},   InsertLabel{13, 23, "Time B:"},
    InsertLabel{13, 42, "Vol B:"},  InsertLabel{15, 23, "Channel:"}, InsertLabel{15, 42, "Track:"},
};

// The order here is the focus order, so the focus goes from Time A to Time B before the volumes.
// Number fields end with their digits, minimum and maximum.
constexpr std::array Fields{
    InsertField{FieldKind::Time, 11, 31, TimeAText},
    InsertField{FieldKind::Time, 13, 31, TimeBText},
    InsertField{FieldKind::Number, 11, 49, VolumeAText, 2, 0, 63},
    InsertField{FieldKind::Number, 13, 49, VolumeBText, 2, 0, 63},
    InsertField{FieldKind::Number, 15, 32, ChannelText, 2, 1, 16},
    InsertField{FieldKind::Number, 15, 49, TrackText, 2, 1, 16},
};

// Channel and track both start as the current track; the user can then set them apart.
void open(Editor& editor) {
    openVolumeRamp(editor);
    dialogText(editor, ChannelText) = currentTrackText(editor);
    dialogText(editor, TrackText) = currentTrackText(editor);
}

// Channel 1 gives code 1 and channel 16 gives code 16, which rampEvent turns into voices 0 and 15.
// The track number is passed as typed, 1 to 16.
void write(Editor& editor) {
    writeRamp(editor.store, numberField(editor, TrackText),
              {timeField(editor, TimeAText), numberField(editor, VolumeAText)},
              {timeField(editor, TimeBText), numberField(editor, VolumeBText)},
              ChannelVolumeRamp - 1 + numberField(editor, ChannelText));
}

// The 0 before open is the field focused first, Time A.
constexpr InsertForm Form{
    "INSERT CHANNEL VOLUME",    9,     21,      17,   55, Labels, Fields, 16, 27, 16, 38, 0, open,
    keepVolumeDialogConsistent, write, nullptr, false};

} // namespace

void channelVolumeHandler(Editor& editor) {
    insertFormHandler<Form>(editor);
}
void channelVolumePainter(Editor& editor) {
    insertFormPainter<Form>(editor);
}

} // namespace music

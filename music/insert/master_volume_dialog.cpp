// "INSERT MASTER VOLUME": a ramp of the volume of all voices on the master track.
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

constexpr std::array Labels{
    InsertLabel{11, 23, "Time A:"},
    InsertLabel{11, 42, "Vol A:"},
    InsertLabel{13, 23, "Time B:"},
    InsertLabel{13, 42, "Vol B:"},
};

// The order is Time A, Time B, Vol A, Vol B, not row by row as on the screen.
// keepVolumeFieldsConsistent decides by these positions which field gives way, so reordering the
// array would make it overwrite the field being edited.
constexpr std::array Fields{
    InsertField{FieldKind::Time, 11, 31, TimeAText},
    InsertField{FieldKind::Time, 13, 31, TimeBText},
    InsertField{FieldKind::Number, 11, 49, VolumeAText, 2, 0, 63},
    InsertField{FieldKind::Number, 13, 49, VolumeBText, 2, 0, 63},
};

// Hands over each end of the ramp as a time and a volume. With the defaults left as they are, that
// is 0 at 00000:000 and 63 at 00000:007.
void write(Editor& editor) {
    writeRamp(editor.store, MasterTrack,
              {timeField(editor, TimeAText), numberField(editor, VolumeAText)},
              {timeField(editor, TimeBText), numberField(editor, VolumeBText)}, MasterVolumeRamp);
}

// The consistency rule is the every-pass hook, so it corrects the texts while the user types,
// before OK can write them.
constexpr InsertForm Form{"INSERT MASTER VOLUME",
                          10,
                          21,
                          16,
                          55,
                          Labels,
                          Fields,
                          15,
                          27,
                          15,
                          38,
                          0,
                          openVolumeRamp,
                          keepVolumeDialogConsistent,
                          write,
                          nullptr,
                          false};

} // namespace

void masterVolumeHandler(Editor& editor) {
    insertFormHandler<Form>(editor);
}
void masterVolumePainter(Editor& editor) {
    insertFormPainter<Form>(editor);
}

} // namespace music

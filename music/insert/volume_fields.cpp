/*
 * Keeps the two ends of a volume ramp in order by rewriting the field texts in place. The dialog
 * version passes references to the editor's own texts, so a correction shows in the fields at
 * once.
 */
#include "music/insert/volume_fields.h"

#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_values.h"
#include "music/dialogs/time_text.h"
#include "music/state/editor.h"

namespace music {

void keepVolumeFieldsConsistent(const TrackStore& store, const VolumeFields& fields, int focus) {
    if (ParseTime(store, fields.timeA) > ParseTime(store, fields.timeB)) {
        if (focus == 0)
            fields.timeB = fields.timeA;
        else
            fields.timeA = fields.timeB;
    }
    // Must follow the time correction, which may just have made the times equal: with focus 0,
    // Time A 00000:009, Time B 00000:007 and Vol A 10, Time B becomes 00000:009 and then Vol B
    // becomes 10.
    if (fields.timeA != fields.timeB) return;
    if (focus % 2 == 1)
        fields.volumeA = fields.volumeB;
    else
        fields.volumeB = fields.volumeA;
}

void openVolumeRamp(Editor& editor) {
    dialogText(editor, TimeAText) = ZeroTime;
    dialogText(editor, TimeBText) = "00000:007";
    dialogText(editor, VolumeAText) = "00 ";
    dialogText(editor, VolumeBText) = "63 ";
}

void keepVolumeDialogConsistent(Editor& editor) {
    keepVolumeFieldsConsistent(editor.store,
                               {dialogText(editor, TimeAText), dialogText(editor, TimeBText),
                                dialogText(editor, VolumeAText), dialogText(editor, VolumeBText)},
                               editor.dialog.controls.focus);
}

} // namespace music

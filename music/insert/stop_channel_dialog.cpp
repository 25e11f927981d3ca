// "INSERT STOP CHANNEL": one stop of a voice on a note track.
#include <array>

#include "music/dialogs/dialog_values.h"
#include "music/insert/event_writes.h"
#include "music/insert/insert_dialogs.h"
#include "music/insert/insert_form.h"
#include "music/state/editor.h"

namespace music {

namespace {

// This dialog has no piano, so it numbers its own slots from 0, with its own ChannelText and
// TrackText.
enum Text { TimeText, ChannelText, TrackText };

constexpr std::array Labels{
    InsertLabel{11, 27, "   Time:"},
    InsertLabel{12, 27, "Channel:"},
    InsertLabel{13, 27, "  Track:"},
};

constexpr std::array Fields{
    InsertField{FieldKind::Time, 11, 36, TimeText},
    InsertField{FieldKind::Number, 12, 36, ChannelText, 2, 1, 16},
    InsertField{FieldKind::Number, 13, 36, TrackText, 2, 1, 16},
};

// Channel and track both start at the current track's number, so OK without edits stops the
// channel of that number at time zero.
void open(Editor& editor) {
    dialogText(editor, TimeText) = ZeroTime;
    dialogText(editor, ChannelText) = currentTrackText(editor);
    dialogText(editor, TrackText) = currentTrackText(editor);
}

// The track selects where the event goes and is passed as typed; the channel is the event's data
// and is stored from 0, so channel 5 is written as 4. The remaining bytes are not given here.
void write(Editor& editor) {
    writeSingleEvent(
        editor.store, numberField(editor, TrackText),
        {timeField(editor, TimeText), StopChannel, uint8_t(numberField(editor, ChannelText) - 1)});
}

// Needs no every-pass hook, since no field here depends on another.
constexpr InsertForm Form{"INSERT STOP CHANNEL",
                          10,
                          24,
                          17,
                          52,
                          Labels,
                          Fields,
                          15,
                          28,
                          15,
                          39,
                          0,
                          open,
                          nullptr,
                          write,
                          nullptr,
                          false};

} // namespace

void stopChannelHandler(Editor& editor) {
    insertFormHandler<Form>(editor);
}
void stopChannelPainter(Editor& editor) {
    insertFormPainter<Form>(editor);
}

} // namespace music

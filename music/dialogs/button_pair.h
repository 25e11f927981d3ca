// The OK and CANCEL buttons that close a dialog: where the pointer is over them, their focus
// marks and their pressed look.
#pragma once

#include "music/dialogs/hit_test.h"

namespace music {

struct Editor;

struct ButtonPair {
    int row;
    int okLeft, okRight;
    int cancelLeft, cancelRight;
};

// "<  OK  >  < CANCEL >" centred on a row: OK on columns 30..37, CANCEL on 40..49.
constexpr ButtonPair centredButtons(int row) {
    return {row, 30, 37, 40, 49};
}

// The hit boxes of the pair whose OK is focus item `okItem`: OK is item okItem + 1 and CANCEL
// okItem + 2 (items counted from 1, as DialogPointer takes them).
constexpr HitBox okBox(const ButtonPair& buttons, int okItem) {
    return {okItem + 1, buttons.row, buttons.okLeft, buttons.row, buttons.okRight};
}
constexpr HitBox cancelBox(const ButtonPair& buttons, int okItem) {
    return {okItem + 2, buttons.row, buttons.cancelLeft, buttons.row, buttons.cancelRight};
}
// The brackets of the focused button in `foreground` on `background`, and the pressed look.
void drawButtonPairMarks(const Editor& editor, const ButtonPair& buttons, int okItem,
                         int foreground, int background);

} // namespace music

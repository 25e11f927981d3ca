// The OK and CANCEL buttons that close a dialog: where the pointer is over them, their focus
// marks and their pressed look.
#pragma once

namespace music {

struct Editor;
struct InputState;

struct ButtonPair {
    int row;
    int okLeft, okRight;
    int cancelLeft, cancelRight;
};

// "<  OK  >  < CANCEL >" centred on a row: OK on columns 30..37, CANCEL on 40..49.
constexpr ButtonPair centredButtons(int row) {
    return {row, 30, 37, 40, 49};
}

// The hover item (counted from 1) of the pair whose OK is focus item `okItem`: okItem + 1 over
// OK, okItem + 2 over CANCEL, 0 elsewhere.
int buttonPairHover(const InputState& input, const ButtonPair& buttons, int okItem);
// The brackets of the focused button in `foreground` on `background`, and the pressed look.
void drawButtonPairMarks(const Editor& editor, const ButtonPair& buttons, int okItem,
                         int foreground, int background);

} // namespace music

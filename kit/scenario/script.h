// Scenario scripts: the commands that drive a program pass by pass (docs/scenarios.md).
#pragma once

#include "kit/input/key_table.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit::scenario {

enum class CommandKind {
    Pass,         // numbers[0] passes
    Key,          // key + modifiers: down now, up at the next retrace
    Down,         // key held from now on
    Up,           // key released
    Mouse,        // move to numbers[0], numbers[1]
    Press,        // button
    Release,      // button
    Click,        // button at numbers[0], numbers[1]: pressed now, released at the next retrace
    Wheel,        // numbers[0] notches: positive up (away from the user), negative down
    Dump,         // text: the shown screen to `text` (+ ".attr"); graphics: PNG
    Screenshot,   // the shown screen as a PNG, in either mode
    WavStart,     // capture the audio output into `text`
    WavStop,      //
    ExpectText,   // row, column; `text` holds the expected CP437 codes
    ExpectAttr,   // row, column, foreground, background
    ExpectPixel,  // x, y, palette index
    ExpectColour, // palette index, red, green, blue (0..63): the DAC's colour
    ExpectMode,   // graphics (or text mode)
    WaitText,     // as ExpectText, numbers[2] = most passes to wait
    WaitPixel,    // as ExpectPixel, numbers[3] = most passes to wait
    Time,         // numbers[0] seconds since midnight
    Hold,         // keep the shown frame on screen for numbers[0] passes' time, no pass runs
    Close,        // the window's close button is clicked
    Signal,       // numbers[0]: SIGTERM, SIGHUP or SIGINT sent to the program itself
};

enum class Button { Left, Right };

struct Command {
    CommandKind kind;
    int line;           // 1-based line in the script
    std::string source; // the line as written, for messages
    const kit::input::Key* key = nullptr;
    uint8_t modifiers = 0; // kit::input::Modifier bits a Key command holds with its key
    Button button = Button::Left;
    int numbers[4] = {};
    std::string text; // a path, or expected text as CP437 codes
    bool graphics = false;
};

// Parses a whole script. On a bad line returns false with `error` as "line N: what is wrong".
// `type "TEXT"` comes back as one Key and one Pass per character.
bool parseScript(std::string_view script, std::vector<Command>& commands, std::string& error);

} // namespace kit::scenario

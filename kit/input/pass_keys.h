// The key of a pass as kit::readKey gives it (one character, or character 0 followed by the
// scan code), and names for the keys the programs look for.
#pragma once

#include <cstdint>
#include <string>

namespace kit {

enum KeyChar : uint8_t {
    CtrlA = 1,
    CtrlC = 3,
    BackspaceKey = 8,
    TabKey = 9,
    EnterKey = 13,
    CtrlS = 19,
    CtrlV = 22,
    CtrlX = 24,
    EscapeKey = 27,
    CtrlBackspace = 127,
};

enum ScanCode : uint8_t {
    ShiftTab = 15,
    F1 = 59,
    F2 = 60,
    F3 = 61,
    F4 = 62,
    F5 = 63,
    F6 = 64,
    F7 = 65,
    F8 = 66,
    F9 = 67,
    F10 = 68,
    HomeKey = 71,
    UpKey = 72,
    PageUpKey = 73,
    LeftKey = 75,
    RightKey = 77,
    EndKey = 79,
    DownKey = 80,
    PageDownKey = 81,
    InsertKey = 82,
    DeleteKey = 83,
    F11 = 133,
    F12 = 134,
};

inline bool isChar(const std::string& key, uint8_t code) {
    return key.size() == 1 && uint8_t(key[0]) == code;
}
inline bool isExtended(const std::string& key, uint8_t scanCode) {
    return key.size() == 2 && key[0] == '\0' && uint8_t(key[1]) == scanCode;
}
inline std::string charKey(uint8_t code) {
    return std::string(1, char(code));
}
inline std::string extendedKey(uint8_t scanCode) {
    return std::string(1, '\0') + char(scanCode);
}

// Scan code of a letter key ('A'..'Z', either case), as Alt+letter reports it; 0 for
// anything else.
uint8_t letterScanCode(char letter);

} // namespace kit

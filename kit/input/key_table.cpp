/*
 * Holds the table of keys and answers lookups in it by name, by scan code and by character. A
 * caller finds a Key first, then passes it with the held modifiers to keyCode, and keyText turns
 * the resulting code into the characters a program reads. The lookups go through the table from
 * the top and return the first match, so the order of rows matters where two keys give the same
 * character. The table is constant, and the pointers handed out point into it.
 */
#include "kit/input/key_table.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kit::input {

namespace {

// Short form of extended() for the table. It keeps X(72), the Up key, apart from a plain 72, which
// is the letter H.
constexpr KeyCode X(uint8_t code) {
    return extended(code);
}

// Scan codes are PC set 1. Keys the keyboard sends with an E0 prefix (grey cursor block,
// right Ctrl and Alt, keypad Enter and /) are listed by their base code: the programs read
// port 0x60 once per pass, long after the prefix byte was replaced by the base code, so the
// base code is what they see. `prefixed` tells such keys apart from their keypad twins.
// The codes are those of the enhanced-keyboard BIOS, with the E0 marker of grey keys given
// as 0 like the other extended keys. The keypad types digits (Num Lock on, as PCs boot).
constexpr Key keys[] = {
    // name, scan, E0, modifier, plain, shift, ctrl, alt
    {"Esc", 0x01, false, 0, 27, 27, 27, X(1)},
    {"1", 0x02, false, 0, '1', '!', NoCode, X(120)},
    {"2", 0x03, false, 0, '2', '@', X(3), X(121)},
    {"3", 0x04, false, 0, '3', '#', NoCode, X(122)},
    {"4", 0x05, false, 0, '4', '$', NoCode, X(123)},
    {"5", 0x06, false, 0, '5', '%', NoCode, X(124)},
    {"6", 0x07, false, 0, '6', '^', 30, X(125)},
    {"7", 0x08, false, 0, '7', '&', NoCode, X(126)},
    {"8", 0x09, false, 0, '8', '*', NoCode, X(127)},
    {"9", 0x0A, false, 0, '9', '(', NoCode, X(128)},
    {"0", 0x0B, false, 0, '0', ')', NoCode, X(129)},
    {"-", 0x0C, false, 0, '-', '_', 31, X(130)},
    {"=", 0x0D, false, 0, '=', '+', NoCode, X(131)},
    {"Backspace", 0x0E, false, 0, 8, 8, 127, X(14)},
    {"Tab", 0x0F, false, 0, 9, X(15), X(148), X(165)},
    {"q", 0x10, false, 0, 'q', 'Q', 17, X(16)},
    {"w", 0x11, false, 0, 'w', 'W', 23, X(17)},
    {"e", 0x12, false, 0, 'e', 'E', 5, X(18)},
    {"r", 0x13, false, 0, 'r', 'R', 18, X(19)},
    {"t", 0x14, false, 0, 't', 'T', 20, X(20)},
    {"y", 0x15, false, 0, 'y', 'Y', 25, X(21)},
    {"u", 0x16, false, 0, 'u', 'U', 21, X(22)},
    {"i", 0x17, false, 0, 'i', 'I', 9, X(23)},
    {"o", 0x18, false, 0, 'o', 'O', 15, X(24)},
    {"p", 0x19, false, 0, 'p', 'P', 16, X(25)},
    {"[", 0x1A, false, 0, '[', '{', 27, X(26)},
    {"]", 0x1B, false, 0, ']', '}', 29, X(27)},
    {"Enter", 0x1C, false, 0, 13, 13, 10, X(28)},
    {"LCtrl", 0x1D, false, LeftCtrl, NoCode, NoCode, NoCode, NoCode},
    {"a", 0x1E, false, 0, 'a', 'A', 1, X(30)},
    {"s", 0x1F, false, 0, 's', 'S', 19, X(31)},
    {"d", 0x20, false, 0, 'd', 'D', 4, X(32)},
    {"f", 0x21, false, 0, 'f', 'F', 6, X(33)},
    {"g", 0x22, false, 0, 'g', 'G', 7, X(34)},
    {"h", 0x23, false, 0, 'h', 'H', 8, X(35)},
    {"j", 0x24, false, 0, 'j', 'J', 10, X(36)},
    {"k", 0x25, false, 0, 'k', 'K', 11, X(37)},
    {"l", 0x26, false, 0, 'l', 'L', 12, X(38)},
    {";", 0x27, false, 0, ';', ':', NoCode, X(39)},
    {"'", 0x28, false, 0, '\'', '"', NoCode, X(40)},
    {"`", 0x29, false, 0, '`', '~', NoCode, X(41)},
    {"LShift", 0x2A, false, LeftShift, NoCode, NoCode, NoCode, NoCode},
    {"\\", 0x2B, false, 0, '\\', '|', 28, X(43)},
    {"z", 0x2C, false, 0, 'z', 'Z', 26, X(44)},
    {"x", 0x2D, false, 0, 'x', 'X', 24, X(45)},
    {"c", 0x2E, false, 0, 'c', 'C', 3, X(46)},
    {"v", 0x2F, false, 0, 'v', 'V', 22, X(47)},
    {"b", 0x30, false, 0, 'b', 'B', 2, X(48)},
    {"n", 0x31, false, 0, 'n', 'N', 14, X(49)},
    {"m", 0x32, false, 0, 'm', 'M', 13, X(50)},
    {",", 0x33, false, 0, ',', '<', NoCode, X(51)},
    {".", 0x34, false, 0, '.', '>', NoCode, X(52)},
    {"/", 0x35, false, 0, '/', '?', NoCode, X(53)},
    {"RShift", 0x36, false, RightShift, NoCode, NoCode, NoCode, NoCode},
    {"KP*", 0x37, false, 0, '*', '*', X(150), X(55)},
    {"LAlt", 0x38, false, LeftAlt, NoCode, NoCode, NoCode, NoCode},
    {"Space", 0x39, false, 0, ' ', ' ', ' ', ' '},
    {"CapsLock", 0x3A, false, 0, NoCode, NoCode, NoCode, NoCode},
    {"F1", 0x3B, false, 0, X(59), X(84), X(94), X(104)},
    {"F2", 0x3C, false, 0, X(60), X(85), X(95), X(105)},
    {"F3", 0x3D, false, 0, X(61), X(86), X(96), X(106)},
    {"F4", 0x3E, false, 0, X(62), X(87), X(97), X(107)},
    {"F5", 0x3F, false, 0, X(63), X(88), X(98), X(108)},
    {"F6", 0x40, false, 0, X(64), X(89), X(99), X(109)},
    {"F7", 0x41, false, 0, X(65), X(90), X(100), X(110)},
    {"F8", 0x42, false, 0, X(66), X(91), X(101), X(111)},
    {"F9", 0x43, false, 0, X(67), X(92), X(102), X(112)},
    {"F10", 0x44, false, 0, X(68), X(93), X(103), X(113)},
    {"NumLock", 0x45, false, 0, NoCode, NoCode, NoCode, NoCode},
    {"ScrollLock", 0x46, false, 0, NoCode, NoCode, NoCode, NoCode},
    {"KP7", 0x47, false, 0, '7', X(71), X(119), NoCode},
    {"KP8", 0x48, false, 0, '8', X(72), X(141), NoCode},
    {"KP9", 0x49, false, 0, '9', X(73), X(132), NoCode},
    {"KP-", 0x4A, false, 0, '-', '-', X(142), X(74)},
    {"KP4", 0x4B, false, 0, '4', X(75), X(115), NoCode},
    {"KP5", 0x4C, false, 0, '5', NoCode, X(143), NoCode},
    {"KP6", 0x4D, false, 0, '6', X(77), X(116), NoCode},
    {"KP+", 0x4E, false, 0, '+', '+', X(144), X(78)},
    {"KP1", 0x4F, false, 0, '1', X(79), X(117), NoCode},
    {"KP2", 0x50, false, 0, '2', X(80), X(145), NoCode},
    {"KP3", 0x51, false, 0, '3', X(81), X(118), NoCode},
    {"KP0", 0x52, false, 0, '0', X(82), X(146), NoCode},
    {"KP.", 0x53, false, 0, '.', X(83), X(147), NoCode},
    {"F11", 0x57, false, 0, X(133), X(135), X(137), X(139)},
    {"F12", 0x58, false, 0, X(134), X(136), X(138), X(140)},
    {"KPEnter", 0x1C, true, 0, 13, 13, 10, X(166)},
    {"RCtrl", 0x1D, true, RightCtrl, NoCode, NoCode, NoCode, NoCode},
    {"KP/", 0x35, true, 0, '/', '/', X(149), X(164)},
    {"RAlt", 0x38, true, RightAlt, NoCode, NoCode, NoCode, NoCode},
    {"Home", 0x47, true, 0, X(71), X(71), X(119), X(151)},
    {"Up", 0x48, true, 0, X(72), X(72), X(141), X(152)},
    {"PgUp", 0x49, true, 0, X(73), X(73), X(132), X(153)},
    {"Left", 0x4B, true, 0, X(75), X(75), X(115), X(155)},
    {"Right", 0x4D, true, 0, X(77), X(77), X(116), X(157)},
    {"End", 0x4F, true, 0, X(79), X(79), X(117), X(159)},
    {"Down", 0x50, true, 0, X(80), X(80), X(145), X(160)},
    {"PgDn", 0x51, true, 0, X(81), X(81), X(118), X(161)},
    {"Ins", 0x52, true, 0, X(82), X(82), X(146), X(162)},
    {"Del", 0x53, true, 0, X(83), X(83), X(147), X(163)},
};

// Names of different length are unequal, so "KP" does not match "KP1".
bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // std::tolower is undefined for negative values other than EOF, which a signed char above
        // 127 would give; hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::span<const Key> keyTable() {
    return keys;
}

// Gives null for an unknown or empty name. The result points into the table and must not be freed.
const Key* findKey(std::string_view name) {
    for (const Key& key : keys) {
        const std::string_view keyName = key.name;
        // A name of one character must match exactly: "q" finds its key, "Q" finds none. Longer
        // names ignore case, so "ESC" finds Esc.
        if (name.size() == 1 ? keyName == name : sameNameIgnoringCase(keyName, name)) return &key;
    }
    return nullptr;
}

// Both values are needed to tell twins apart: 0x48 is KP8 without the prefix and Up with it. A
// pair that is not in the table gives null.
const Key* findKey(uint8_t scanCode, bool prefixed) {
    for (const Key& key : keys) {
        if (key.scanCode == scanCode && key.prefixed == prefixed) return &key;
    }
    return nullptr;
}

// Finds the key to press for a character, and whether Shift must be held with it: 'a' gives the
// "a" key without Shift, 'A' the same key with it. Only the plain and shift columns are searched,
// so a character that only Ctrl produces, such as code 1, gives a null key.
CharacterKey keyForCharacter(char character) {
    // Goes through unsigned char because a signed char above 127 would be sign-extended and could
    // look like a code with higher bits set.
    const auto code = static_cast<KeyCode>(static_cast<unsigned char>(character));
    // Rows without a character hold NoCode, so without this test such a value would match LCtrl.
    if (code == NoCode) return {nullptr, false};
    // The main block comes first in the table, so '1' is the digit key, not the keypad's.
    for (const Key& key : keys) {
        // Plain is tested before shift, so Space and Enter, which have the same code in both
        // columns, are reported without Shift. '*' matches the shift column of "8" long before the
        // KP* row is reached.
        if (key.plain == code) return {&key, false};
        if (key.shift == code) return {&key, true};
    }
    return {nullptr, false};
}

// With several modifiers held, Alt wins over Ctrl and Ctrl over Shift: Ctrl and Shift with F1 give
// X(94), the Ctrl code. The result may be NoCode, as for Ctrl with "1". Caps Lock and Num Lock
// have no influence here.
KeyCode keyCode(const Key& key, uint8_t modifiers) {
    if (modifiers & AltKeys) return key.alt;
    if (modifiers & CtrlKeys) return key.ctrl;
    if (modifiers & ShiftKeys) return key.shift;
    return key.plain;
}

// Gives no characters for NoCode, two for an extended code and one for any other.
std::string keyText(KeyCode code) {
    if (code == NoCode) return {};
    // The zero byte comes first, so callers must use the string's length; read as a C string it
    // would look empty. The braces list two characters, where parentheses would mean a count and a
    // character.
    if (code & Extended) return std::string{'\0', static_cast<char>(code & 0xFF)};
    return std::string(1, static_cast<char>(code));
}

} // namespace kit::input

/*
 * Turns the picture digits and music character of the level settings into numbers and back, so
 * that stepChoice can step them with wrap-around in between.
 */
#include "level/data/master_choices.h"

#include <string_view>

#include "level/data/level_music.h"

namespace level {

namespace {

constexpr std::string_view Names = MusicNames;

bool isDigit(int character) {
    return character >= '0' && character <= '9';
}

} // namespace

int pictureNumber(const PictureDigits& digits) {
    const int tens = digits[0];
    const int ones = digits[1];
    if (!isDigit(tens) || !isDigit(ones)) return 0;
    return (tens - '0') * 10 + (ones - '0');
}

void setPictureNumber(PictureDigits& digits, int number) {
    digits[0] = static_cast<int16_t>('0' + number / 10 % 10);
    digits[1] = static_cast<int16_t>('0' + number % 10);
}

int musicChoice(int character) {
    const size_t position = Names.find(static_cast<char>(character));
    // The range is checked on the full number because the cast keeps only the low byte: 304 would
    // become 48, the character '0', and be found.
    if (character < 0 || character > 255 || position == std::string_view::npos)
        return NoMusicChoice;
    return static_cast<int>(position);
}

int musicCharacter(int choice) {
    return Names[static_cast<size_t>(choice)];
}

int stepChoice(int value, int step, int count) {
    if (value < 0) return step > 0 ? 0 : count - 1;
    // Adding count keeps the remainder from going negative: (0 - 1 + 50) % 50 = 49.
    return (value + step + count) % count;
}

} // namespace level

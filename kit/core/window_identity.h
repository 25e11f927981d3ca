// What the programs asked the desktop window to show as its name and icon. The SDL window
// applies it when it changes; the headless backend has no window and only keeps it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit::core {

struct WindowIdentity {
    std::string title;          // "" until a program sets one
    std::vector<uint32_t> icon; // iconSize * iconSize pixels 0xAARRGGBB; empty when none
    int iconSize = 0;
    uint64_t changes = 0; // counts every change, so a window can tell it is out of date
};

const WindowIdentity& windowIdentity();

} // namespace kit::core

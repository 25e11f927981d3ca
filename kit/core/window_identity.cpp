/*
 * Keeps one title and icon for the whole process; the setters replace them and raise a shared
 * change count, and windowIdentity() hands them out by reference.
 */
#include "kit/core/window_identity.h"

#include "kit/kit.h"

namespace kit::core {

namespace {

WindowIdentity identity;

} // namespace

const WindowIdentity& windowIdentity() {
    return identity;
}

} // namespace kit::core

namespace kit {

void setWindowTitle(std::string_view title) {
    // The same title again leaves the count alone, whereas setWindowIcon compares nothing and
    // counts every call.
    if (core::identity.title == title) return;
    core::identity.title = title;
    ++core::identity.changes;
}

std::string documentTitle(std::string_view program, std::string_view document, bool modified) {
    std::string title;
    title.append(program).append(" - ").append(document);
    if (modified) title += " *";
    return title;
}

void setWindowIcon(const uint32_t* argb, int size) {
    if (argb == nullptr || size <= 0) {
        core::identity.icon.clear();
        core::identity.iconSize = 0;
    } else {
        // Copies the pixels, so the caller's buffer may go afterwards, as the local one in
        // showProgramIdentity does.
        core::identity.icon.assign(argb, argb + static_cast<size_t>(size) * size);
        core::identity.iconSize = size;
    }
    ++core::identity.changes;
}

void showProgramIdentity(std::string_view title, void (*drawIcon)(uint32_t* argb, int size)) {
    constexpr int IconSize = 64;
    std::vector<uint32_t> icon(IconSize * IconSize);
    drawIcon(icon.data(), IconSize);
    setWindowIcon(icon.data(), IconSize);
    setWindowTitle(title);
}

} // namespace kit

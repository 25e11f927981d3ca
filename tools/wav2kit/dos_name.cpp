/*
 * Tests names against the 8.3 form and makes a fitting one from any other. Both ways share one
 * character test, so what the maker keeps, the checker accepts.
 */
#include "tools/wav2kit/dos_name.h"

#include <cctype>

namespace wav2kit {

namespace {

bool allowed(char c) {
    // std::isalnum is undefined for negative values, which a plain char above 127 may have.
    const unsigned char u = static_cast<unsigned char>(c);
    return u < 128 && (std::isalnum(u) ||
                       std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos);
}

bool allAllowed(std::string_view part) {
    for (const char c : part)
        if (!allowed(c)) return false;
    return true;
}

std::string kept(std::string_view part, size_t most) {
    std::string out;
    for (const char c : part) {
        // Counts kept characters, not read ones: "my kick drum" gives MYKICKDR.
        if (out.size() == most) break;
        if (allowed(c)) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace

bool isDosName(std::string_view name) {
    // Splitting at the first dot leaves a second one in the extension, where allAllowed refuses
    // it.
    const size_t dot = name.find('.');
    const std::string_view base = name.substr(0, dot);
    const std::string_view extension =
        dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    if (base.empty() || base.size() > 8 || !allAllowed(base)) return false;
    if (dot == std::string_view::npos) return true;
    return !extension.empty() && extension.size() <= 3 && allAllowed(extension);
}

std::string dosNameFor(std::string_view name) {
    // The last dot splits here, and earlier ones are dropped: "bass.line.wav" becomes
    // BASSLINE.WAV.
    const size_t dot = name.rfind('.');
    std::string base = kept(name.substr(0, dot), 8);
    if (base.empty()) base = "SOUND";
    if (dot == std::string_view::npos) return base;
    const std::string extension = kept(name.substr(dot + 1), 3);
    return extension.empty() ? base : base + "." + extension;
}

} // namespace wav2kit

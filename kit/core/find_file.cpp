#include "kit/core/find_file.h"
#include "kit/core/dos_path.h"
#include "kit/core/reset.h"
#include "kit/kit.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace kit {

namespace {

std::vector<std::string> found;
size_t nextFound = 0;

bool glob(std::string_view mask, std::string_view name) {
    // Iterative match with one backtrack point: the latest '*'.
    size_t m = 0, n = 0, starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || dos::upper(mask[m]) == dos::upper(name[n]))) {
            ++m;
            ++n;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

// Sorted by name ignoring case (then by bytes), so every run lists a folder the same way;
// ".." comes first.
bool listedBefore(const std::string& a, const std::string& b) {
    if (a == ".." || b == "..") return a == ".." && b != "..";
    const auto byUpper = [](char x, char y) { return dos::upper(x) < dos::upper(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), byUpper)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), byUpper)) return false;
    return a < b;
}

} // namespace

bool dos::matchesMask(std::string_view mask, std::string_view name) {
    const bool dotless = name.find('.') == std::string_view::npos;
    if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*" && dotless &&
        glob(mask.substr(0, mask.size() - 2), name))
        return true;
    if (!mask.empty() && mask.back() == '.' && mask != "..")
        return dotless && glob(mask.substr(0, mask.size() - 1), name);
    return glob(mask, name);
}

namespace {

// Fills the found list for one search: the names in `folder` matching the mask, sorted.
void collect(const std::string& folder, std::string_view mask, int attributes) {
    const bool directories = attributes & AttrDirectory;
    const bool hidden = attributes & AttrHidden;
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(folder, error);
    if (error) return;
    if (directories && real != real.root_path() && dos::matchesMask(mask, ".."))
        found.push_back("..");
    for (std::filesystem::directory_iterator entry(real, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.front() == '.' && !hidden) continue;
        std::error_code kindError;
        const bool matchingKind =
            directories ? entry->is_directory(kindError) : entry->is_regular_file(kindError);
        if (matchingKind && !kindError && dos::matchesMask(mask, name)) found.push_back(name);
    }
    std::sort(found.begin(), found.end(), listedBefore);
}

} // namespace

// Attribute 16 lists the subfolders (with ".." below the root, never "."); any other
// attributes list the regular files. Names starting with a dot count as hidden and come only
// when AttrHidden is asked for. The mask may lead with a folder ("MUSIC\*.CAS").
std::string findFile(std::string_view mask, int attributes) {
    if (!mask.empty()) {
        found.clear();
        nextFound = 0;
        const auto cut = std::find_if(mask.rbegin(), mask.rend(),
                                      [](char c) { return dos::separator(c) || c == ':'; });
        const std::string_view folderPart = mask.substr(0, mask.rend() - cut);
        const std::string folder = folderPart.empty() ? "." : hostPath(folderPart);
        if (!folder.empty()) collect(folder, mask.substr(folderPart.size()), attributes);
    }
    return nextFound < found.size() ? found[nextFound++] : std::string();
}

void reset::search() {
    found.clear();
    nextFound = 0;
}

} // namespace kit

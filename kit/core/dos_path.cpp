#include "kit/core/dos_path.h"
#include "kit/core/sandbox.h"
#include "kit/kit.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace kit {

namespace {

// The one drive: C, the host's root. Drives A and B are listed (as DOS always had them) but
// cannot be selected.
constexpr int DriveC = 3;

// The entry of `folder` that is `name` ignoring case: an exact match first, otherwise the
// first in byte order (so the choice is the same on every run); "" if none.
std::string findEntry(const std::string& folder, std::string_view name) {
    // The exact name is the common case and needs no listing of the folder.
    struct stat info {};
    if (const std::string exact(name);
        !exact.empty() && ::lstat((folder + "/" + exact).c_str(), &info) == 0)
        return exact;
    std::error_code error;
    std::string best;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string candidate = entry->path().filename().string();
        if (candidate == name) return candidate;
        if (dos::sameName(candidate, name) && (best.empty() || candidate < best)) best = candidate;
    }
    return best;
}

std::string_view takeComponent(std::string_view& dosPath) {
    const auto end = std::find_if(dosPath.begin(), dosPath.end(), dos::separator);
    const std::string_view component(dosPath.data(), end - dosPath.begin());
    dosPath.remove_prefix(std::min(component.size() + 1, dosPath.size()));
    return component;
}

// The host entry for `component`, which may be the start of a host name holding '\' (a folder
// the user keeps the game in, reported by currentPath() in the DOS view): when the component
// alone names nothing, the following components are joined on as long as that finds an entry,
// and `rest` loses what was joined. The name as given when nothing matches.
std::string entryName(const std::string& folder, std::string_view component,
                      std::string_view& rest) {
    if (std::string name = findEntry(folder, component); !name.empty()) return name;
    std::string joined(component);
    for (std::string_view remaining = rest; !remaining.empty();) {
        joined += '\\';
        joined += takeComponent(remaining);
        if (std::string name = findEntry(folder, joined); !name.empty()) {
            rest = remaining;
            return name;
        }
    }
    return std::string(component);
}

// Host folders that currentPath() has shown in the DOS view. Their names come from the host,
// so the DOS view of one of them (or of a folder above it) leads back to it as it is, never
// split again at a '\\' that is part of a host name.
std::vector<std::string> reportedFolders;

void reportFolder(const std::string& folder) {
    if (std::find(reportedFolders.begin(), reportedFolders.end(), folder) == reportedFolders.end())
        reportedFolders.push_back(folder);
}

// The longest reported folder, or folder above one, whose DOS view starts the absolute DOS path
// `dosPath` (a whole component at a time) and whose host name holds a '\\': the host folder,
// and `dosPath` loses the part that named it. "" when none does, and the DOS reading stands.
std::string reportedLead(std::string_view& dosPath) {
    std::string lead;
    size_t leadLength = 0;
    for (const std::string& folder : reportedFolders) {
        std::string host, view;
        for (std::string_view rest = folder; !rest.empty();) {
            const size_t end = std::min(rest.find('/'), rest.size());
            const std::string_view component = rest.substr(0, end);
            rest.remove_prefix(std::min(end + 1, rest.size()));
            if (component.empty()) continue;
            (host += '/') += component;
            (view += '\\') += component;
            const bool leads =
                view.size() <= dosPath.size() &&
                dos::sameName(view, dosPath.substr(0, view.size())) &&
                (view.size() == dosPath.size() || dos::separator(dosPath[view.size()]));
            if (leads && view.size() > leadLength && host.find('\\') != std::string::npos) {
                lead = host;
                leadLength = view.size();
            }
        }
    }
    dosPath.remove_prefix(leadLength);
    return lead;
}

std::filesystem::path sandbox; // empty: no confinement

// Whether the host path lies inside the sandbox (links followed, as the system will).
bool insideSandbox(const std::string& path) {
    if (sandbox.empty()) return true;
    std::error_code error;
    const std::filesystem::path resolved =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    if (error) return false;
    const auto [end, unused] =
        std::mismatch(sandbox.begin(), sandbox.end(), resolved.begin(), resolved.end());
    return end == sandbox.end();
}

int finish(Status status) {
    setStatus(status);
    return static_cast<int>(status);
}

} // namespace

bool dos::sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return dos::upper(x) == dos::upper(y);
           });
}

// "C:" may lead; another drive letter names nothing and gives "". Both '\' and '/' separate,
// except inside a host name that holds '\' (see entryName).
// ".." leaves the folder (at the root it stays there, as on DOS).
std::string hostPath(std::string_view dosPath) {
    if (dosPath.size() >= 2 && dosPath[1] == ':') {
        if (dos::upper(dosPath[0]) != 'C') return "";
        dosPath.remove_prefix(2);
    }
    const bool absolute = !dosPath.empty() && dos::separator(dosPath.front());
    std::string path = absolute ? "/" : "";
    if (absolute)
        if (std::string lead = reportedLead(dosPath); !lead.empty()) path = std::move(lead);
    while (!dosPath.empty()) {
        const std::string_view component = takeComponent(dosPath);
        if (component.empty() || component == ".") continue;
        if (component == ".." && absolute) {
            if (path.size() > 1) path.erase(std::max<size_t>(path.rfind('/'), 1));
            continue;
        }
        const std::string name = component == ".."
                                     ? std::string("..")
                                     : entryName(path.empty() ? "." : path, component, dosPath);
        if (!path.empty() && path.back() != '/') path += '/';
        path += name;
    }
    if (path.empty()) path = ".";
    return insideSandbox(path) ? path : "";
}

bool setSandbox(const std::string& folder) {
    if (folder.empty()) {
        sandbox.clear();
        return true;
    }
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::canonical(folder, error);
    if (error || !std::filesystem::is_directory(resolved, error)) return false;
    sandbox = std::move(resolved);
    return true;
}

bool fileExists(std::string_view dosPath) {
    const std::string path = hostPath(dosPath);
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

char currentDrive() {
    return 'C';
}

int driveCount() {
    return DriveC;
}

int selectDrive(int drive) {
    return finish(drive == DriveC ? Status::Ok : Status::UnableToOpenFile);
}

std::string currentPath() {
    std::error_code error;
    std::string path = std::filesystem::current_path(error).string();
    if (error || path.empty()) return "\\";
    reportFolder(path);
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

int changeDirectory(std::string_view path) {
    const std::string folder = hostPath(path);
    const bool done = !path.empty() && !folder.empty() && ::chdir(folder.c_str()) == 0;
    return finish(done ? Status::Ok : Status::UnableToOpenFile);
}

} // namespace kit

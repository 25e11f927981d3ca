// A recovery copy: the unsaved work of one program for one game folder, as the files a save
// would write, in one file so that it is replaced whole or not at all.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kit::recovery {

struct CopiedFile {
    std::string name; // the DOS path the program would write it to, or a name of its own
    std::vector<uint8_t> bytes;
    bool operator==(const CopiedFile&) const = default;
};

struct RecoveryCopy {
    std::string program; // "traxedit", "zoneedit"
    std::string version; // of the program that wrote it
    std::string game;    // the game folder's absolute path
    int64_t time = 0;    // seconds since the epoch, when it was taken
    std::vector<CopiedFile> files;
    bool operator==(const RecoveryCopy&) const = default;
};

// A text head ("VELORA RECOVERY 1", the fields, one line per file with its size and CRC-32,
// "end") and then the files' bytes one after another.
std::vector<uint8_t> encodeCopy(const RecoveryCopy& copy);

// False with `error` set (a short reason for the user) when the bytes are not a whole copy:
// a head that is cut short or malformed, sizes that do not add up, a CRC that differs.
bool decodeCopy(std::span<const uint8_t> bytes, RecoveryCopy& copy, std::string& error);

// The file of `copy` named `name`, or nullptr.
const CopiedFile* findCopiedFile(const RecoveryCopy& copy, const std::string& name);

} // namespace kit::recovery

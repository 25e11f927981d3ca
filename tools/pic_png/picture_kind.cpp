/*
 * Tells what kind of picture is meant, from a file name, from the folder it lies in or from the
 * word after --kind, and with it the range of palette indices that are the picture's own. The
 * three lookups return nothing when they find no match, which leaves the caller to go on or to
 * report it. takeKindOption wraps the last of them for the command line.
 */
#include "tools/pic_png/picture_kind.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace pic_png {

namespace {

std::string upper(std::string text) {
    // toupper is undefined for negative values, so the character goes in as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

struct PageColours {
    char page;
    int first, count;
};
// The ranges do not overlap: A has 0..23, B 24..47, C 48..63 and D 192..223.
constexpr PageColours Pages[] = {{'A', 0, 24}, {'B', 24, 24}, {'C', 48, 16}, {'D', 192, 32}};

} // namespace

std::optional<Picture> pictureOfFile(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string extension = upper(file.extension().string());
    const std::string stem = upper(file.stem().string());
    if (extension == ".BIT") return BackgroundPicture;
    if (extension == ".TIL") return TileSetPicture;
    // A count of 0 stands for no colour range of its own.
    if (extension == ".SAV") return Picture{PictureKind::SaveData, 0, 0};
    if (extension != ".PAG") return std::nullopt;
    if (stem == "L2") return Picture{PictureKind::TitlePage, 0, 0};
    for (const PageColours& page : Pages) {
        if (stem.size() == 1 && stem[0] == page.page)
            return Picture{PictureKind::InterfacePage, page.first, page.count};
    }
    return std::nullopt;
}

std::optional<Picture> pictureOfFolder(const std::string& path) {
    // Looks at the innermost folder alone: "game/Tiles/new.til" gives TILES.
    const std::string folder = upper(std::filesystem::path(path).parent_path().filename().string());
    if (folder == "BITS") return BackgroundPicture;
    if (folder == "TILES") return TileSetPicture;
    return std::nullopt;
}

std::optional<Picture> pictureOfKind(const std::string& kind) {
    if (kind == "background") return BackgroundPicture;
    if (kind == "tiles") return TileSetPicture;
    return std::nullopt;
}

tools::OptionTaken takeKindOption(const std::string& word, const tools::NextWord& next,
                                  std::string& error, std::optional<Picture>& kind) {
    if (word != "--kind") return tools::OptionTaken::No;
    const std::string* value = next();
    // A missing value and an unknown word end in the same message. The assignment also empties
    // kind for an unknown word, even if an earlier --kind had set it.
    if (value && (kind = pictureOfKind(*value))) return tools::OptionTaken::Yes;
    error = "--kind needs background or tiles";
    return tools::OptionTaken::Failed;
}

} // namespace pic_png

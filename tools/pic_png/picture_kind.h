// The pictures of the game that pic2png and png2pic bring out and in, and the colours each
// one's palette rows give.
#pragma once

#include <optional>
#include <string>

#include "tools/command_line/command_line.h"

namespace pic_png {

enum class PictureKind {
    Background,    // BITS\nn.BIT: colours 64..127
    TileSet,       // TILES\nn.TIL: colours 128..191, colour 0 is transparent in tiles
    InterfacePage, // MAINPAGE\A..D.PAG: 0..23, 24..47, 48..63, 192..223
    TitlePage,     // MAINPAGE\L2.PAG: shown in the title's grey ramp only
    SaveData,      // SAVEDATA.SAV: no palette rows
};

struct Picture {
    PictureKind kind = PictureKind::Background;
    int firstColour = 0; // the colours its palette rows bring: first .. first + count - 1
    int colourCount = 0;
};

constexpr Picture BackgroundPicture{PictureKind::Background, 64, 64};
constexpr Picture TileSetPicture{PictureKind::TileSet, 128, 64};

// The picture a file holds, by its name as the game names them (any case): .BIT, .TIL, the
// pages A..D and L2 (.PAG) and .SAV; nothing for other names.
std::optional<Picture> pictureOfFile(const std::string& path);

// The picture a new file in `path` becomes, by its folder (BITS or TILES, any case).
std::optional<Picture> pictureOfFolder(const std::string& path);

// "background" or "tiles", the values of --kind.
std::optional<Picture> pictureOfKind(const std::string& kind);

// The option --kind background|tiles both tools take, into `kind` (a tools::ToolOptions step).
tools::OptionTaken takeKindOption(const std::string& word, const tools::NextWord& next,
                                  std::string& error, std::optional<Picture>& kind);

} // namespace pic_png

// Pictures of the game by host paths, through the kit's image loader and dump writer. The
// kit must be open with PictureLayer allocated.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pic_png {

constexpr int PictureLayer = 1;
constexpr int PictureLayers = 1;

// The 64000 bytes of a 320 x 200 picture in any form the kit loads. Returns "" when done, else
// what went wrong (a picture of another size is refused).
std::string readPicture(const std::string& path, std::vector<uint8_t>& pixels);
// Writes the 64000 bytes as the editor saves a picture (the 64007-byte dump); a failed write
// leaves an old file as it was.
std::string writePicture(const std::string& path, const std::vector<uint8_t>& pixels);

} // namespace pic_png

// Which renderer the window gets when the user leaves the choice to us.
#pragma once

#include <filesystem>
#include <string_view>

namespace kit::sdl {

// True for an OpenGL that the CPU draws (Mesa's llvmpipe, softpipe and swrast, and the other
// rasterisers that call themselves software), judged by its GL_RENDERER string. On such a
// desktop SDL's usual choice, OpenGL, costs several times what drawing straight into the
// window's pixels does, so `auto` takes SDL's software renderer there instead.
bool drawnByTheCpu(std::string_view glRenderer);

// Whether the folder of the kernel's graphics devices (/dev/dri) holds a render node
// (renderD*). Without one any OpenGL would be drawn by the CPU, so `auto` does not even try
// it: making an OpenGL renderer only to drop it cost 65 ms of start-up, 68 MB of memory and
// 31 threads that stayed.
bool graphicsDevicePresent(const std::filesystem::path& devices = "/dev/dri");

} // namespace kit::sdl

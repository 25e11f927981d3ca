// Which renderer the window gets when the user leaves the choice to us.
#pragma once

#include <string_view>

namespace kit::sdl {

// True for an OpenGL that the CPU draws (Mesa's llvmpipe, softpipe and swrast, and the other
// rasterisers that call themselves software), judged by its GL_RENDERER string. On such a
// desktop SDL's usual choice, OpenGL, costs several times what drawing straight into the
// window's pixels does, so `auto` takes SDL's software renderer there instead.
bool drawnByTheCpu(std::string_view glRenderer);

} // namespace kit::sdl

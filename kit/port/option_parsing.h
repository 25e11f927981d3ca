// The two sources of the port options: the settings file and the command line.
#pragma once

#include "kit/port/port.h"

#include <string>
#include <string_view>

namespace kit::port {

constexpr int MostScale = 16;
constexpr int FewestAudioSamples = 64;
constexpr int MostAudioSamples = 8192;

// Lines "name = value" for scale, fullscreen (yes/no) and audio-buffer; '#' starts a comment.
// Returns false with `error` as "line N: ..." on a line it cannot use.
bool parseSettings(std::string_view text, Options& options, std::string& error);

// The port options of argv[1..]; the rest, in order, goes to options.rest ("--" ends the port
// options). Returns false with `error` set on a malformed option.
bool parseArguments(int argc, char** argv, Options& options, std::string& error);

} // namespace kit::port

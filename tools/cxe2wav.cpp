// cxe2wav: renders a compiled music file (CXE) into a WAV file, as the music editor's player
// plays it. The samples the file names are looked up beside it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "kit/kit.h"
#include "music/play/cxe_render.h"
#include "music/play/offline_render.h"
#include "tools/command_line/command_line.h"

namespace {

constexpr int DefaultPasses = 70 * 60 * 10; // ten minutes: music that repeats forever stops here
constexpr int ProgressEvery = 70 * 10;      // a progress line per ten seconds of music
constexpr int ProgressFrom = 70 * 60;       // renders of a minute or more show progress

constexpr char Usage[] =
    "Usage: cxe2wav IN.CXE OUT.WAV [--passes N]\n"
    "Renders a compiled music file into a 16-bit mono 22050 Hz WAV file.\n"
    "\n"
    "  --passes N   render at most N passes (70 per second; default 42000, ten minutes)\n"
    "  --help       show this text\n"
    "  --version    show the version\n"
    "\n"
    "The samples the music names are read from the folder of IN.CXE. Rendering stops where\n"
    "the music ends; its end silences every voice, as in the player. Long renders show their\n"
    "progress on a terminal; a log or pipe gets no progress lines.\n"
    "Exit codes: 0 done, 1 the file, a sample or the output failed, 2 wrong arguments.\n";

// passes keeps its default unless --passes is given; the two paths are filled in only after
// startTool has accepted the call.
struct Arguments {
    std::string input;
    std::string output;
    int passes = DefaultPasses;
};

// The upper bound is one day at 70 passes per second, 6048000, which fits an int. It also catches
// numbers too large for long, which strtol clamps to the largest long. "12x" fails because end
// stops at the x, and a refused text leaves value as it was.
bool parsePositive(const std::string& text, int& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || parsed < 1 || parsed > 70L * 60 * 60 * 24) return false;
    value = int(parsed);
    return true;
}

// The returned callback keeps a reference, so arguments must outlive it; in main it does.
tools::ToolOptions optionsInto(Arguments& arguments) {
    return [&arguments](const std::string& word, const tools::NextWord& next, std::string& why) {
        if (word != "--passes") return tools::OptionTaken::No;
        const std::string* value = next();
        // value is null when --passes is the last word; that case and a bad number share one error
        // text.
        if (value && parsePositive(*value, arguments.passes)) return tools::OptionTaken::Yes;
        why = "--passes needs a number of passes from 1 to 6048000";
        return tools::OptionTaken::Failed;
    };
}

// Whole seconds only, the rest is dropped: 4270 passes are 61 seconds and give "1:01", and the
// default 42000 gives "10:00".
std::string timeText(int passes) {
    const int seconds = passes / 70;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

int fail(const std::string& message) {
    return tools::failTool("cxe2wav", message);
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    tools::CommandLine line;
    if (const auto done =
            tools::startTool(argc, argv, {"cxe2wav", Usage, 2, "IN.CXE and OUT.WAV are needed"},
                             optionsInto(arguments), line))
        return *done;
    // startTool has already checked that there are exactly two positional words, so both indexes
    // exist.
    arguments.input = line.positional[0];
    arguments.output = line.positional[1];

    // Paths are made absolute before moving into the input's folder, where the samples are.
    std::error_code code;
    const std::filesystem::path input = std::filesystem::absolute(arguments.input, code);
    const std::filesystem::path output = std::filesystem::absolute(arguments.output, code);
    // A folder or a missing file is refused here, before the working folder changes. Messages
    // quote the path as the user typed it, not the absolute one.
    if (code || !std::filesystem::is_regular_file(input, code))
        return fail("cannot read " + arguments.input);
    std::filesystem::current_path(input.parent_path(), code);
    if (code) return fail("cannot enter the folder of " + arguments.input);

    // Must succeed before the render; once it has, close runs right after rendering, ahead of the
    // switch, so no failure branch has to do it.
    if (kit::initOffline(0, 17) != 0) return fail(std::string("kit: ") + kit::errorText());
    // A carriage-return progress line only makes sense where someone watches it.
    const bool showProgress = arguments.passes >= ProgressFrom && isatty(STDERR_FILENO) == 1;
    const music::CxeRenderResult result =
        music::renderCxeToWav(input.string(), output.string(), arguments.passes, [&](int done) {
            // True at every 700th pass. The carriage return without a newline makes each line
            // overwrite the last.
            if (showProgress && done % ProgressEvery == 0)
                std::fprintf(stderr, "\rcxe2wav: rendered %s", timeText(done).c_str());
        });
    kit::close();
    // Ends the progress line so that the next message starts on its own line. Music shorter than
    // 700 passes printed no progress and needs no newline.
    if (showProgress && result.passes >= ProgressEvery) std::fputc('\n', stderr);

    // The failures return exit code 1 with their own message; only Done goes on below.
    switch (result.outcome) {
    case music::CxeRenderOutcome::Unreadable:
        return fail("cannot read " + arguments.input);
    case music::CxeRenderOutcome::Invalid:
        return fail(arguments.input + ": Invalid File (not a CXE file, or no bytecode)");
    case music::CxeRenderOutcome::SampleFailed:
        return fail("a sample named in " + arguments.input + " cannot be loaded: " + result.detail);
    case music::CxeRenderOutcome::WriteFailed:
        return fail("cannot write " + arguments.output + ": " + result.detail);
    case music::CxeRenderOutcome::Done:
        break;
    }
    // Stopping at the pass limit still counts as success: the WAV is written, the notice goes to
    // stderr and the exit code stays 0.
    if (!result.musicEnded)
        std::fprintf(stderr, "cxe2wav: the music was still playing after %s; stopped there\n",
                     timeText(result.passes).c_str());
    return 0;
}

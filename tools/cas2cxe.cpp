// cas2cxe: compiles a music project (CAS) into the game's bytecode music file (CXE), with the
// same compiler as the music editor's Make CXE File.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "music/store/cas_file.h"
#include "music/store/cxe_compiler.h"
#include "music/store/cxe_file.h"
#include "music/store/track_store.h"
#include "tools/command_line/command_line.h"

namespace {

constexpr int ExitUsage = 2;

constexpr char Usage[] =
    "Usage: cas2cxe IN.CAS [OUT.CXE]\n"
    "       cas2cxe --help | --version\n"
    "Compiles a music project into a CXE music file, as Make CXE File does in traxedit.\n"
    "OUT.CXE defaults to the project's name with the extension .CXE, beside IN.CAS.\n"
    "Prints the size of the bytecode. Exit codes: 0 done, 1 the project could not be read\n"
    "or compiled or the output written, 2 wrong arguments.\n";

int fail(const std::string& message) {
    return tools::failTool("cas2cxe", message);
}

std::string defaultOutput(const std::filesystem::path& input) {
    const std::string name = music::cxeNameFor(input.filename().string());
    return (input.parent_path() / name).string();
}

} // namespace

int main(int argc, char** argv) {
    tools::CommandLine line;
    if (const auto done = tools::startTool(argc, argv, {"cas2cxe", Usage}, {}, line)) return *done;
    const std::vector<std::string>& paths = line.positional;
    if (paths.empty() || paths.size() > 2) {
        std::fprintf(stderr, "cas2cxe: IN.CAS and at most one OUT.CXE are needed\n%s", Usage);
        return ExitUsage;
    }
    const std::string input = paths[0];
    const std::string output = paths.size() == 2 ? paths[1] : defaultOutput(input);

    auto store = std::make_unique<music::TrackStore>();
    const music::StoreOutcome read = music::readCasHostFile(*store, input);
    if (read == music::StoreOutcome::FileNotFound) return fail("cannot read " + input);
    if (read != music::StoreOutcome::Done)
        return fail(input + ": Invalid File (not a CAS project, or cut short)");
    // As opening the project in the editor does, so both compile the same bytes.
    music::NormalizeTrack(*store, 1);

    std::vector<uint8_t> cxe;
    if (!music::compileCxeBytes(*store, cxe))
        return fail(input + ": CAS to CXE conversion exceeds 187.5k");
    // A host path: "/" separates in the kit's paths too.
    if (kit::writeFile(output, cxe.data(), cxe.size()) != 0) return fail("cannot write " + output);
    std::printf("%s: %zu bytes of bytecode\n", output.c_str(), cxe.size() - music::CxeHeaderSize);
    return 0;
}

/*
 * Reads a tool's words, answers the calls that need no work and reports failures. startTool runs
 * the steps in order: readCommandLine sorts the words, checkPositionalCount may refuse their
 * number, and answerCommandLine turns the result into an exit code or nothing. The error text set
 * by either of the first two is printed by the last.
 */
#include "tools/command_line/command_line.h"

#include <charconv>
#include <cstdio>

#include "kit/kit.h"
#include "velora_version.h"

namespace tools {

bool readCommandLine(const std::vector<std::string>& words, const ToolOptions& options,
                     CommandLine& line, std::string& error) {
    size_t i = 0;
    // Shares i with the loop below, so a word handed out as a value is not read again as an
    // option. At the end i stays put.
    const NextWord next = [&]() -> const std::string* {
        return i + 1 < words.size() ? &words[++i] : nullptr;
    };
    for (; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--help" || word == "-h") {
            line.help = true;
            continue;
        }
        if (word == "--version") {
            line.version = true;
            continue;
        }
        // An empty std::function throws when called, hence the test. --help and --version are
        // handled earlier, so a tool never sees them.
        const OptionTaken taken = options ? options(word, next, error) : OptionTaken::No;
        if (taken == OptionTaken::Failed) return false;
        if (taken == OptionTaken::Yes) continue;
        // A lone "-" passes as a positional word.
        if (word.size() > 1 && word[0] == '-') {
            error = "unknown option " + word;
            return false;
        }
        line.positional.push_back(word);
    }
    return true;
}

bool parseNumber(const std::string& text, long first, long last, long& value) {
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that doesn't fit, so "12x" fails stop == end. An
    // out-of-range number is refused but still left in value.
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    return !text.empty() && problem == std::errc() && stop == end && value >= first &&
           value <= last;
}

std::optional<int> answerCommandLine(const char* name, const char* usage, bool understood,
                                     const std::string& error, bool help, bool version) {
    kit::ignoreFileSizeSignal();
    constexpr int ExitUsage = 2;
    // Tested first, so "--help --bogus" is a wrong call.
    if (!understood) {
        std::fprintf(stderr, "%s: %s\n%s", name, error.c_str(), usage);
        return ExitUsage;
    }
    if (help) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (version) {
        std::printf("%s %s\n", name, velora::Version);
        return 0;
    }
    return std::nullopt;
}

bool checkPositionalCount(const CommandLine& line, size_t count, const char* needed,
                          std::string& error) {
    if (line.positional.size() == count) return true;
    error = line.positional.size() > count ? "too many arguments" : needed;
    return false;
}

std::optional<int> startTool(int argc, char** argv, const ToolStart& start,
                             const ToolOptions& options, CommandLine& line) {
    std::string error;
    bool understood = readCommandLine({argv + 1, argv + argc}, options, line, error);
    // The count is skipped for --help and --version, which need no paths.
    if (understood && !line.help && !line.version && start.positionalCount != AnyPositionalCount)
        understood =
            checkPositionalCount(line, start.positionalCount, start.positionalNeeded, error);
    return answerCommandLine(start.name, start.usage, understood, error, line.help, line.version);
}

int failTool(const char* name, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", name, message.c_str());
    return ExitFailed;
}

} // namespace tools

// The command line every tool shares: --help (or -h), --version, the tool's own options and
// then its positional words; any other word that starts with '-' is an unknown option.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tools {

struct CommandLine {
    bool help = false;
    bool version = false;
    std::vector<std::string> positional;
};

enum class OptionTaken { No, Yes, Failed };

// Takes the word after an option; nullptr when the command line ends there.
using NextWord = std::function<const std::string*()>;

// A tool's own options: No when `word` is not one of them, Failed with `error` set when its
// value is wrong.
using ToolOptions =
    std::function<OptionTaken(const std::string& word, const NextWord& next, std::string& error)>;

// False with `error` set when an option is unknown or a tool option refused its value.
bool readCommandLine(const std::vector<std::string>& words, const ToolOptions& options,
                     CommandLine& line, std::string& error);

// What every tool answers before its work: a wrong call prints "NAME: error" and the usage to
// stderr (exit 2), --help the usage, --version "NAME VERSION" (exit 0). Empty when the tool
// goes on with its work. From here on a write past a file-size limit fails as any other
// (kit::ignoreFileSizeSignal) instead of ending the tool.
std::optional<int> answerCommandLine(const char* name, const char* usage, bool understood,
                                     const std::string& error, bool help, bool version);

// A command line of exactly `count` positional words: false with `error` set ("too many
// arguments", or `needed` when there are fewer) when it holds another number.
bool checkPositionalCount(const CommandLine& line, size_t count, const char* needed,
                          std::string& error);

constexpr size_t AnyPositionalCount = size_t(-1); // the tool checks its positional words itself

struct ToolStart {
    const char* name;
    const char* usage;
    size_t positionalCount = AnyPositionalCount;
    const char* positionalNeeded = ""; // the error when fewer are given
};

// The start of a tool's main(): reads the words after the program's name into `line` and
// answers what every tool answers (see answerCommandLine), with the exit code to end with;
// empty when the tool goes on with its work.
std::optional<int> startTool(int argc, char** argv, const ToolStart& start,
                             const ToolOptions& options, CommandLine& line);

constexpr int ExitFailed = 1; // the tool understood its command line, and its work failed

// The end of a tool whose work failed: prints "NAME: message" to stderr and gives ExitFailed.
int failTool(const char* name, const std::string& message);

// A whole decimal number `text` within first..last.
bool parseNumber(const std::string& text, long first, long last, long& value);

} // namespace tools

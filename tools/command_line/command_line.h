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
// goes on with its work.
std::optional<int> answerCommandLine(const char* name, const char* usage, bool understood,
                                     const std::string& error, bool help, bool version);

} // namespace tools

/*
 * Turns settings text and command line words into fields of one Options object. Both parsers split
 * their input into a name and a value and pass scale, audio buffer and renderer to the same set
 * functions, which check the value and store it only if it is valid. Neither parser resets the
 * Options first, so the one called later overrides the earlier one. The first bad item ends the
 * parse with an error text, and what was stored before it stays.
 */
#include "kit/port/option_parsing.h"

#include <charconv>

namespace kit::port {

namespace {

// The result is a view into the caller's text, empty when there is nothing but blanks. '\r' counts
// as a blank so that lines ending in "\r\n" read like those ending in "\n".
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The whole text must be a number: from_chars stops at the first character that does not fit, so
// "3x" fails the comparison of end. Empty text and values too large for an int fail through the
// error code.
bool toNumber(std::string_view text, int& out) {
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), out);
    return problem == std::errc() && end == text.data() + text.size();
}

// A power of two has a single bit set, which n - 1 clears: 512 & 511 is 0, but 300 & 299 is 296.
// The test n > 0 is needed because 0 would pass the bit test.
bool isPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

// Shared by the file and the command line, so both accept the same values.
bool setScale(std::string_view text, Options& options, std::string& error) {
    int scale = 0;
    if (!toNumber(text, scale) || scale < 0 || scale > MostScale) {
        error = "scale must be 0 (largest that fits) to " + std::to_string(MostScale) + ", not \"" +
                std::string(text) + "\"";
        return false;
    }
    options.scale = scale;
    return true;
}

bool setAudioBuffer(std::string_view text, Options& options, std::string& error) {
    int samples = 0;
    // The order matters: samples is looked at only once toNumber has succeeded. 300 is within the
    // range and is turned away by the last test alone.
    if (!toNumber(text, samples) || samples < FewestAudioSamples || samples > MostAudioSamples ||
        !isPowerOfTwo(samples)) {
        error = "audio-buffer must be a power of two from " + std::to_string(FewestAudioSamples) +
                " to " + std::to_string(MostAudioSamples) + ", not \"" + std::string(text) + "\"";
        return false;
    }
    options.audioBuffer = samples;
    return true;
}

// The words are compared exactly, so "Yes" is an error; options.fullscreen keeps its value then.
bool setFullscreen(std::string_view text, Options& options, std::string& error) {
    if (text == "yes" || text == "true" || text == "1") {
        options.fullscreen = true;
    } else if (text == "no" || text == "false" || text == "0") {
        options.fullscreen = false;
    } else {
        error = "fullscreen must be yes or no, not \"" + std::string(text) + "\"";
        return false;
    }
    return true;
}

bool setRenderer(std::string_view text, Options& options, std::string& error) {
    if (text == "auto") {
        options.renderer = Renderer::Auto;
    } else if (text == "software") {
        options.renderer = Renderer::Software;
    } else if (text == "accelerated") {
        options.renderer = Renderer::Accelerated;
    } else {
        error = "renderer must be auto, software or accelerated, not \"" + std::string(text) + "\"";
        return false;
    }
    return true;
}

} // namespace

// Each round cuts one line off the front of text. When a name comes twice, the later line wins.
bool parseSettings(std::string_view text, Options& options, std::string& error) {
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack its newline; then all that remains is removed, which ends the
        // loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank and comment lines are skipped, so that the number in an error
        // matches the line in the file.
        ++lineNumber;
        // The comment goes first and the blanks after it, so "yes   # note" leaves "yes". A '#'
        // inside a value cuts the value too.
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const size_t equals = line.find('=');
        const std::string_view name = trimmed(line.substr(0, equals));
        const std::string_view value = equals == std::string_view::npos
                                           ? std::string_view()
                                           : trimmed(line.substr(equals + 1));
        std::string problem;
        bool ok = false;
        if (equals == std::string_view::npos)
            problem = "expected \"name = value\"";
        else if (name == "scale")
            ok = setScale(value, options, problem);
        else if (name == "fullscreen")
            ok = setFullscreen(value, options, problem);
        else if (name == "audio-buffer")
            ok = setAudioBuffer(value, options, problem);
        else if (name == "renderer")
            ok = setRenderer(value, options, problem);
        else
            problem = "unknown setting \"" + std::string(name) + "\"";
        // The set functions know nothing of lines, so their message is collected in problem and
        // gets its line number here.
        if (!ok) {
            error = "line " + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
    }
    return true;
}

// Starts at 1 because argv[0] is the program. Words that match no option are appended to
// options.rest in the order they came.
bool parseArguments(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            for (++i; i < argc; ++i) options.rest.emplace_back(argv[i]);
            break;
        }
        // --name VALUE and --name=VALUE both work for the options that take a value.
        const size_t equals = argument.find('=');
        // Without a '=' equals is npos and substr gives the whole argument, so both spellings lead
        // to the same name.
        const std::string_view name = argument.substr(0, equals);
        const bool takesValue = name == "--script" || name == "--scale" ||
                                name == "--audio-buffer" || name == "--sandbox" ||
                                name == "--game" || name == "--renderer";
        std::string_view value;
        if (takesValue) {
            if (equals != std::string_view::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < argc) {
                // The next word is taken as it stands, even if it begins with "--"; the ++i keeps
                // the loop from reading it again as an option.
                value = argv[++i];
            } else {
                error = std::string(name) + " needs a value";
                return false;
            }
        }
        bool ok = true;
        // The options without a value are compared with the whole argument, not with name, so
        // "--headless=1" is no match and goes to options.rest.
        if (argument == "--headless")
            options.headless = true;
        else if (argument == "--fullscreen")
            options.fullscreen = true;
        else if (argument == "--windowed")
            options.fullscreen = false;
        else if (argument == "--help" || argument == "-h")
            options.help = true;
        else if (argument == "--version")
            options.version = true;
        else if (name == "--scale")
            ok = setScale(value, options, error);
        else if (name == "--audio-buffer")
            ok = setAudioBuffer(value, options, error);
        else if (name == "--renderer")
            ok = setRenderer(value, options, error);
        else if (name == "--sandbox") {
            options.sandbox = value;
            // "--sandbox=" and an empty next word both have a value as far as the code above can
            // tell, so emptiness is checked here.
            if (value.empty()) {
                error = "--sandbox needs a folder";
                ok = false;
            }
        } else if (name == "--game") {
            options.game = value;
            if (value.empty()) {
                error = "--game needs a folder";
                ok = false;
            }
        } else if (name == "--script") {
            options.script = value;
            if (value.empty()) {
                error = "--script needs a file name";
                ok = false;
            }
        } else
            options.rest.emplace_back(argument);
        if (!ok) return false;
    }
    return true;
}

} // namespace kit::port

/*
 * Turns the text of a script into the list of commands that the runner plays. parseScript cuts it
 * into lines, tokenize cuts a line into words, and LineParser checks the words and fills one
 * Command; only `type` goes to expandType, which adds several. Arguments are checked here for
 * count, range and spelling, so these mistakes show before the run begins. The first bad line ends
 * the parse with its number in the error.
 */
#include "kit/scenario/script.h"

#include "kit/input/wheel.h"
#include "kit/kit.h"
#include "kit/scenario/key_chord.h"
#include "kit/text/cp437.h"

#include <charconv>
#include <csignal>

namespace kit::scenario {

namespace {

// Upper limit for pass counts; it fits in a 32-bit int, which ends at 2,147,483,647.
constexpr int MostPasses = 1'000'000'000;

struct Token {
    std::string text;
    // Kept because the text alone no longer shows it: screen texts and `type` insist on quotes,
    // while other arguments may come with or without them.
    bool quoted;
};

// Words split at blanks; "..." keeps blanks and knows \" and \\; '#' at the start of a word
// begins a comment.
bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
    size_t at = 0;
    while (true) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        // Tested only where a word would start, so a#b stays one word. A name that begins with #
        // has to be quoted.
        if (at == line.size() || line[at] == '#') return true;
        Token token{{}, line[at] == '"'};
        if (token.quoted) {
            ++at;
            while (at < line.size() && line[at] != '"') {
                // Skips the backslash only before a quote or another backslash, so that the line
                // below adds the escaped character itself: "a\"b" gives a"b. Before anything else
                // the backslash stays in the text.
                if (line[at] == '\\' && at + 1 < line.size() &&
                    (line[at + 1] == '"' || line[at + 1] == '\\'))
                    ++at;
                token.text += line[at++];
            }
            // The loop stops at a closing quote or at the end of the line; the end means that the
            // quote was never closed.
            if (at == line.size()) {
                error = "a quoted text has no closing \"";
                return false;
            }
            ++at;
        } else {
            while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r')
                token.text += line[at++];
        }
        tokens.push_back(std::move(token));
    }
}

// Parses one line that has at least one token. It writes straight into the caller's Command and
// error string, which must outlive it. The helpers return false after setting the error, so checks
// chain with && and stop at the first problem. A failed parse can leave the Command half filled,
// and the caller has to drop it.
class LineParser {
  public:
    LineParser(std::vector<Token> tokens, Command& command, std::string& error)
        : tokens_(std::move(tokens)), command_(command), error_(error) {}

    bool parse();

  private:
    bool fail(std::string message) {
        error_ = std::move(message);
        return false;
    }
    bool arguments(size_t least, size_t most, const char* usage) {
        // The command name is not an argument. An empty token list would wrap this unsigned value
        // around.
        const size_t given = tokens_.size() - 1;
        if (given >= least && given <= most) return true;
        return fail(std::string("usage: ") + usage);
    }
    bool number(size_t index, const char* what, int least, int most, int& out) {
        const std::string& text = tokens_[index].text;
        const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), out);
        // The number has to fill the whole word, so 12x is refused, and so is +5, since from_chars
        // takes no plus sign. A value outside the range has already been stored in `out` by then,
        // but the command is dropped.
        if (problem != std::errc() || end != text.data() + text.size() || out < least || out > most)
            return fail(std::string(what) + " must be a number " + std::to_string(least) + ".." +
                        std::to_string(most) + ", not \"" + text + "\"");
        return true;
    }
    bool button(size_t index) {
        const std::string& name = tokens_[index].text;
        if (name == "left")
            command_.button = Button::Left;
        else if (name == "right")
            command_.button = Button::Right;
        else
            return fail("the button is left or right, not \"" + name + "\"");
        return true;
    }
    bool quotedText(size_t index, const char* usage) {
        if (!tokens_[index].quoted) return fail(std::string("usage: ") + usage);
        // The converted text has one byte per character, so its length is also the number of
        // screen columns it covers; cell relies on that.
        if (!text::utf8ToCp437(tokens_[index].text, command_.text))
            return fail("\"" + tokens_[index].text + "\" holds a character code page 437 lacks");
        return true;
    }
    bool key(size_t index, bool allowModifiers);
    bool cell(const char* usage);
    bool pixel();
    bool time();

    std::vector<Token> tokens_;
    Command& command_;
    std::string& error_;
};

bool LineParser::key(size_t index, bool allowModifiers) {
    const std::string& name = tokens_[index].text;
    const KeyChord chord = parseKeyChord(name);
    if (chord.key == nullptr) return fail("unknown key \"" + name + "\"");
    // A chord needs its modifiers pressed along with the key, which suits `key`. `down` and `up`
    // hold or release one key each, so a modifier is held with its own `down`.
    if (chord.modifiers != 0 && !allowModifiers)
        return fail("down and up take one key, without Shift+/Ctrl+/Alt+ (\"" + name + "\")");
    command_.key = chord.key;
    command_.modifiers = chord.modifiers;
    return true;
}

// The order matters: quotedText fills command_.text before its length is used. Four characters at
// column 77 end at 77 + 4 - 1 = 80 and fit; at column 78 they would end at 81 and are refused.
bool LineParser::cell(const char* usage) {
    return number(1, "ROW", 1, TextRows, command_.numbers[0]) &&
           number(2, "COL", 1, TextColumns, command_.numbers[1]) && quotedText(3, usage) &&
           (command_.numbers[1] + static_cast<int>(command_.text.size()) - 1 <= TextColumns ||
            fail("the text runs past column 80"));
}

bool LineParser::pixel() {
    return number(1, "X", 0, ScreenWidth - 1, command_.numbers[0]) &&
           number(2, "Y", 0, ScreenHeight - 1, command_.numbers[1]) &&
           number(3, "INDEX", 0, 255, command_.numbers[2]);
}

// Stores the time as seconds since midnight: 10:00:00 becomes 36000 and 23:59:59 becomes 86399.
bool LineParser::time() {
    const std::string& text = tokens_[1].text;
    int parts[3] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        const char* start = at;
        const auto result = std::from_chars(at, end, parts[i]);
        // The first two parts must be followed by a colon and the third must end the word. The
        // comparison with `end` comes first, so the character is read only if there is one.
        const bool separatorOk =
            i == 2 ? result.ptr == end : result.ptr < end && *result.ptr == ':';
        if (result.ec != std::errc() || result.ptr - start != 2 || !separatorOk)
            return fail("usage: time HH:MM:SS");
        at = result.ptr + 1;
    }
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
        return fail("\"" + text + "\" is not a time of day");
    command_.numbers[0] = parts[0] * 3600 + parts[1] * 60 + parts[2];
    return true;
}

// Each branch sets the kind, then checks the arguments. The slots of `numbers` are filled in the
// order of the script's arguments, and whoever plays the command has to read them in that same
// order.
bool LineParser::parse() {
    const std::string& name = tokens_[0].text;
    Command& c = command_;
    if (name == "pass") {
        c.kind = CommandKind::Pass;
        // The count when N is left out; number overwrites it when it is given.
        c.numbers[0] = 1;
        return arguments(0, 1, "pass [N]") &&
               (tokens_.size() == 1 || number(1, "N", 1, MostPasses, c.numbers[0]));
    }
    if (name == "hold") {
        c.kind = CommandKind::Hold;
        return arguments(1, 1, "hold N") && number(1, "N", 1, MostPasses, c.numbers[0]);
    }
    if (name == "close") {
        c.kind = CommandKind::Close;
        return arguments(0, 0, "close");
    }
    if (name == "signal") {
        // The signals a desktop sends when it asks a program to end.
        c.kind = CommandKind::Signal;
        if (!arguments(1, 1, "signal TERM|HUP|INT")) return false;
        const std::string& which = tokens_[1].text;
        // Signal numbers are positive, so 0 can stand for an unknown name.
        c.numbers[0] = which == "TERM"  ? SIGTERM
                       : which == "HUP" ? SIGHUP
                       : which == "INT" ? SIGINT
                                        : 0;
        return c.numbers[0] != 0 || fail("usage: signal TERM|HUP|INT");
    }
    if (name == "key") {
        c.kind = CommandKind::Key;
        return arguments(1, 1, "key NAME") && key(1, true);
    }
    if (name == "down" || name == "up") {
        c.kind = name == "down" ? CommandKind::Down : CommandKind::Up;
        return arguments(1, 1, "down NAME / up NAME") && key(1, false);
    }
    if (name == "mouse") {
        c.kind = CommandKind::Mouse;
        return arguments(2, 2, "mouse X Y") && number(1, "X", 0, ScreenWidth - 1, c.numbers[0]) &&
               number(2, "Y", 0, ScreenHeight - 1, c.numbers[1]);
    }
    if (name == "press" || name == "release") {
        c.kind = name == "press" ? CommandKind::Press : CommandKind::Release;
        return arguments(0, 1, "press [left|right] / release [left|right]") &&
               (tokens_.size() == 1 || button(1));
    }
    if (name == "click") {
        c.kind = CommandKind::Click;
        if (!arguments(2, 3, "click [left|right] X Y")) return false;
        // X and Y are the last two words, whether or not a button comes first: `click 10 20` has
        // three tokens and x = 1, `click right 10 20` has four and x = 2, with the button at 1.
        const size_t x = tokens_.size() - 2;
        return (x == 1 || button(1)) && number(x, "X", 0, ScreenWidth - 1, c.numbers[0]) &&
               number(x + 1, "Y", 0, ScreenHeight - 1, c.numbers[1]);
    }
    if (name == "wheel") {
        c.kind = CommandKind::Wheel;
        c.numbers[0] = 1;
        constexpr const char* usage = "wheel up|down [N]";
        if (!arguments(1, 2, usage)) return false;
        const std::string& direction = tokens_[1].text;
        if (direction != "up" && direction != "down") return fail(std::string("usage: ") + usage);
        // More notches than the kit keeps waiting would be dropped unseen.
        if (tokens_.size() == 3 &&
            !number(2, "N", 1, kit::input::MostPendingWheelNotches, c.numbers[0]))
            return false;
        // The sign carries the direction, so `wheel down 3` is stored as -3. It changes only after
        // the range check, which expects a positive N.
        if (direction == "down") c.numbers[0] = -c.numbers[0];
        return true;
    }
    if (name == "dump" || name == "screenshot") {
        c.kind = name == "dump" ? CommandKind::Dump : CommandKind::Screenshot;
        if (!arguments(1, 1, name == "dump" ? "dump FILE" : "screenshot FILE")) return false;
        // The file name keeps its bytes as written in the script, without the code page conversion
        // of screen texts. Only a quoted "" can be empty here.
        c.text = tokens_[1].text;
        return !c.text.empty() || fail("the file name is empty");
    }
    // The two forms differ in their number of words, so each is matched whole, and what fits
    // neither gets the usage line.
    if (name == "wav") {
        if (tokens_.size() == 3 && tokens_[1].text == "start" && !tokens_[2].text.empty()) {
            c.kind = CommandKind::WavStart;
            c.text = tokens_[2].text;
            return true;
        }
        if (tokens_.size() == 2 && tokens_[1].text == "stop") {
            c.kind = CommandKind::WavStop;
            return true;
        }
        return fail("usage: wav start FILE / wav stop");
    }
    if (name == "expect-text") {
        c.kind = CommandKind::ExpectText;
        constexpr const char* usage = "expect-text ROW COL \"TEXT\"";
        return arguments(3, 3, usage) && cell(usage);
    }
    if (name == "wait-text") {
        c.kind = CommandKind::WaitText;
        constexpr const char* usage = "wait-text ROW COL \"TEXT\" MAXPASSES";
        // MAXPASSES goes into slot 2, after the row and column that cell stores. For wait-pixel it
        // is slot 3, since pixel fills three.
        return arguments(4, 4, usage) && cell(usage) &&
               number(4, "MAXPASSES", 1, MostPasses, c.numbers[2]);
    }
    if (name == "expect-attr") {
        c.kind = CommandKind::ExpectAttr;
        return arguments(4, 4, "expect-attr ROW COL FG BG") &&
               number(1, "ROW", 1, TextRows, c.numbers[0]) &&
               number(2, "COL", 1, TextColumns, c.numbers[1]) &&
               number(3, "FG", 0, 15, c.numbers[2]) && number(4, "BG", 0, 15, c.numbers[3]);
    }
    if (name == "expect-pixel") {
        c.kind = CommandKind::ExpectPixel;
        return arguments(3, 3, "expect-pixel X Y INDEX") && pixel();
    }
    if (name == "expect-colour") {
        c.kind = CommandKind::ExpectColour;
        return arguments(4, 4, "expect-colour INDEX R G B") &&
               number(1, "INDEX", 0, 255, c.numbers[0]) && number(2, "R", 0, 63, c.numbers[1]) &&
               number(3, "G", 0, 63, c.numbers[2]) && number(4, "B", 0, 63, c.numbers[3]);
    }
    if (name == "wait-pixel") {
        c.kind = CommandKind::WaitPixel;
        return arguments(4, 4, "wait-pixel X Y INDEX MAXPASSES") && pixel() &&
               number(4, "MAXPASSES", 1, MostPasses, c.numbers[3]);
    }
    if (name == "expect-mode") {
        c.kind = CommandKind::ExpectMode;
        if (!arguments(1, 1, "expect-mode text|graphics")) return false;
        c.graphics = tokens_[1].text == "graphics";
        // `graphics` is also false for a misspelt word, so `text` has to be matched by name before
        // the line is accepted.
        return c.graphics || tokens_[1].text == "text" || fail("usage: expect-mode text|graphics");
    }
    if (name == "time") {
        c.kind = CommandKind::Time;
        return arguments(1, 1, "time HH:MM:SS") && time();
    }
    return fail("unknown command \"" + name + "\"");
}

// `type "TEXT"`: a keystroke and a pass for each character.
bool expandType(const std::vector<Token>& tokens, Command command, std::vector<Command>& commands,
                std::string& error) {
    if (tokens.size() != 2 || !tokens[1].quoted || tokens[1].text.empty()) {
        error = "usage: type \"TEXT\"";
        return false;
    }
    for (char c : tokens[1].text) {
        const KeyChord chord = parseKeyChord(std::string_view(&c, 1));
        if (chord.key == nullptr) {
            error = "no key types \"" + std::string(1, c) + "\"";
            return false;
        }
        command.kind = CommandKind::Key;
        command.key = chord.key;
        command.modifiers = chord.modifiers;
        commands.push_back(command);
        command.kind = CommandKind::Pass;
        command.numbers[0] = 1;
        commands.push_back(command);
    }
    return true;
}

} // namespace

// Replaces what `commands` held. On failure it returns false, and the list keeps the commands
// parsed up to then.
bool parseScript(std::string_view script, std::vector<Command>& commands, std::string& error) {
    commands.clear();
    int lineNumber = 0;
    while (!script.empty()) {
        const size_t end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        // A last line without a newline takes the rest of the script; otherwise the newline goes
        // too, so the loop always moves on.
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        // Counted before blank and comment lines are skipped, so that the numbers match those in
        // an editor.
        ++lineNumber;
        std::vector<Token> tokens;
        std::string problem;
        Command command{};
        command.line = lineNumber;
        // The line without its trailing blanks, for messages. On a blank line find_last_not_of
        // returns npos, and adding 1 wraps it to 0, which gives an empty text.
        command.source = std::string(line.substr(0, line.find_last_not_of(" \t\r") + 1));
        bool ok = tokenize(line, tokens, problem);
        if (ok && tokens.empty()) continue;
        if (ok && tokens[0].text == "type") {
            ok = expandType(tokens, command, commands, problem);
        } else if (ok) {
            ok = LineParser(std::move(tokens), command, problem).parse();
            if (ok) commands.push_back(std::move(command));
        }
        if (!ok) {
            error = "line " + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
    }
    return true;
}

} // namespace kit::scenario

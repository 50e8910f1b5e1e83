/*
 * Reads a play script one line at a time and turns each command into a call on the HeadlessPlayer;
 * print writes the formatted value of a path to the output stream. run numbers every line, hands
 * it to runLine and stops at the first exception, writing the prefix, line number and message to
 * the error stream. runFile only opens the file and passes the stream to run. The helpers check
 * counts and numbers, so a malformed command throws before the player is called.
 */
#include "runtime/player/ScriptRunner.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "runtime/player/HeadlessPlayer.h"
#include "runtime/player/PathResolver.h"
#include "runtime/player/PlayerError.h"

namespace rt {

namespace {

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

// A whole number in [0, max]; anything else is a bad argument.
long wholeNumber(const std::string& cmd, const std::string& arg, long max) {
    // used stays 0 when stol throws on no digits or a value too large for long, so the check below
    // rejects it.
    std::size_t used = 0;
    long n = -1;
    try {
        n = std::stol(arg, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Signs are refused even though stol accepts them, so "+5" and "-0" fail. "007" passes as 7,
    // "7a" fails because used is 1 of 2, and 70000 fails for key's maximum of 0xFFFF.
    if (used != arg.size() || arg.empty() || arg[0] == '+' || arg[0] == '-' || n < 0 || n > max)
        throw PlayerError("'" + cmd + "' needs a whole number from 0 to " + std::to_string(max) + ", got '" +
                          arg + "'");
    return n;
}

void arity(const std::string& cmd, const std::vector<std::string>& w, std::size_t min, std::size_t max) {
    std::size_t n = w.size() - 1;
    if (n < min || n > max) {
        // Builds the wording of the count. Bounds 1 and 1 give "1 argument", 1 and 2 give "1 or 2
        // arguments", and an upper bound of SIZE_MAX gives "at least 2 arguments" for drag.
        std::string what = min == max ? std::to_string(min) : (max == SIZE_MAX ? "at least " + std::to_string(min)
                                                                              : std::to_string(min) + " or " +
                                                                                    std::to_string(max));
        throw PlayerError("'" + cmd + "' takes " + what + (min == 1 && max == 1 ? " argument" : " arguments") +
                          ", got " + std::to_string(n));
    }
}

}  // namespace

ScriptRunner::ScriptRunner(HeadlessPlayer& player, std::ostream& out, std::ostream& err, std::string messagePrefix)
    : player_(player), out_(out), err_(err), prefix_(std::move(messagePrefix)) {}

void ScriptRunner::runLine(const std::string& raw) {
    std::string line = trim(raw);
    // A comment needs '#' as its first non-blank character; a '#' later in the line is passed on
    // as part of an argument.
    if (line.empty() || line[0] == '#') return;
    std::vector<std::string> w = words(line);
    const std::string& cmd = w[0];
    if (cmd == "press") {
        arity(cmd, w, 1, 1);
        player_.press(w[1]);
    } else if (cmd == "release") {
        arity(cmd, w, 1, 1);
        player_.release(w[1]);
    } else if (cmd == "drag") {
        arity(cmd, w, 2, SIZE_MAX);
        player_.drag(std::vector<std::string>(w.begin() + 1, w.end()));
    } else if (cmd == "key") {
        arity(cmd, w, 1, 2);
        // The code and the optional character are both numbers from 0 to 0xFFFF; the character is
        // parsed only when a third word is present.
        unsigned code = static_cast<unsigned>(wholeNumber(cmd, w[1], 0xFFFF));
        if (w.size() == 3)
            player_.key(code, static_cast<unsigned>(wholeNumber(cmd, w[2], 0xFFFF)));
        else
            player_.key(code);
    } else if (cmd == "type") {
        // The text is the rest of the line as written, inner blanks included.
        std::string text = line.size() > 4 ? trim(line.substr(4)) : "";
        // A line of just "type" ends up here, because nothing is left after the four letters of
        // the command.
        if (text.empty()) throw PlayerError("'type' needs the text to type");
        player_.type(text);
    } else if (cmd == "frames") {
        arity(cmd, w, 1, 1);
        player_.frames(static_cast<int>(wholeNumber(cmd, w[1], 10'000'000)));
    } else if (cmd == "wait") {
        arity(cmd, w, 1, 1);
        player_.wait(static_cast<double>(wholeNumber(cmd, w[1], 100'000'000)));
    } else if (cmd == "print") {
        arity(cmd, w, 1, 1);
        std::string value = PathResolver::format(player_.read(w[1]));  // read first: a failed read prints nothing
        out_ << w[1] << " = " << value << std::endl;
    } else if (cmd == "goto") {
        // Labels may hold blanks: the label is the rest of the line.
        std::string label = trim(line.substr(4));
        if (label.empty()) throw PlayerError("'goto' needs a label");
        player_.gotoLabel(label);
    } else {
        throw PlayerError("unknown command '" + cmd + "'");
    }
}

int ScriptRunner::run(std::istream& script) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // The count includes blank and comment lines, so the reported number is the line's
        // position in the file.
        ++number;
        try {
            runLine(line);
        } catch (const std::exception& e) {
            // Any std::exception is reported, not only PlayerError, and the rest of the script is
            // left unread.
            err_ << prefix_ << "script line " << number << ": " << e.what() << std::endl;
            return 1;
        }
    }
    return 0;
}

int ScriptRunner::runFile(const std::string& path) {
    // errno is cleared first so only a value set while opening is reported; when it stays zero the
    // message carries no reason.
    errno = 0;
    std::ifstream in(path);
    if (!in) {
        int e = errno;
        err_ << prefix_ << "cannot read the script '" << path << "'";
        if (e != 0) err_ << " (" << std::strerror(e) << ")";
        err_ << std::endl;
        return 1;
    }
    return run(in);
}

}  // namespace rt

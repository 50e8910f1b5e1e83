// Runs a play script against a headless player, one command a line:
//   press PATH | release PATH | drag PATH PATH ... | key CODE [CHAR] | type TEXT | frames N | wait MS |
//   print PATH | goto LABEL
// Blank lines and lines starting with '#' are skipped. `print` writes "PATH = value" with the value as JSON.
// The first bad line stops the run with "script line N: ..." on the error stream, after the message prefix
// (the program's "larkspoon: ").
#pragma once

#include <iosfwd>
#include <string>

namespace rt {

class HeadlessPlayer;

class ScriptRunner {
public:
    ScriptRunner(HeadlessPlayer& player, std::ostream& out, std::ostream& err, std::string messagePrefix = "");
    // Returns 0 when every line ran, 1 at the first line that failed.
    int run(std::istream& script);
    int runFile(const std::string& path);
    // Runs one line; throws PlayerError (without the line number) when it fails.
    void runLine(const std::string& line);

private:
    HeadlessPlayer& player_;
    std::ostream& out_;
    std::ostream& err_;
    std::string prefix_;  // put before every message on the error stream
};

}  // namespace rt

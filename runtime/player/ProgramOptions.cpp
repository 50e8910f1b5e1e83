/*
 * Turns the command line into ProgramOptions fields. Arguments after the program name are matched
 * one at a time, and each option's value is taken either after "=" or from the next argument.
 * Numeric options are checked for range and for being whole numbers, and flags refuse a value. The
 * first problem stops parsing and leaves a message in `error`. After the loop, --script without
 * --headless is refused and an empty document falls back to the default.
 */
#include "runtime/player/ProgramOptions.h"

#include <cmath>
#include <cstdlib>
#include "runtime/value/SourceDir.h"

namespace rt {

namespace {

// Accepts only text that strtod consumes fully and that gives a finite number: "12" passes, while
// "12x", "" and "nan" fail. strtod skips leading blanks, so " 5" passes.
bool toNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

}  // namespace

bool ProgramOptions::parse(int argc, char** argv, std::string& error) {
    std::vector<std::string> args;
    // argv[0], the program name, is skipped.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args, error);
}

bool ProgramOptions::parse(const std::vector<std::string>& args, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string opt = args[i];
        std::string value;
        bool inlineValue = false;
        // --name=value is accepted as well as --name value.
        if (auto eq = opt.find('='); opt.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = opt.substr(eq + 1);
            opt = opt.substr(0, eq);
            inlineValue = true;
        }
        // Takes the option's value, from the inline part or by consuming the next argument (which
        // advances i), and refuses an empty one, so "--seed=" fails too. The next argument is
        // taken even when it starts with "--".
        auto next = [&](std::string& into) {
            if (inlineValue) {
                into = value;
            } else if (i + 1 < args.size()) {
                into = args[++i];
            } else {
                error = opt + " needs a value";
                return false;
            }
            if (into.empty()) {
                error = opt + " needs a value";
                return false;
            }
            return true;
        };
        // A flag takes nothing, so "--mute=1" is an error rather than a true.
        auto flag = [&]() {
            if (inlineValue) {
                error = opt + " takes no value";
                return false;
            }
            return true;
        };
        std::string v;
        double d = 0;
        if (opt == "--help" || opt == "-h") {
            if (!flag()) return false;
            help = true;
        } else if (opt == "--data-dir") {
            if (!next(dataDir)) return false;
        } else if (opt == "--seed") {
            if (!next(v)) return false;
            // The cap of 2^53 keeps every accepted seed exact in the double before the cast. "1e3"
            // passes as 1000; "1.5" and "-1" fail.
            if (!toNumber(v, d) || d < 0 || d != std::floor(d) || d > 9007199254740992.0) {
                error = "--seed needs a whole number, got '" + v + "'";
                return false;
            }
            seed = static_cast<std::uint64_t>(d);
            seedGiven = true;
        } else if (opt == "--trace") {
            if (!flag()) return false;
            trace = true;
        } else if (opt == "--scale") {
            if (!next(v)) return false;
            // The scale may be fractional: "0.25" and "8" are in range, "0.2" is not.
            if (!toNumber(v, d) || d < 0.25 || d > 8) {
                error = "--scale needs a number from 0.25 to 8, got '" + v + "'";
                return false;
            }
            scale = d;
        } else if (opt == "--mute") {
            if (!flag()) return false;
            mute = true;
        } else if (opt == "--headless") {
            if (!flag()) return false;
            headless = true;
        } else if (opt == "--frames") {
            if (!next(v)) return false;
            // The cap of 100,000,000 keeps the value within int for the cast below.
            if (!toNumber(v, d) || d < 0 || d != std::floor(d) || d > 100'000'000) {
                error = "--frames needs a whole number, got '" + v + "'";
                return false;
            }
            frames = static_cast<int>(d);
        } else if (opt == "--screenshot") {
            if (!next(screenshot)) return false;
        } else if (opt == "--script") {
            if (!next(script)) return false;
        } else if (opt == "--document") {
            if (!next(document)) return false;
        } else if (opt == "--services-url") {
            if (!next(servicesUrl)) return false;
        } else if (opt == "--check-document") {
            if (!flag()) return false;
            checkDocument = true;
        } else {
            // The message quotes the argument as written, with any "=value" still attached.
            error = "unknown option '" + args[i] + "'";
            return false;
        }
    }
    // This is checked after every option has been read, so order does not matter: "--script s
    // --headless" passes.
    if (!script.empty() && !headless) {
        error = "--script needs --headless";
        return false;
    }
    // An empty --document value has already been refused by next(), so the default is used only
    // when no document was set.
    if (document.empty()) document = defaultDocument();
    return true;
}

std::string ProgramOptions::helpText(const std::string& program) {
    return "Usage: " + program + " [options]\n"
           "Larkspoon: word games for learners of English.\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR       folder of the local stores (default: $XDG_DATA_HOME/larkspoon\n"
           "                       or ~/.local/share/larkspoon)\n"
           "  --seed N             seed the random generator (repeatable runs)\n"
           "  --trace              print trace lines on standard error\n"
           "  --scale F            initial window size as a multiple of the 400x700 stage\n"
           "  --mute               no sound\n"
           "  --headless           run without a window, on a virtual clock\n"
           "  --frames N           run N frames, then exit\n"
           "  --screenshot FILE    write a PNG of the stage after the run (after --frames N), then exit\n"
           "  --script FILE        with --headless: run a play script, one command a line:\n"
           "                         press PATH        press and release on an object\n"
           "                         drag PATH PATH... press on the first object and move through the\n"
           "                                           others, holding the button\n"
           "                         release PATH      let the button go over an object\n"
           "                         key CODE          press a key (65 is A, 13 Enter, 8 Backspace)\n"
           "                         type TEXT         type text\n"
           "                         frames N          run N frames\n"
           "                         wait MS           run for MS milliseconds\n"
           "                         print PATH        print a value as JSON, e.g. print game.tf_score.text\n"
           "                         goto LABEL        send the root timeline to a label\n"
           "  --document DIR       the document to open (default: " + defaultDocument() + ")\n"
           "  --services-url URL   base address of the online services\n"
           "  --check-document     read and check every symbol and sound of the document, list every\n"
           "                       problem, and exit (status 1 when there is one)\n"
           "  --help               show this text\n";
}

std::string ProgramOptions::defaultDocument() {
    return rt::sourcePath("/document");
}

}  // namespace rt

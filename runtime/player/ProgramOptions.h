// The program's command line. parse() never exits or prints: it returns the options or a message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class ProgramOptions {
public:
    std::string dataDir;        // empty: the local stores' default folder
    std::uint64_t seed = 0;
    bool seedGiven = false;     // without --seed the generator is seeded from the time
    bool trace = false;
    double scale = 1;
    bool mute = false;
    bool headless = false;
    int frames = -1;            // -1: run until the window closes (headless: until the script ends)
    std::string screenshot;
    std::string script;
    std::string document;
    std::string servicesUrl;    // empty: the built-in services address
    bool checkDocument = false; // read and check the whole document, report every problem, and exit
    bool help = false;

    // Fills every option from argv; on a bad command line returns false with `error` set.
    bool parse(const std::vector<std::string>& args, std::string& error);
    bool parse(int argc, char** argv, std::string& error);

    static std::string helpText(const std::string& program);
    // The document the program opens without --document.
    static std::string defaultDocument();
};

}  // namespace rt

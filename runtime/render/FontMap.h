// Maps the font names the document and the games use to fonts installed on this machine.
#pragma once

#include <string>

namespace rt {

class FontMap {
public:
    // Installed family for a document font name: "Arial" and the other sans names go to Liberation Sans when
    // installed, else DejaVu Sans; serif and monospace names likewise; an installed name is kept; anything
    // else falls back to DejaVu Sans, which covers Latin, Greek and Cyrillic.
    static const std::string& family(const std::string& documentName);
    static bool installed(const std::string& family);
};

}  // namespace rt

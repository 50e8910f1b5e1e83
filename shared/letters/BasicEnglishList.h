// The basic English list (data/basic-english.json): 852 common words in a fixed order, the seed words of
// the words-everywhere board and of the unlimited word search. Read once per process on first use; a file
// that cannot be read or is not an array of texts is reported on standard error once and gives an empty
// list (the boards then hide no words).
#pragma once

#include <string>
#include <vector>

namespace lark {

class BasicEnglishList {
public:
    static const std::vector<std::string>& words();
    // The list parsed from a JSON text; empty (with `error` set) when the text is not an array of texts.
    static std::vector<std::string> parse(const std::string& json, std::string* error = nullptr);
};

}  // namespace lark

// The anagram groups of game 43 (data/banks/anagrams.json): three banks of groups, `a1` of 4-letter words,
// `a2` of 5-letter words and `a3` of 6-letter words; a group is a list of lower-case words that are all
// arrangements of the same letters. Read once per process on first use; a file that cannot be read or does
// not have this form is reported on standard error once and gives empty banks (the game then has no round).
#pragma once

#include <string>
#include <vector>

namespace lark {

class AnagramBank {
public:
    using Group = std::vector<std::string>;
    struct Banks {
        std::vector<Group> a1, a2, a3;
    };

    static const Banks& banks();
    // The banks parsed from a JSON text; empty (with `error` set) when the text does not have the form above.
    static Banks parse(const std::string& json, std::string* error = nullptr);
};

}  // namespace lark

// The words the words-and-cards games never accept (data/banks/refused_words.json): offensive fragments,
// refused wherever they stand inside a word, and short offensive words, refused only as the whole word (they
// sit inside too many ordinary words to be refused as fragments). Read once per process on first use; a file
// that cannot be read or does not have this form is reported on standard error once and refuses nothing.
#pragma once

#include <string>
#include <vector>

namespace lark {

class RefusedWords {
public:
    std::vector<std::string> fragments;
    std::vector<std::string> words;

    static const RefusedWords& list();
    static RefusedWords parse(const std::string& json, std::string* error = nullptr);

    // True when the lower-case `word` holds a fragment or is one of the whole words.
    bool refuses(const std::string& word) const;
};

}  // namespace lark

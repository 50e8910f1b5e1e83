// The two dictionary tests of the letter-tile games, over the application's word lists (words1, the
// English list of ",word," tokens, and words2, the larger comma-separated list). Both reject a word of fewer
// than 3 letters and take 3-letter words from words1 only:
//   anyCase         the word in lower or upper case in words1, else (4 letters or more) in lower or upper
//                   case in words2; the word-connect boards (games 4, 1, 55 to 57, 70 to 75)
//   lowerCaseFirst  the word in lower case in words1, else (4 letters or more) in lower or upper case in
//                   words2; words everywhere (69), zedazud (11) and the unlimited word search (3)
// A board that tests its language first answers false itself for a language other than English.
#pragma once

#include <string>

namespace lark {

class WordList;

class WordCheck {
public:
    static bool anyCase(const std::string& word);
    static bool lowerCaseFirst(const std::string& word);
    // The same tests on given lists (tests and benchmarks).
    static bool anyCase(const std::string& word, const WordList& words1, const WordList& words2);
    static bool lowerCaseFirst(const std::string& word, const WordList& words1, const WordList& words2);
};

}  // namespace lark

/*
 * Answers whether a word is in the application's lists. The length is taken as rt::str::length
 * counts it, then words1 is searched, then words2 only for longer words. The one-argument
 * overloads pass the lists held by Dictionary.
 */
#include "shared/letters/WordCheck.h"

#include "runtime/value/Strings.h"
#include "shared/dictionary/Dictionary.h"
#include "shared/dictionary/WordList.h"

namespace lark {

namespace {

constexpr int kShortest = 3;
constexpr int kShortestFromWords2 = 4;

bool inEitherCase(const WordList& list, const std::string& word) {
    // Two lookups, lower case then upper case, so a mixed-case list entry such as "Paris" matches
    // neither.
    return list.contains(rt::str::toLowerCase(word)) || list.contains(rt::str::toUpperCase(word));
}

}  // namespace

bool WordCheck::anyCase(const std::string& word, const WordList& words1, const WordList& words2) {
    const int n = rt::str::length(word);
    if (n < kShortest) return false;
    if (inEitherCase(words1, word)) return true;
    // A 3-letter word missing from words1 stops here.
    if (n < kShortestFromWords2) return false;
    return inEitherCase(words2, word);
}

bool WordCheck::lowerCaseFirst(const std::string& word, const WordList& words1, const WordList& words2) {
    const int n = rt::str::length(word);
    if (n < kShortest) return false;
    // Unlike anyCase, words1 is tried in lower case only.
    if (words1.contains(rt::str::toLowerCase(word))) return true;
    if (n < kShortestFromWords2) return false;
    return inEitherCase(words2, word);
}

bool WordCheck::anyCase(const std::string& word) {
    return anyCase(word, *Dictionary::words1(), *Dictionary::words2());
}

bool WordCheck::lowerCaseFirst(const std::string& word) {
    return lowerCaseFirst(word, *Dictionary::words1(), *Dictionary::words2());
}

}  // namespace lark

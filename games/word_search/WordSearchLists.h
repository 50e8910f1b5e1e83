// The 22 word lists of the word-search games, one per word-list language (1 English ... 22 Tagalog), read
// from data/wordsearch/w1.txt ... w22.txt once per process on first use and shared by every game. Each list is
// one line of upper-case entries joined by single commas. A list that cannot be read is reported on standard
// error once and answers "".
#pragma once

#include <string>
#include <vector>

namespace lark {

class WordSearchLists {
public:
    static constexpr int kLanguages = 22;
    // The list of word-list language `lang`; "" for a number outside 1 to 22.
    static const std::string& list(int lang);
    // The candidates a grid draws from: the list split at ",", shuffled with the random comparator (the
    // tolerant sort), the first `count` pieces of 3 to `longest` characters taken, sorted by character code
    // and without repeats. With `spareLast` the last piece that passes the length test is never taken
    // (a list with fewer than count + 1 such pieces gives all but its last).
    // Shuffles in place the way the games do: the tolerant sort with a comparator answering -1 or 1 at random.
    static void shuffle(std::vector<std::string>& words);
    static std::vector<std::string> candidates(const std::string& list, std::size_t count, int longest = 7,
                                               bool spareLast = false);
};

}  // namespace lark

// The hidden-word grid of words everywhere (game 69): the candidate words are shuffled in place (the
// runtime's tolerant sort with a comparator that answers at random), then at most 1,500 attempts hide up
// to 16 of them in straight lines in any of the eight directions, and every free cell gets a random letter
// A to Z. An attempt draws a candidate, a start row and column and a row and column step of -1, 0 or 1; it
// ends when both steps are 0 or a letter would leave the grid or meet another letter. Words may cross on a
// shared letter; an empty entry fits at once and counts as placed without writing a letter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/value/Value.h"

namespace lark {

class WordsEverywhereGrid {
public:
    static constexpr int kMaxWords = 16;
    static constexpr int kMaxAttempts = 1500;

    struct Result {
        std::vector<std::vector<std::string>> rows;  // rows[row][column], one capital letter a cell
        std::vector<std::string> usedWords;          // the hidden words, upper case, in placing order
        int attempts = 0;
    };

    // `words` (an Array of texts) is shuffled in place first; `random` gives uniform numbers in [0, 1).
    static Result placeLetters(const rt::Value& words, int width, int height, const std::function<double()>& random);
};

}  // namespace lark

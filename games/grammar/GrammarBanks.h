// The grammar games' banks, each read once from data/ and handed to every game start as a fresh Array:
//   the gap banks of games 87, 90, 91, 99, 116 and 117 and the prepositions of game 49 (data/banks/
//   grammar-gaps.json: per game, items [sentence, candidates joined by commas, answer]);
//   the grammar test's [wrong, correct] sentence pairs (data/banks/grammar-test.json, game 37);
//   the broken sentences, pieces joined by "/" (data/banks/sentences-broken.json, game 47);
//   the broken words (game 48): the definition bank without its three-letter words, "salt" and "sneeze",
//   with the album's definition cut after "for holding photographs".
// A bank that cannot be read is empty, with a message on standard error; a row of the wrong shape is left out.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "runtime/value/Value.h"

namespace lark {

class GrammarBanks {
public:
    using GapItem = std::array<std::string, 3>;  // sentence, candidates, answer
    using Pair = std::pair<std::string, std::string>;

    // The games that have a gap bank, in ascending order.
    static const std::vector<int>& gapGames();
    // The gap bank of `game` (empty for a game without one).
    static const std::vector<GapItem>& gaps(int game);
    static const std::vector<Pair>& grammarTest();
    static const std::vector<std::string>& brokenSentences();
    static const std::vector<Pair>& brokenWords();

    // Fresh copies for one game: Arrays of Arrays of strings (the broken sentences: an Array of strings).
    static rt::Value makeGaps(int game);
    static rt::Value makeGrammarTest();
    static rt::Value makeBrokenSentences();
    static rt::Value makeBrokenWords();

    // The same, read and parsed anew each time (what the cached forms do once; the benchmarks time them).
    static std::vector<std::pair<int, std::vector<GapItem>>> readGaps();
    static std::vector<Pair> readGrammarTest();
    static std::vector<std::string> readBrokenSentences();
    static std::vector<Pair> deriveBrokenWords(const std::vector<Pair>& definitions);

private:
    static const std::vector<std::pair<int, std::vector<GapItem>>>& allGaps();  // the gap file, read once
};

}  // namespace lark

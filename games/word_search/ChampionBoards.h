// The six boards of the champion grids, games 70 to 75 (data/wordsearch/champion-boards.json, read once per
// process), board k for game 70 + k, newest first: [date, [77 letters], [5 bonus positions], [number]]. The
// letters run column by column, eleven to a column (letter k: column k div 11, row k mod 11); a bonus
// position p (1 to 77) names letter p - 1.
#pragma once

#include <string>
#include <vector>

#include "runtime/value/Value.h"

namespace lark {

class ChampionBoards {
public:
    static constexpr int kBoards = 6;
    static constexpr int kLetters = 77;
    static constexpr int kBonuses = 5;

    struct Board {
        std::string date;
        std::vector<std::string> letters;
        std::vector<double> bonuses;
        double number = 0;
    };

    // The boards in table order; empty when the file cannot be read.
    static const std::vector<Board>& boards();
    // The boards of a JSON text; empty, with `error` set, when a row breaks the shape above.
    static std::vector<Board> parse(const std::string& json, std::string* error = nullptr);
    // A fresh table: an Array of [date, [letters], [positions], [number]] Arrays.
    static rt::Value make();
};

}  // namespace lark

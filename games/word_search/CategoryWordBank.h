// The themed level bank of game 78 (data/wordsearch/category-bank.json, read once per process): forty themes,
// each a list of upper-case words joined by single commas and a category name. The game builds 120 entries
// [words, category, difficulty] from them: entry n uses theme (n - 1) mod 40, "EASY" for entries 1 to 40,
// "MEDIUM" for 41 to 80 and "HARD" for 81 to 120.
#pragma once

#include <string>
#include <vector>

#include "runtime/value/Value.h"

namespace lark {

class CategoryWordBank {
public:
    static constexpr int kThemes = 40;
    static constexpr int kEntries = 120;

    struct Theme {
        std::string words;     // upper-case words joined by single commas
        std::string category;  // as stored (mixed case); shown upper-cased
    };

    // The forty themes in order; empty when the file cannot be read.
    static const std::vector<Theme>& themes();
    // The themes of a JSON text (an array of [words, category]); empty, with `error` set, when it is not one.
    static std::vector<Theme> parse(const std::string& json, std::string* error = nullptr);
    // The difficulty of entry n: "EASY", "MEDIUM", "HARD"; "" outside 1 to 120.
    static std::string difficulty(int n);
    // A fresh bank: an Array of the 120 entries, entry n at index n - 1 (empty when the file is missing).
    static rt::Value make();
};

}  // namespace lark

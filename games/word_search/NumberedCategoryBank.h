// The level bank of game 81 (data/wordsearch/numbered-bank.json, read once per process): 151 entries
// [number, words, category] in level order, so level L (1 to 150) plays the entry at index L; index 0 belongs
// to no level. The number is carried with the entry and read by nothing.
#pragma once

#include <string>
#include <vector>

#include "runtime/value/Value.h"

namespace lark {

class NumberedCategoryBank {
public:
    static constexpr int kEntries = 151;
    static constexpr int kLevels = 150;

    struct Entry {
        std::string number;
        std::string words;     // joined by single commas
        std::string category;  // upper case, shown as stored
    };

    // The entries in level order; empty when the file cannot be read.
    static const std::vector<Entry>& entries();
    // The entries of a JSON text (an array of [number, words, category]); empty, with `error` set, when not.
    static std::vector<Entry> parse(const std::string& json, std::string* error = nullptr);
    // A fresh bank: an Array of [number, words, category] Arrays, index L for level L.
    static rt::Value make();
};

}  // namespace lark

// The puzzles of the four hidden-letter games that take them from the root: one-line jokes (game 21),
// animal names (23), country names (24) and riddles (67). They are data files, data/banks/<bank>.json,
// read once; every bank the root hands to a game is a new array, so a game may reorder it freely.
#pragma once

#include <cstddef>
#include <string>

#include "runtime/value/Value.h"

namespace lark {

class HiddenAnswerBanks {
public:
    enum class Bank { Jokes, Animals, Countries, Riddles };

    // A new array of the bank's entries in their written order: Strings, or for the riddles a new
    // [answer, riddle] pair of Strings per entry. A bank file that cannot be read gives an empty array,
    // with a message on standard error; entries of the wrong form are left out.
    static rt::Value make(Bank bank);
    static std::size_t size(Bank bank);
    // The file name under the data folder ("banks/jokes.json").
    static std::string fileName(Bank bank);
};

}  // namespace lark

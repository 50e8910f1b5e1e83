// The definition bank: 336 English words, each with a short definition written for learners, read from
// data/definitions.json once per process (an array of [word, definition] in bank order). A game takes a fresh
// copy as an array of two-element arrays, may reorder it in place, and looks words up in its current order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/value/Value.h"

namespace lark {

class DefinitionBank {
public:
    using Entry = std::pair<std::string, std::string>;
    // The bank in its stored order; empty (with a message on standard error) when the file cannot be read.
    static const std::vector<Entry>& entries();
    // A fresh copy for one game: an Array of [word, definition] Arrays.
    static rt::Value make();
    // The definition of the first entry whose word, in upper case, equals `word` in upper case, itself in
    // upper case; "" when no entry has that word.
    static std::string getDef(const rt::Value& bank, const std::string& word);
};

}  // namespace lark

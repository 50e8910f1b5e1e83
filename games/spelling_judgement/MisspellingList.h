// The list of commonly misspelled English words: entries of two or three words (the correct spelling, a
// misspelling, an optional second misspelling). The reference copy lives in data/misspellings.json (its
// "entries"); each game that uses the list carries its own copy of it (a cut of the reference copy, sometimes
// with entries of its own, described in data/misspelling-copies.json), built afresh on every call so a game
// may reorder it freely. Both files are written by data/tools/make_misspellings.py.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/value/Array.h"

namespace lark {

class MisspellingList {
public:
    using Entry = std::vector<std::string>;

    // The reference copy, in stored order (loaded once).
    static const std::vector<Entry>& reference();

    // The copy a game carries, in that game's order: games 12, 13, 14, 15, 16, 17, 18, 19, 41 and 58.
    // Throws std::invalid_argument for any other game.
    static const std::vector<Entry>& entriesFor(int game);

    // A new array of arrays of strings holding the game's copy: what a game's set-up builds each time it runs.
    static rt::ArrayPtr copyFor(int game);

    // As copyFor, but a list that cannot be read gives an empty array and a trace line naming the problem: a
    // damaged data file leaves a game without words rather than ending the program.
    static rt::ArrayPtr copyOrEmpty(int game);

    // The parsers behind the calls above, open to tests: each throws std::runtime_error naming its file when
    // the text is not well formed.
    static std::vector<Entry> parseReference(const std::string& text);
    static std::map<int, std::vector<Entry>> parseCopies(const std::string& text, const std::vector<Entry>& reference);
};

}  // namespace lark

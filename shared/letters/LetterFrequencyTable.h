// The letter draws of the tile and letter games: a table of letters with cumulative bounds in percent. A draw
// takes r = 100 × a uniform number in [0, 1) and answers the first letter whose bound is at least r (r equal
// to a bound gives that bound's letter); r above the last bound gives the table's last letter. English draws
// capitals A to Z; Czech draws also the accented capitals and the two-character letter "CH".
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lark {

class LetterFrequencyTable {
public:
    struct Entry {
        std::string letter;
        double bound;  // cumulative, in percent; the last entry's bound is 100
    };
    // A uniform number in [0, 1); empty means the runtime's Math.random.
    using Random = std::function<double()>;

    static const LetterFrequencyTable& english();
    // The English table with E in Q's band (above X's bound, up to Q's): never draws Q (games 9 and 10).
    static const LetterFrequencyTable& englishWithoutQ();
    static const LetterFrequencyTable& czech();
    // The table of a board language ("en", "cz"); null for any other.
    static const LetterFrequencyTable* forLanguage(const std::string& lang);

    // The letter for r in [0, 100].
    std::string letterFor(double r) const;
    std::string draw(const Random& random = {}) const;

    const std::vector<Entry>& entries() const { return entries_; }

private:
    explicit LetterFrequencyTable(std::vector<Entry> entries) : entries_(std::move(entries)) {}
    std::vector<Entry> entries_;
};

}  // namespace lark

/*
 * Builds the letter-draw tables and turns a number from 0 to 100 into a letter. Each table is a
 * list of letters with rising cumulative percent bounds, held in a function-local static that is
 * built on first use. letterFor scans the list from the front. draw scales one uniform number by
 * 100 and passes it to letterFor. forLanguage picks a table by its board language code.
 */
#include "shared/letters/LetterFrequencyTable.h"

#include "runtime/value/Math.h"

namespace lark {

// The last letter of each table stands for everything above the bound before it.
const LetterFrequencyTable& LetterFrequencyTable::english() {
    static const LetterFrequencyTable table({
        {"E", 12.2},  {"T", 21.12}, {"A", 29.24}, {"O", 36.92}, {"I", 44.23}, {"N", 51.18}, {"S", 57.46},
        {"R", 63.48}, {"H", 69.4},  {"D", 73.72}, {"L", 77.7},  {"U", 80.58}, {"C", 83.29}, {"M", 85.9},
        {"F", 88.2},  {"Y", 90.31}, {"W", 92.4},  {"G", 94.43}, {"P", 96.25}, {"B", 97.74}, {"V", 98.85},
        {"K", 99.54}, {"X", 99.71}, {"Q", 99.82}, {"J", 99.92}, {"Z", 100},
    });
    return table;
}

const LetterFrequencyTable& LetterFrequencyTable::englishWithoutQ() {
    static const LetterFrequencyTable table = [] {
        // Calling english() here builds the English static first. The copy keeps every bound and
        // only renames the letter of Q's band, so r = 99.8 (above X's 99.71, at most Q's 99.82)
        // now draws E.
        std::vector<Entry> entries = english().entries();
        for (Entry& e : entries)
            if (e.letter == "Q") e.letter = "E";
        return LetterFrequencyTable(std::move(entries));
    }();
    return table;
}

const LetterFrequencyTable& LetterFrequencyTable::czech() {
    static const LetterFrequencyTable table({
        {"A", 6.93},   {"Á", 9.38},  {"B", 11.17}, {"C", 12.84}, {"Č", 13.79}, {"D", 16.98}, {"Ď", 17},
        {"E", 24.52},  {"É", 25.98}, {"Ě", 27.52}, {"F", 27.79}, {"G", 28.07}, {"H", 29.19}, {"CH", 30.36},
        {"I", 34.64},  {"Í", 38.01}, {"J", 40.13}, {"K", 43.8},  {"L", 47.04}, {"M", 50.71}, {"N", 57.24},
        {"Ň", 57.32},  {"O", 65.96}, {"Ó", 65.99}, {"P", 69.26}, {"Q", 69.27}, {"R", 72.56}, {"Ř", 74.22},
        {"S", 78.82},  {"Š", 79.62}, {"T", 84.9},  {"Ť", 84.95}, {"U", 88.09}, {"Ú", 88.19}, {"Ů", 88.89},
        {"V", 93.05},  {"W", 93.06}, {"X", 93.13}, {"Y", 95.06}, {"Ý", 96.14}, {"Z", 99.01}, {"Ž", 100},
    });
    return table;
}

const LetterFrequencyTable* LetterFrequencyTable::forLanguage(const std::string& lang) {
    if (lang == "en") return &english();
    if (lang == "cz") return &czech();
    return nullptr;
}

// For r = 30, E (12.2), T (21.12) and A (29.24) are all below 30, and O's 36.92 is the first bound
// that is not, so the result is O.
std::string LetterFrequencyTable::letterFor(double r) const {
    // All but the last entry are tested; the last takes whatever is left (also a NaN).
    for (std::size_t i = 0; i + 1 < entries_.size(); ++i)
        if (r <= entries_[i].bound) return entries_[i].letter;
    return entries_.back().letter;
}

std::string LetterFrequencyTable::draw(const Random& random) const {
    // With no Random given, r = 0.5 × 100 = 50 falls in N's English band (44.23 < 50 <= 51.18).
    return letterFor((random ? random() : rt::Math::random()) * 100);
}

}  // namespace lark

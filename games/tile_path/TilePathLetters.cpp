/*
 * Draws letters by cumulative English frequency, scores single letters and checks words against
 * two dictionaries in either case. Every member is static, and each one works on its own.
 */
#include "games/tile_path/TilePathLetters.h"

#include "runtime/value/Strings.h"
#include "shared/dictionary/Dictionary.h"

namespace lark {

const std::vector<std::pair<std::string, double>>& TilePathLetters::frequencyBounds() {
    // The bounds are cumulative and ascending, so the first bound at or above p picks the letter.
    // A draw of 25 passes T at 21.12 and stops at A at 29.24.
    static const std::vector<std::pair<std::string, double>> bounds{
        {"E", 12.2},  {"T", 21.12}, {"A", 29.24}, {"O", 36.92}, {"I", 44.23}, {"N", 51.18}, {"S", 57.46},
        {"R", 63.48}, {"H", 69.4},  {"D", 73.72}, {"L", 77.7},  {"U", 80.58}, {"C", 83.29}, {"M", 85.9},
        {"F", 88.2},  {"Y", 90.31}, {"W", 92.4},  {"G", 94.43}, {"P", 96.25}, {"B", 97.74}, {"V", 98.85},
        {"K", 99.54}, {"X", 99.71}, {"Q", 99.82}, {"J", 99.92}};
    return bounds;
}

std::string TilePathLetters::byFrequency(double p) {
    for (const auto& [letter, bound] : frequencyBounds())
        if (bound >= p) return letter;
    // A draw above J's bound of 99.92 falls through to Z.
    return "Z";
}

double TilePathLetters::points(const std::string& letter) {
    const std::string t = rt::str::toUpperCase(letter);
    // Empty text, or text of more than one character, scores 8, the same as an unlisted character.
    if (t.size() != 1) return 8;
    switch (t[0]) {
    case 'E': return 1;
    case 'T': case 'A': return 2;
    case 'O': return 3;
    case 'I': return 4;
    case 'N': case 'S': return 5;
    case 'R': case 'H': return 6;
    case 'D': case 'L': return 7;
    case 'U': case 'C': case 'M': case 'F': return 8;
    case 'Y': case 'W': case 'G': case 'P': case 'B': case 'V': return 9;
    case 'K': case 'X': case 'Q': case 'J': case 'Z': return 10;
    default: return 8;
    }
}

bool TilePathLetters::isWord(const std::string& word) {
    const int length = rt::str::length(word);
    if (length < 3) return false;
    const std::string lower = rt::str::toLowerCase(word), upper = rt::str::toUpperCase(word);
    if (Dictionary::words1()->contains(lower) || Dictionary::words1()->contains(upper)) return true;
    // A three-letter word can only count through words1.
    if (length < 4) return false;
    return Dictionary::words2()->contains(lower) || Dictionary::words2()->contains(upper);
}

}  // namespace lark

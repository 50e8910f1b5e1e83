// The letters of the word tile games of this family: the English frequency draw, the letter points and the
// word test in both letter cases. The word crush game (1) and the champion grids (70 to 75) take them from
// here, each adding its own rules (game 1's vowel balance, bonus tiles and their points). Kept in one place
// so that both switch together to the shared letter tables once those exist.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lark {

class TilePathLetters {
public:
    // The letter of a frequency draw p in [0, 100): the first letter whose bound is not below p, else Z.
    static std::string byFrequency(double p);
    // The bounds of that draw, E 12.2 up to J 99.92 (Z takes the rest).
    static const std::vector<std::pair<std::string, double>>& frequencyBounds();
    // The points of a letter, compared in capitals: E 1 ... Z 10; any other text 8.
    static double points(const std::string& letter);
    // A word of at least 3 letters in words1 (lower or upper case), or of at least 4 in words2.
    static bool isWord(const std::string& word);
};

}  // namespace lark

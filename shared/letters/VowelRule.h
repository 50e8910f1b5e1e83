// The vowel rule of the letter-tile boards. A board counts its vowel tiles (A, E, I, O, U and Y, compared in
// upper case, in every language: accented vowels are not counted). Building a board counts without a cap;
// a refill tile that draws a vowel adds one, and then, while the count is above 15, the count goes down by
// one and the letter is drawn again; the letters drawn again are neither tested nor counted, so a board may
// still show more vowels than its count.
#pragma once

#include <functional>
#include <string>

namespace lark {

class VowelRule {
public:
    static constexpr double kRefillCap = 15;

    static bool isVowel(const std::string& letter);
    // One refill letter from `draw`, keeping `count` (the board's vowel count) as the rule says.
    static std::string drawRefillLetter(double& count, const std::function<std::string()>& draw);
};

}  // namespace lark

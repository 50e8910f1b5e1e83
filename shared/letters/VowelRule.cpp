/*
 * Tests vowels in upper case and draws refill letters, redrawing while the vowel count is above
 * kRefillCap.
 */
#include "shared/letters/VowelRule.h"

#include "runtime/value/Strings.h"

namespace lark {

bool VowelRule::isVowel(const std::string& letter) {
    const std::string u = rt::str::toUpperCase(letter);
    return u == "A" || u == "E" || u == "I" || u == "O" || u == "U" || u == "Y";
}

std::string VowelRule::drawRefillLetter(double& count, const std::function<std::string()>& draw) {
    std::string letter = draw();
    if (isVowel(letter)) {
        count += 1;
        // Count 15 plus a vowel gives 16, then 15, and one unchecked redraw.
        while (count > kRefillCap) {
            count -= 1;
            letter = draw();
        }
    }
    return letter;
}

}  // namespace lark

/*
 * Thin helpers shared by the letter-building games. Each one that needs the root timeline reaches
 * it through `MainTimeline::of` and does nothing when the clip is off the stage.
 */
#include "games/letter_building/LetterGameClips.h"

#include <cmath>

#include "shared/dictionary/Words2Holder.h"

namespace lark {

void LetterGameClips::showMute(const rt::DisplayObject& from, bool visible) {
    if (auto* root = MainTimeline::of(from))
        if (auto b = root->getChildByName("btnMute")) b->setVisible(visible);
}

const WordList& LetterGameClips::noWords() {
    // Built once on first call and returned by reference, so callers can keep a reference to it
    // for as long as the program runs.
    static const WordList empty{std::string()};
    return empty;
}

const WordList& LetterGameClips::words2(const rt::DisplayObject& from) {
    auto* root = MainTimeline::of(from);
    auto bank = root ? root->child<Words2Holder>("wordbank") : nullptr;
    return bank && bank->words2 ? *bank->words2 : noWords();
}

std::string LetterGameClips::clockText(double t) {
    auto twoDigits = [](double n) {
        std::uint32_t u = rt::toUint32(n);
        return (u <= 9 ? "0" : "") + std::to_string(u);
    };
    // Example: 75 gives h 0, m 1 and s 15, so there is no hour part and the text is "01:15".
    // twoDigits pads 0 to 9 with a leading zero.
    const double s = std::fmod(t, 60), m = std::floor(std::fmod(t, 3600) / 60), h = std::floor(t / 3600);
    return (h == 0 ? std::string() : twoDigits(h) + ":") + twoDigits(m) + ":" + twoDigits(s);
}

bool LetterGameClips::isPlainVowel(const std::string& l) {
    // Exact, case-sensitive match, so a lower-case "a" is not a vowel here.
    return l == "A" || l == "E" || l == "I" || l == "O" || l == "U";
}

}  // namespace lark

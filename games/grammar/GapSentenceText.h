// The sentence panel texts of the gap games. White space is the ECMAScript set (the no-break space U+00A0
// among it): every run of it counts as one blank. Games 87 to 117 mark the gap with a "_" set off by white
// space and show it coloured; the prepositions test turns every separate occurrence of the answer into a gap.
// The html forms escape "&", "<" and ">" of the bank text, so a sentence never reads as markup.
#pragma once

#include <string>
#include <vector>

namespace lark {

class GapSentenceText {
public:
    // The colour of the gap and of the filled-in answer.
    static constexpr const char* kGapColour = "#FFcc66";

    static bool isWhiteSpace(char16_t unit);
    // `text` with each run of white space replaced by `with`.
    static std::string collapseWhiteSpace(const std::string& text, const std::string& with);
    static std::string escapeHtml(const std::string& text);
    // The pieces of `sentence` between its separate occurrences of `word` (white space runs collapsed):
    // n occurrences give n + 1 pieces. Pieces keep "*" where the sentence had white space.
    static std::vector<std::string> piecesAround(const std::string& sentence, const std::string& word);

    // Games 87 to 117: the sentence with its "_" shown as a coloured " __ " (html).
    static std::string gapHtml(const std::string& sentence);
    // The same sentence with `answer` in the gap, coloured (html).
    static std::string solvedHtml(const std::string& sentence, const std::string& answer);
    // Game 49: every separate occurrence of `answer` in `sentence` shown as " __ " (plain text).
    static std::string answerGaps(const std::string& sentence, const std::string& answer);
};

}  // namespace lark

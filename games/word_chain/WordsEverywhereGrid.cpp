/*
 * Fills the grid for WordsEverywhereBoard::placeLetters, which turns the returned rows into the
 * runtime arrays it stores in newwords; attempts counts every try, failed ones included.
 */
#include "games/word_chain/WordsEverywhereGrid.h"

#include <cmath>

#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"

namespace lark {

WordsEverywhereGrid::Result WordsEverywhereGrid::placeLetters(const rt::Value& words, int width, int height,
                                                              const std::function<double()>& random) {
    // Gives an integer in [0, n), so draw(3) - 1 yields a step of -1, 0 or 1.
    auto draw = [&](double n) { return static_cast<int>(std::floor(random() * n)); };
    Result out;
    std::vector<rt::Value> candidates;
    if (auto list = words.asArray()) {
        list->sort([&](const rt::Value&, const rt::Value&) { return random() < 0.5 ? -1.0 : 1.0; });
        for (std::size_t i = 0; i < list->length(); ++i) candidates.push_back(list->at(i));
    }
    // "*" marks a free cell for both the fit test and the final fill.
    out.rows.assign(height, std::vector<std::string>(width, "*"));

    while (!candidates.empty() && out.attempts < kMaxAttempts &&
           static_cast<int>(out.usedWords.size()) < kMaxWords) {
        ++out.attempts;
        const int index = draw(static_cast<double>(candidates.size()));
        const std::string word = rt::str::toUpperCase(candidates[index].toString());
        const int row = draw(height), col = draw(width);
        const int dr = draw(3) - 1, dc = draw(3) - 1;
        // A zero step still uses up one of the 1,500 attempts.
        if (dr == 0 && dc == 0) continue;
        const int n = rt::str::length(word);
        bool fits = true;
        for (int i = 0; i < n && fits; ++i) {
            const int r = row + dr * i, c = col + dc * i;
            // A 4-letter word starting on row 6 and going down in 8 rows needs rows 6 to 9, so it
            // fails at row 8.
            if (r < 0 || r >= height || c < 0 || c >= width) fits = false;
            else if (out.rows[r][c] != "*" && out.rows[r][c] != rt::str::charAt(word, i)) fits = false;
        }
        if (!fits) continue;
        for (int i = 0; i < n; ++i) out.rows[row + dr * i][col + dc * i] = rt::str::charAt(word, i);
        // A placed word leaves the candidates, so no word is hidden twice.
        candidates.erase(candidates.begin() + index);
        out.usedWords.push_back(word);
    }
    for (auto& r : out.rows)
        for (auto& cell : r)
            if (cell == "*") cell = rt::str::fromCharCode(65 + std::floor(random() * 26));
    return out;
}

}  // namespace lark

/*
 * Builds the point maps from rows that pair a score with a blank-separated list of letters, so a
 * multi-character letter such as "CH" is a single key. Each table is a function-local static built
 * on first use. points answers kUnlisted for any text not in the map.
 */
#include "shared/letters/LetterPointsTable.h"

#include <initializer_list>
#include <utility>

namespace lark {

namespace {

// Rows of the table: points and the letters that score them, blank-separated.
std::map<std::string, double> pointRows(std::initializer_list<std::pair<double, const char*>> rows) {
    std::map<std::string, double> out;
    for (const auto& [points, letters] : rows) {
        std::string letter;
        // Bytes are appended until a blank or the terminator, which keeps a multi-byte letter
        // whole. Empty runs from doubled or trailing blanks add nothing. A letter listed twice
        // keeps the later row's points.
        for (const char* c = letters;; ++c) {
            if (*c == ' ' || *c == '\0') {
                if (!letter.empty()) out[letter] = points;
                letter.clear();
                if (*c == '\0') break;
            } else {
                letter += *c;
            }
        }
    }
    return out;
}

}  // namespace

const LetterPointsTable& LetterPointsTable::english() {
    static const LetterPointsTable table(pointRows({
        {1, "E"}, {2, "T A"}, {3, "O"}, {4, "I"}, {5, "N S"}, {6, "R H"}, {7, "D L"}, {8, "U C M F"},
        {9, "Y W G P B V"}, {10, "K X Q J Z"},
    }));
    return table;
}

const LetterPointsTable& LetterPointsTable::czech() {
    static const LetterPointsTable table(pointRows({
        {1, "O E A N T"}, {2, "S I V"}, {3, "K M Í R P L D U"}, {4, "Z Á J"}, {5, "Y B C Ř"}, {6, "Ě É"},
        {7, "CH H Ý"}, {8, "Ž Č Š Ů"}, {9, "F G Ú"}, {10, "Ň X Ť Ó Ď W Q"},
    }));
    return table;
}

const LetterPointsTable* LetterPointsTable::forLanguage(const std::string& lang) {
    if (lang == "en") return &english();
    if (lang == "cz") return &czech();
    return nullptr;
}

double LetterPointsTable::points(const std::string& letter) const {
    auto it = points_.find(letter);
    // Matching is exact, so "q" scores 8 in English, since only "Q" is listed.
    return it == points_.end() ? kUnlisted : it->second;
}

}  // namespace lark

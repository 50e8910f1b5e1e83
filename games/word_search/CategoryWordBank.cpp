/*
 * Reads the themed bank once through the shared bank-file reader and turns it into the game's
 * entry list, cycling the themes so every entry index gets one, with a difficulty that rises by
 * thirds.
 */
#include "games/word_search/CategoryWordBank.h"

#include "games/word_search/WordSearchBankFile.h"
#include "runtime/value/Array.h"

namespace lark {

namespace {

std::string checkTheme(const nlohmann::json& row) {
    // Returns why a row is refused, or an empty string when the two-text check passes.
    return WordSearchBankFile::texts(row, 2) ? "" : "not [words, category]";
}

CategoryWordBank::Theme themeOf(const nlohmann::json& row) {
    return {row[0].get<std::string>(), row[1].get<std::string>()};
}

}  // namespace

std::vector<CategoryWordBank::Theme> CategoryWordBank::parse(const std::string& json, std::string* error) {
    std::vector<Theme> out;
    for (const auto& row : WordSearchBankFile::rows(json, checkTheme, error)) out.push_back(themeOf(row));
    return out;
}

const std::vector<CategoryWordBank::Theme>& CategoryWordBank::themes() {
    static const std::vector<Theme> bank = [] {
        std::vector<Theme> out;
        for (const auto& row : WordSearchBankFile::read("category-bank.json", "theme bank", checkTheme))
            out.push_back(themeOf(row));
        return out;
    }();
    return bank;
}

std::string CategoryWordBank::difficulty(int n) {
    if (n < 1 || n > kEntries) return "";
    // With 40 themes, entry 40 is EASY, 41 MEDIUM and 81 HARD.
    return n <= kThemes ? "EASY" : n <= 2 * kThemes ? "MEDIUM" : "HARD";
}

rt::Value CategoryWordBank::make() {
    auto bank = rt::Array::make();
    const auto& all = themes();
    // An empty theme list returns early, which also keeps the modulo below from dividing by zero.
    if (all.empty()) return rt::Value(bank);
    for (int n = 1; n <= kEntries; ++n) {
        // The modulo wraps short files: with only 3 themes, entry 4 reuses theme 0.
        const Theme& t = all[static_cast<std::size_t>(n - 1) % all.size()];
        bank->push(rt::Value::newArray({rt::Value(t.words), rt::Value(t.category), rt::Value(difficulty(n))}));
    }
    return rt::Value(bank);
}

}  // namespace lark

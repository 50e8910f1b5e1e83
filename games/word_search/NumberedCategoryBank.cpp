/*
 * Turns rows of a JSON bank into entries of number, words and category, either from a given text
 * (parse) or from the bank file read once and cached (entries). make copies the cached entries
 * into a fresh runtime Array. Every path shares one row check, which passes a row only when
 * WordSearchBankFile::texts accepts three texts in it.
 */
#include "games/word_search/NumberedCategoryBank.h"

#include "games/word_search/WordSearchBankFile.h"
#include "runtime/value/Array.h"

namespace lark {

namespace {

std::string checkLevelEntry(const nlohmann::json& row) {
    return WordSearchBankFile::texts(row, 3) ? "" : "not [number, words, category]";
}

// Reads indexes 0 to 2 as strings; it is called only on rows that came through checkLevelEntry.
NumberedCategoryBank::Entry levelEntryOf(const nlohmann::json& row) {
    return {row[0].get<std::string>(), row[1].get<std::string>(), row[2].get<std::string>()};
}

}  // namespace

std::vector<NumberedCategoryBank::Entry> NumberedCategoryBank::parse(const std::string& json, std::string* error) {
    std::vector<Entry> out;
    for (const auto& row : WordSearchBankFile::rows(json, checkLevelEntry, error)) out.push_back(levelEntryOf(row));
    return out;
}

const std::vector<NumberedCategoryBank::Entry>& NumberedCategoryBank::entries() {
    // The lambda runs on the first call only, and every later call returns the same vector.
    static const std::vector<Entry> bank = [] {
        std::vector<Entry> out;
        for (const auto& row : WordSearchBankFile::read("numbered-bank.json", "level bank", checkLevelEntry))
            out.push_back(levelEntryOf(row));
        return out;
    }();
    return bank;
}

rt::Value NumberedCategoryBank::make() {
    auto bank = rt::Array::make();
    for (const Entry& e : entries())
        bank->push(rt::Value::newArray({rt::Value(e.number), rt::Value(e.words), rt::Value(e.category)}));
    return rt::Value(bank);
}

}  // namespace lark

/*
 * Loads and checks the refused-words file once, then answers whether a word is refused. Any parse
 * failure leaves both lists empty, so nothing is refused.
 */
#include "games/letter_building/RefusedWords.h"

#include <algorithm>
#include <iostream>

#include <nlohmann/json.hpp>

#include "shared/dictionary/DataFiles.h"

namespace lark {

RefusedWords RefusedWords::parse(const std::string& json, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return RefusedWords();
    };
    // Parsing without exceptions marks bad JSON as discarded instead of throwing.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    RefusedWords out;
    // Both keys must hold arrays. The first missing or bad one stops the parse, so a half-valid
    // file never yields one list without the other.
    for (auto [key, list] : {std::pair{"fragments", &out.fragments}, std::pair{"words", &out.words}}) {
        if (!j.contains(key) || !j[key].is_array()) return fail(std::string("no list ") + key);
        for (const auto& w : j[key]) {
            // An empty entry would refuse every word.
            if (!w.is_string() || w.get<std::string>().empty()) return fail(std::string("an entry of ") + key + " is not a word");
            list->push_back(w.get<std::string>());
        }
    }
    return out;
}

const RefusedWords& RefusedWords::list() {
    // A function-local static, so the file is read and any problem reported at most once per
    // process, even when `list` is first called from several threads.
    static const RefusedWords refused = [] {
        const char* name = "banks/refused_words.json";
        auto text = DataFiles::read(name);
        // Kept as the reason when the file text is missing; otherwise `parse` overwrites it with
        // its own reason on failure.
        std::string error = "cannot be read";
        RefusedWords out = text ? parse(*text, &error) : RefusedWords();
        // Reported whenever both lists end up empty after reading.
        if (out.fragments.empty() && out.words.empty())
            std::cerr << "larkspoon: the refused words " << DataFiles::path(name) << " " << error << "\n";
        return out;
    }();
    return refused;
}

bool RefusedWords::refuses(const std::string& word) const {
    // Fragments match anywhere as substrings, and both tests are case-sensitive, so callers must
    // pass the word in lower case.
    for (const auto& f : fragments)
        if (word.find(f) != std::string::npos) return true;
    return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace lark

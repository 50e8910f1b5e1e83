/*
 * Turns the anagram JSON into three banks of word groups and caches them for the process. `parse`
 * is all or nothing: a missing list, an empty or non-list group, or an empty or non-text word
 * gives empty banks, with the reason in `error`. `banks` reads the file once, inside a
 * function-local static, and reports when all three banks come out empty.
 */
#include "games/letter_building/AnagramBank.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "shared/dictionary/DataFiles.h"

namespace lark {

AnagramBank::Banks AnagramBank::parse(const std::string& json, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return Banks();
    };
    // Parsing without exceptions: bad JSON yields a discarded value, which the next line rejects.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    Banks out;
    for (auto [key, bank] : {std::pair{"a1", &out.a1}, std::pair{"a2", &out.a2}, std::pair{"a3", &out.a3}}) {
        if (!j.contains(key) || !j[key].is_array()) return fail(std::string("no list ") + key);
        for (const auto& g : j[key]) {
            if (!g.is_array() || g.empty()) return fail(std::string("a group of ") + key + " is not a list of words");
            Group group;
            for (const auto& w : g) {
                if (!w.is_string() || w.get<std::string>().empty())
                    return fail(std::string("a word of ") + key + " is not a text");
                group.push_back(w.get<std::string>());
            }
            bank->push_back(std::move(group));
        }
    }
    return out;
}

const AnagramBank::Banks& AnagramBank::banks() {
    static const Banks banks = [] {
        const char* name = "banks/anagrams.json";
        auto text = DataFiles::read(name);
        // Stays the reason when the file gives no text, since `parse` is never called then.
        std::string error = "cannot be read";
        Banks out = text ? parse(*text, &error) : Banks();
        if (out.a1.empty() && out.a2.empty() && out.a3.empty())
            std::cerr << "larkspoon: the anagram groups " << DataFiles::path(name) << " " << error << "\n";
        return out;
    }();
    return banks;
}

}  // namespace lark

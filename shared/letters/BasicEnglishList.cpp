/*
 * Loads the basic English list once from the data folder; parse checks the JSON array of texts,
 * and words() caches the result.
 */
#include "shared/letters/BasicEnglishList.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "shared/dictionary/DataFiles.h"

namespace lark {

std::vector<std::string> BasicEnglishList::parse(const std::string& json, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::vector<std::string>();
    };
    // Passing false makes bad JSON yield a discarded value instead of throwing.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_array()) return fail("not a JSON array");
    std::vector<std::string> out;
    out.reserve(j.size());
    for (const auto& e : j) {
        // One non-text entry rejects the whole list, not just that entry.
        if (!e.is_string()) return fail("an entry is not a text");
        out.push_back(e.get<std::string>());
    }
    return out;
}

const std::vector<std::string>& BasicEnglishList::words() {
    static const std::vector<std::string> list = [] {
        const char* name = "basic-english.json";
        auto text = DataFiles::read(name);
        // Kept as the message when the file cannot be read, since parse then never runs.
        std::string error = "cannot be read";
        std::vector<std::string> out = text ? parse(*text, &error) : std::vector<std::string>();
        if (out.empty())
            std::cerr << "larkspoon: the basic English list " << DataFiles::path(name) << " " << error
                      << "; no words will be hidden\n";
        return out;
    }();
    return list;
}

}  // namespace lark

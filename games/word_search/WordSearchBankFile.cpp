/*
 * Reads JSON arrays whose rows must each pass a caller's check. `rows` parses the text and stops
 * at the first bad row, `read` loads the file under wordsearch/ through DataFiles and passes it to
 * `rows`, and `texts` is a ready check for a row that is a fixed-length array of strings. Any
 * failure gives an empty result, and `read` prints a line naming the file.
 */
#include "games/word_search/WordSearchBankFile.h"

#include <iostream>

#include "shared/dictionary/DataFiles.h"

namespace lark {

std::vector<nlohmann::json> WordSearchBankFile::rows(const std::string& json,
                                                     const std::function<std::string(const nlohmann::json&)>& row,
                                                     std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::vector<nlohmann::json>();
    };
    // Parsing without exceptions: bad text yields a discarded value, which the next line rejects
    // together with any non-array.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_array()) return fail("is not a JSON array");
    std::vector<nlohmann::json> out;
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string why = row(j[i]);
        if (!why.empty()) return fail("has a bad row " + std::to_string(i) + ": " + why);
        out.push_back(std::move(j[i]));
    }
    return out;
}

std::vector<nlohmann::json> WordSearchBankFile::read(const std::string& file, const std::string& what,
                                                     const std::function<std::string(const nlohmann::json&)>& row) {
    const std::string name = "wordsearch/" + file;
    auto text = DataFiles::read(name);
    std::string error = "cannot be read";
    // The preset message stays when the file is missing, and also when `rows` returns empty
    // without setting an error, as for an empty array.
    auto out = text ? rows(*text, row, &error) : std::vector<nlohmann::json>();
    if (out.empty()) std::cerr << "larkspoon: the " << what << " " << DataFiles::path(name) << " " << error << "\n";
    return out;
}

bool WordSearchBankFile::texts(const nlohmann::json& j, std::size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (const auto& e : j)
        if (!e.is_string()) return false;
    return true;
}

}  // namespace lark

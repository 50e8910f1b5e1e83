// The banks of the themed word searches under data/wordsearch/: each a JSON array of rows read once per
// process. A file that cannot be read, or whose rows break the bank's shape, is reported on standard error
// once and reads as an empty bank (the games then hide no words rather than fail).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lark {

class WordSearchBankFile {
public:
    // The rows of a JSON array text, each checked by `row` (which returns "" for a good row, else why not);
    // empty, with `error` set, when the text is no array or a row fails.
    static std::vector<nlohmann::json> rows(const std::string& json,
                                            const std::function<std::string(const nlohmann::json&)>& row,
                                            std::string* error = nullptr);
    // `rows` of the file data/wordsearch/<file>; a failure is reported once per call on standard error,
    // naming `what`.
    static std::vector<nlohmann::json> read(const std::string& file, const std::string& what,
                                            const std::function<std::string(const nlohmann::json&)>& row);
    // True when `j` is an array of `n` texts.
    static bool texts(const nlohmann::json& j, std::size_t n);
};

}  // namespace lark

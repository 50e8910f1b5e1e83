// One reply of the daily puzzle list service, decoded: the URL-encoded pairs `cant`, `total` and, for each
// record i, `category`i, `datum`i, `mapcode`i and `id`i. Only records that are present and complete count,
// at most `cant` of them; an id must be 1 to 9 decimal digits and is kept without leading zeros, so that the
// store keys formed from it (`c`+id, `level`+id) are always the same plain number. A body that is not
// name-value pairs does not decode at all.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lark {

class DailyPuzzleReply {
public:
    struct Puzzle {
        std::string id;        // plain decimal, no leading zeros
        std::string category;  // cut to 20 characters and ".." when longer
        std::string date;
        std::string mapCode;   // upper case
    };

    std::vector<Puzzle> puzzles;
    bool hasTotal = false;
    double total = 0;

    // Nothing when the body is not URL-encoded name-value pairs (a field without "=").
    static std::optional<DailyPuzzleReply> decode(const std::string& body);
    // The id as a store key part, or nothing for anything but 1 to 9 decimal digits.
    static std::optional<std::string> normaliseId(const std::string& id);
    // A category of more than 20 characters becomes its first 20 followed by "..".
    static std::string shortCategory(const std::string& category);
    // The category with <, > and & written as entities, for a field's HTML text.
    static std::string escapeHtml(const std::string& text);
};

}  // namespace lark

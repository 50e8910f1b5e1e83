/*
 * Decodes a list-service reply into puzzle records. `decode` rejects a body with any field lacking
 * "=", reads `total` and `cant` from the parsed pairs, then walks the record indices. It skips any
 * record with a missing field or with an id that `normaliseId` refuses. Kept records carry the
 * normalised id, the category shortened by `shortCategory`, and the map code in upper case.
 * `escapeHtml` is a separate helper for writing text into HTML fields.
 */
#include "games/word_search/DailyPuzzleReply.h"

#include <cmath>

#include "runtime/net/URLVariables.h"
#include "runtime/value/Strings.h"

namespace lark {

namespace {

constexpr int kCategoryCut = 20;
constexpr std::size_t kMaxIdDigits = 9;

}  // namespace

std::optional<std::string> DailyPuzzleReply::normaliseId(const std::string& id) {
    if (id.empty() || id.size() > kMaxIdDigits) return std::nullopt;
    for (char c : id)
        if (c < '0' || c > '9') return std::nullopt;
    // Example: "0042" gives "42". "000" has no non-zero digit, so `first` is npos and the result
    // is "0".
    const std::size_t first = id.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : id.substr(first);
}

std::string DailyPuzzleReply::shortCategory(const std::string& category) {
    // Example: a 25-character category becomes its first 20 characters plus "..", 22 in all. One
    // of exactly 20 comes back unchanged.
    if (rt::str::length(category) <= kCategoryCut) return category;
    return rt::str::substr(category, 0, kCategoryCut) + "..";
}

// & is escaped along with the brackets, so text already holding an entity is escaped again: "&lt;"
// becomes "&amp;lt;".
std::string DailyPuzzleReply::escapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

std::optional<DailyPuzzleReply> DailyPuzzleReply::decode(const std::string& body) {
    // The pairs' own decoder accepts anything; a body that is not pairs at all is a failed load.
    for (const std::string& field : rt::str::split(body, "&"))
        if (!field.empty() && field.find('=') == std::string::npos) return std::nullopt;
    auto vars = rt::URLVariables::make(body);
    DailyPuzzleReply reply;
    const rt::Value totalValue = vars->get("total");
    // Lets a caller tell a reply without `total` from one whose total reads as a number.
    reply.hasTotal = !totalValue.isUndefined();
    reply.total = totalValue.toNumber();
    const double cant = vars->get("cant").toNumber();
    // Every record takes four pairs: no reply holds more records than that, whatever `cant` says.
    const double present = std::floor(static_cast<double>(vars->dynamicProperties().size()) / 4);
    // Example: `cant` 10 with 26 pairs gives floor(26 / 4) = 6, so indices 0 to 5 are read.
    const double records = std::min(cant, present);
    for (double i = 0; i < records; ++i) {
        const std::string n = rt::numberToString(i);
        const rt::Value category = vars->get("category" + n), date = vars->get("datum" + n),
                        map = vars->get("mapcode" + n), id = vars->get("id" + n);
        if (category.isUndefined() || date.isUndefined() || map.isUndefined() || id.isUndefined()) continue;
        auto key = normaliseId(id.toString());
        // A bad id drops only its own record; later indices are still read.
        if (!key) continue;
        reply.puzzles.push_back(
            {*key, shortCategory(category.toString()), date.toString(), rt::str::toUpperCase(map.toString())});
    }
    return reply;
}

}  // namespace lark

/*
 * Turns reply fields from the services into bounded row counts, checked score and number strings,
 * and game numbers that the shell has a frame for. A missing (nullish) value gives 0, -1 or false
 * instead of reaching a parse.
 */
#include "online/ServiceReply.h"

#include <cmath>

#include "shell/MainTimeline.h"

namespace lark {

int ServiceReply::count(const rt::Value& cant, int cap) {
    if (cant.isNullish()) return 0;
    // Fractions are dropped before the test: "3.7" gives 3. NaN fails !(n > 0), so it gives 0 like
    // any count below 1.
    const double n = std::floor(cant.toNumber());
    if (!(n > 0)) return 0;
    return n < cap ? static_cast<int>(n) : cap;
}

namespace {

// True when `s` from `from` on is 1 to `most` decimal digits and nothing else.
bool replyDigitsOnly(const std::string& s, std::size_t from, std::size_t most) {
    if (s.size() <= from || s.size() - from > most) return false;
    for (std::size_t i = from; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

}  // namespace

int ServiceReply::listCount(const rt::Value& cant, int cap) {
    if (cant.isNullish()) return -1;
    const std::string s = cant.toString();
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return -1;
    const std::size_t first = s.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    // More than 9 significant digits could overflow stoi, so such a count is simply capped.
    // Leading zeros are skipped first, so "007" parses as 7.
    if (s.size() - first > 9) return cap;
    const int n = std::stoi(s.substr(first));
    return n < cap ? n : cap;
}

bool ServiceReply::isWholeScore(const rt::Value& field) {
    if (field.isNullish()) return false;
    const std::string s = field.toString();
    return replyDigitsOnly(s, !s.empty() && s[0] == '-' ? 1 : 0, 15);
}

bool ServiceReply::isNumber(const rt::Value& field) {
    if (field.isNullish()) return false;
    const std::string s = field.toString();
    std::size_t i = s.empty() || s[0] != '-' ? 0 : 1;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            digits = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // The 24-character limit counts the sign and the point too; a lone "-" or "." has no digits
    // and fails.
    return digits && s.size() <= 24;
}

int ServiceReply::gameNumber(const rt::Value& field) {
    if (field.isNullish()) return 0;
    const std::string s = field.toString();
    if (s.empty() || s.size() > 3) return 0;
    for (char c : s)
        if (c < '0' || c > '9') return 0;
    const int n = std::stoi(s);
    return MainTimeline::hasGameFrame(n) ? n : 0;
}

}  // namespace lark

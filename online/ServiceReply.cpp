#include "online/ServiceReply.h"

#include <cmath>

#include "shell/MainTimeline.h"

namespace lark {

int ServiceReply::count(const rt::Value& cant, int cap) {
    if (cant.isNullish()) return 0;
    const double n = std::floor(cant.toNumber());
    if (!(n > 0)) return 0;
    return n < cap ? static_cast<int>(n) : cap;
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

/*
 * Builds the built-in challenge text once and checks any list, piece by piece. Each piece is split
 * at "/" into four trimmed fields, and each field must be a whole number. The panel uses parse
 * both to build rows and to check a row again before it starts a game, and acceptable decides
 * whether a download may replace the stored list.
 */
#include "online/ChallengeRecords.h"

#include "runtime/value/Strings.h"
#include "runtime/value/Value.h"
#include "shell/MainTimeline.h"

namespace lark {

namespace {

// Text made only of blanks, or empty text, gives "".
std::string trimmed(const std::string& s) {
    const char* blanks = " \t\r\n";
    std::size_t a = s.find_first_not_of(blanks);
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(blanks) - a + 1);
}

// Accepts only the digits 0 to 9, at most nine of them, so the value stays below 1e9. Signs,
// points and spaces are refused, and "007" reads as 7.
std::optional<double> wholeNumber(const std::string& s) {
    if (s.empty() || s.size() > 9) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stod(s);
}

}  // namespace

const std::string& ChallengeRecords::builtIn() {
    // The static is built on the first call only, and later calls return the same text.
    static const std::string list = [] {
        const int games[16] = {1, 6, 14, 15, 16, 17, 18, 19, 20, 34, 35, 38, 40, 41, 45, 47};
        const int rewards[6] = {5, 10, 20, 30, 50, 100};
        const int targets[16][6] = {
            {1000, 1750, 3500, 7000, 11000, 15500}, {300, 1000, 2200, 3300, 4100, 4400},
            {350, 850, 1700, 2400, 3000, 3400},     {800, 1600, 2500, 3800, 5000, 5700},
            {200, 400, 650, 950, 1200, 1350},       {250, 400, 550, 750, 1000, 1100},
            {250, 450, 750, 1000, 1400, 1500},      {250, 450, 750, 1000, 1400, 1500},
            {200, 350, 500, 700, 950, 1070},        {650, 2800, 6000, 9000, 12500, 13500},
            {5, 14, 25, 38, 50, 53},                {100, 350, 600, 900, 1300, 1600},
            {2000, 6000, 12000, 17000, 23000, 30000}, {50, 100, 160, 220, 260, 300},
            {180, 300, 450, 575, 600, 615},         {250, 650, 1500, 1750, 1990, 2100},
        };
        std::string s;
        // The records run tier by tier, so the id is 16*tier+pos+1. Tier 1 at position 0 gives
        // "17/1/1750/10".
        for (int tier = 0; tier < 6; ++tier)
            for (int pos = 0; pos < 16; ++pos) {
                // The "***" separator goes only between records, never before the first one.
                if (!s.empty()) s += "***";
                s += std::to_string(16 * tier + pos + 1) + "/" + std::to_string(games[pos]) + "/" +
                     std::to_string(targets[pos][tier]) + "/" + std::to_string(rewards[tier]);
            }
        return s;
    }();
    return list;
}

std::vector<std::string> ChallengeRecords::pieces(const std::string& list) { return rt::str::split(list, "***"); }

std::optional<ChallengeRecords::Record> ChallengeRecords::parse(const std::string& piece) {
    std::vector<std::string> f = rt::str::split(piece, "/");
    // A piece with three or five fields, or any extra "/", is refused.
    if (f.size() != 4) return std::nullopt;
    Record r{trimmed(f[0]), trimmed(f[1]), trimmed(f[2]), trimmed(f[3])};
    auto id = wholeNumber(r.id), game = wholeNumber(r.game), target = wholeNumber(r.target),
         reward = wholeNumber(r.reward);
    // A record is refused when any field is not a plain number or when the shell has no frame for
    // its game.
    if (!id || !game || !target || !reward || !MainTimeline::hasGameFrame(*game)) return std::nullopt;
    r.idNumber = *id;
    r.gameNumber = *game;
    r.targetNumber = *target;
    r.rewardNumber = *reward;
    return r;
}

bool ChallengeRecords::acceptable(const std::string& list) {
    for (const std::string& p : pieces(list))
        if (!parse(p)) return false;
    return true;  // split always gives at least one piece, so one record at least
}

}  // namespace lark

// The challenge list: records "id/game/target/reward" joined by "***". Holds the built-in list and the checks
// that keep a downloaded list from driving the shell unchecked: a record counts only when its four fields
// are plain numbers and its game has a frame.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lark {

class ChallengeRecords {
public:
    struct Record {
        std::string id, game, target, reward;  // the fields as shown (blanks around them dropped)
        double idNumber = 0, gameNumber = 0, targetNumber = 0, rewardNumber = 0;
    };

    // The 96 challenges the panel starts with.
    static const std::string& builtIn();
    // The list's pieces, split at "***" (an empty text is one empty piece).
    static std::vector<std::string> pieces(const std::string& list);
    // A piece as a record, or nothing when it is not one: four fields, each a whole number of at most nine
    // digits, and a game number that has a frame.
    static std::optional<Record> parse(const std::string& piece);
    // A downloaded list may replace the stored one only when every piece is a record (a cut-off or foreign
    // reply is not), and there is at least one.
    static bool acceptable(const std::string& list);
};

}  // namespace lark

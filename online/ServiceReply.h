// Reading the services' replies defensively: a reply decides how many rows are built and which game a
// tap starts, so every count is bounded and every game number must name a game frame.
#pragma once

#include <string>

#include "runtime/value/Value.h"

namespace lark {

class ServiceReply {
public:
    // Most rows a list reply may build, whatever its `cant` says.
    static constexpr int kMaxRows = 100;

    // `cant` as a row count: a missing or non-numeric count gives 0, a larger one `cap`.
    static int count(const rt::Value& cant, int cap = kMaxRows);
    // `cant` of a list reply: the row count (at most `cap`), or -1 when the reply is not a list at all (no
    // count, or a count that is not written as a whole number from 0: "many", "-3", "2.5").
    static int listCount(const rt::Value& cant, int cap = kMaxRows);
    // True for a score a list may show: a whole number written in at most 15 digits, with an optional minus
    // ("1200", "-3"); "NaN", "1e300", "12.5" and blanks are not.
    static bool isWholeScore(const rt::Value& field);
    // True for a field holding a plain decimal number ("500", "-3", "12.5"); blanks and words are not.
    static bool isNumber(const rt::Value& field);
    // The game number of a field written in digits only that has a game frame (1-99, 101-123); else 0.
    static int gameNumber(const rt::Value& field);
};

}  // namespace lark

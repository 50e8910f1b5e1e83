// The one table from game number to title, with the four title sets the panels show: the favourite slots
// (full), the latest-scores rows of the news feed, the category browser, and the challenge rows. Each
// panel's own getName member answers from its set.
#pragma once

#include <string>

#include "runtime/value/Value.h"

namespace lark {

class GameTitles {
public:
    enum class Set { Full, LatestScores, Category, Challenges };

    // The title of `n` in `set`. A number and the decimal text of the same number both match; anything the
    // set does not cover gives the set's fallback ("" for Full and Challenges, "WORD SEARCH" otherwise).
    static std::string getName(const rt::Value& n, Set set = Set::Full);
    // The full title of a game number 1..99 or 101..123; "" for any other number.
    static const std::string& title(int game);
    // Whether `n` is a game number: a whole number 1..99 or 101..123.
    static bool isGame(double n);
};

}  // namespace lark

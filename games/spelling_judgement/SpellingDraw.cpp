/*
 * Random helpers for the spelling games: a coin-toss comparator, an in-place shuffle built on it,
 * and the choice of which form of an entry of two or three spellings is shown.
 */
#include "games/spelling_judgement/SpellingDraw.h"

#include <cmath>

#include "runtime/value/Math.h"

namespace lark {

double SpellingDraw::randomSort(const rt::Value&, const rt::Value&) { return rt::Math::random() < 0.5 ? -1 : 1; }

void SpellingDraw::shuffle(rt::Array& list) {
    list.sort([](const rt::Value& a, const rt::Value& b) { return randomSort(a, b); });
}

// True when the random draw is 0.5 or more.
bool SpellingDraw::coin() { return std::floor(rt::Math::random() * 2) == 1; }

SpellingDraw::Form SpellingDraw::pickForm(const rt::Value& entry) {
    Form f;
    f.correct = coin();
    if (f.correct) f.word = entry[0];
    else if (entry.get("length").toNumber() > 2) f.word = entry[coin() ? 2 : 1];
    else f.word = entry[1];
    return f;
}

}  // namespace lark

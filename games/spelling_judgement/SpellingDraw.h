// How the spelling judgement games draw their words: the list is reordered by a coin-toss comparator before
// every draw (the tolerant array sort keeps it a permutation) and its first entry is taken; a coin then says
// whether the word is shown spelled right or as one of its misspellings.
#pragma once

#include "runtime/value/Array.h"
#include "runtime/value/Value.h"

namespace lark {

class SpellingDraw {
public:
    // The comparator of the games' shuffles: -1 or 1 with even odds, whatever it is given.
    static double randomSort(const rt::Value& a, const rt::Value& b);
    // Reorders `list` in place with randomSort; it keeps the new order for the next draw.
    static void shuffle(rt::Array& list);
    // True with even odds: the word is shown spelled right.
    static bool coin();

    struct Form {
        bool correct = false;  // the right spelling is shown
        rt::Value word;        // the form shown (undefined when the entry has none)
    };
    // The form a word is shown in: its right spelling with even odds, otherwise a misspelling (the second or
    // the third form with even odds when the entry has three).
    static Form pickForm(const rt::Value& entry);
};

}  // namespace lark

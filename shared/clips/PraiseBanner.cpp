// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/PraiseBanner.h"

#include "runtime/value/Array.h"
#include "runtime/value/Math.h"

namespace lark {

// The praise, wrong-swap and level-end runs each jump back to the rest frame and stop there.
PraiseBanner::PraiseBanner() {
    addFrameScript(kRest, [this] { stop(); });
    addFrameScript(kPraise, [this] { showRandomPraise(); });
    addFrameScript(kPraiseEnd, [this] { gotoAndStop(kRest); });
    addFrameScript(kWrongSwapEnd, [this] { gotoAndStop(kRest); });
    addFrameScript(kLevelEnd, [this] { gotoAndStop(kRest); });
    expose("words", words);
}

void PraiseBanner::showRandomPraise() {
    // The list is rebuilt on every praise, so each showing draws from all fourteen words.
    words = rt::Value::newArray({"GREAT", "AWESOME", "PERFECT", "HO HO HO", "VERY GOOD", "GORGEOUS",
                                 "INCREDIBLE", "FANTASTIC", "LEGENDARY", "BRILLIANT", "NICE", "WONDERFUL",
                                 "AMAZING", "EXCELLENT"});
    // The coin-flip comparator scrambles the order, so words[0] is a random praise. For example,
    // "NICE" is shown as "NICE!".
    words.asArray()->sort([](const rt::Value& a, const rt::Value& b) { return randomSort(a, b); });
    // Without a note field the list is still shuffled, but no text changes.
    if (auto note = tf_note()) note->setText(words[0].toString() + "!");
}

// Gives -1 or 1 with equal chance and never 0.
double PraiseBanner::randomSort(const rt::Value&, const rt::Value&) { return rt::Math::random() < 0.5 ? -1 : 1; }

RT_SYMBOL_AS(PraiseBanner, "combomc");

}  // namespace lark

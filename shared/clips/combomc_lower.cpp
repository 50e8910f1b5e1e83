// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/combomc_lower.h"

#include "runtime/value/Array.h"
#include "runtime/value/Math.h"

namespace lark {

// Frames 25, 47 and 84 end the praise, wrong-swap and level parts; each jumps back to the resting
// frame 1.
combomc::combomc() : rt::MovieClip("combomc") {
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(2, [this] { frame2(); });
    addFrameScript(25, [this] { frame25(); });
    addFrameScript(47, [this] { frame47(); });
    addFrameScript(84, [this] { frame84(); });
    // Publishes `words` by name so outside code can read it as a field.
    expose("words", words);
}

void combomc::frame1() { stop(); }

void combomc::frame2() {
    words = rt::Value::newArray({"GREAT", "AWESOME", "PERFECT", "HO HO HO", "VERY GOOD", "GORGEOUS",
                                 "INCREDIBLE", "FANTASTIC", "LEGENDARY", "BRILLIANT", "NICE", "WONDERFUL",
                                 "AMAZING", "EXCELLENT"});
    // The comparator ignores its arguments, so this sort only shuffles the list anew on each pass.
    words.asArray()->sort([](const rt::Value& a, const rt::Value& b) { return randomSort(a, b); });
    // Shows the first shuffled entry with "!" appended, e.g. "NICE!"; if the clip has no `tf_note`
    // field, nothing is set.
    if (auto note = tf_note()) note->setText(words[0].toString() + "!");
}

void combomc::frame25() { gotoAndStop(1); }

void combomc::frame47() { gotoAndStop(1); }

void combomc::frame84() { gotoAndStop(1); }

// A single draw in [0, 1) gives -1 or 1 at even odds.
double combomc::randomSort(const rt::Value&, const rt::Value&) { return rt::Math::random() < 0.5 ? -1 : 1; }

RT_SYMBOL(combomc);

}  // namespace lark

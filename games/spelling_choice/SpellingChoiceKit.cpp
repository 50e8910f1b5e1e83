/*
 * Implements the helpers the spelling choice games share. They order and pick at random through
 * the runtime's Math.random, run a linear width tween on the progress bar, and forward sounds,
 * scores and the relax switch to the root timeline. They also switch the life icons on and off by
 * child name. Each root-dependent helper looks the root up afresh from the display object it is
 * given and skips its work when there is no root.
 */
#include "games/spelling_choice/SpellingChoiceKit.h"

#include <cmath>

#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

// Both values are ignored, so every comparison is a fresh coin toss and sorting with it mixes the
// order; sorting again (shuffle's `times`) mixes it further.
double SpellingChoiceKit::randomSort(const rt::Value&, const rt::Value&) {
    return rt::Math::random() < 0.5 ? -1 : 1;
}

void SpellingChoiceKit::shuffle(rt::Array& list, int times) {
    for (int k = 0; k < times; ++k) list.sort([](const rt::Value& a, const rt::Value& b) { return randomSort(a, b); });
}

// Examples for n = 3: a draw of 0.5 gives ceil(1.5) = 2, and a draw of 0.9 gives ceil(2.7) = 3.
int SpellingChoiceKit::pick(int n) {
    // random() may answer exactly 0, whose ceiling would name no button.
    return std::max(1, static_cast<int>(std::ceil(rt::Math::random() * n)));
}

void SpellingChoiceKit::shortestFirst(rt::Array& words) {
    // A consistent comparator (0 for equal lengths) and the runtime's stable merge sort.
    words.sort([](const rt::Value& a, const rt::Value& b) {
        // Lengths come from the string form of each value, so "CAT" against "HOUSE" compares 3
        // with 5, gives -1, and CAT goes first.
        const int la = rt::str::length(a.toString()), lb = rt::str::length(b.toString());
        return la < lb ? -1.0 : la > lb ? 1.0 : 0.0;
    });
}

std::string SpellingChoiceKit::upper(const rt::Value& v) { return rt::str::toUpperCase(v.toString()); }

// Without a root nothing plays. The final 0 is the loop count passed to playSound.
void SpellingChoiceKit::play(const rt::DisplayObject& from, const std::shared_ptr<rt::Sound>& sound, double volume) {
    if (auto* root = MainTimeline::of(from)) root->playSound(rt::Value(sound), rt::Value(volume), rt::Value(0));
}

void SpellingChoiceKit::fillBar(const rt::DisplayObjectPtr& bar, double seconds, std::function<void()> done) {
    // With no bar there is nothing to wait for, so `done` runs at once and the frame chain still
    // moves on.
    if (!bar) {
        if (done) done();
        return;
    }
    // Clears any tween already on the bar before its width goes back to 0, so the new fill starts
    // clean.
    TweenEngine::removeTweens(rt::Value(bar));
    bar->setWidth(0);
    rt::Value p = rt::Value::newObject();
    p.set("width", kBarWidth);
    p.set("time", seconds);
    p.set("transition", "linear");
    // `done` is moved into the tween's completion callback. The callback returns an empty Value.
    p.set("onComplete", rt::Value::function([done = std::move(done)](const rt::Args&) {
              if (done) done();
              return rt::Value();
          }));
    TweenEngine::addTween(rt::Value(bar), p);
}

void SpellingChoiceKit::showResult(const rt::DisplayObject& from, double score) {
    if (auto* root = MainTimeline::of(from)) {
        // The score is stored before the jump, so it is already on the root when the root reaches
        // "over".
        root->score = score;
        root->gotoAndStop(rt::Value("over"));
    }
}

bool SpellingChoiceKit::relax(const rt::DisplayObject& from) {
    auto* root = MainTimeline::of(from);
    return root && root->getRelax();
}

void SpellingChoiceKit::showLives(const rt::DisplayObjectContainer& holder, double lives) {
    // Example: lives = 3 shows l0, l1 and l2 and hides l3 and l4.
    for (int i = 0; i < kLives; ++i)
        if (auto icon = holder.getChildByName("l" + std::to_string(i))) icon->setVisible(i < lives);
    if (lives == 1)
        if (auto last = holder.child<rt::MovieClip>("l0")) last->gotoAndStop(rt::Value(kLastLife));
}

void SpellingChoiceKit::loseLifeIcon(const rt::DisplayObjectContainer& holder, double lives) {
    // The range check skips counts below 0 or at 5 and above. Example: 3 lives left hides l3, and
    // l0 to l2 stay shown.
    if (lives >= 0 && lives < kLives)
        if (auto icon = holder.getChildByName("l" + rt::numberToString(lives))) icon->setVisible(false);
    if (lives == 1)
        if (auto last = holder.child<rt::MovieClip>("l0")) last->gotoAndStop(rt::Value(kLastLife));
}

}  // namespace lark

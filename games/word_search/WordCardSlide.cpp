/*
 * Moves a word card with linear tweens of its x that last kTime. `out` slides it to kOut and runs
 * `done` when the tween completes. `in` jumps it to kIn and slides it to kHome. A null card starts
 * no tween, and `out` then never calls `done`.
 */
#include "games/word_search/WordCardSlide.h"

#include "shared/tween/TweenEngine.h"

namespace lark {

namespace {

rt::Value slideTo(double x) {
    rt::Value p = rt::Value::newObject();
    p.set("x", x);
    p.set("time", WordCardSlide::kTime);
    p.set("transition", "linear");
    return p;
}

}  // namespace

void WordCardSlide::out(const rt::DisplayObjectPtr& card, std::function<void()> done) {
    if (!card) return;
    rt::Value p = slideTo(kOut);
    p.set("onComplete", rt::Value::function([done = std::move(done)](const rt::Args&) {
              if (done) done();
              return rt::Value();
          }));
    TweenEngine::addTween(rt::Value(card), p);
}

void WordCardSlide::in(const rt::DisplayObjectPtr& card) {
    if (!card) return;
    card->setX(kIn);
    TweenEngine::addTween(rt::Value(card), slideTo(kHome));
}

}  // namespace lark

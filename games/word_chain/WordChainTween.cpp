/*
 * Turns property names and end values into a linear tween description for the shared tween engine,
 * adding time, optional whole-pixel rounding and an end call.
 */
#include "games/word_chain/WordChainTween.h"

#include "shared/tween/TweenEngine.h"

namespace lark {

void WordChainTween::to(const rt::Value& target, Props props, double seconds, std::weak_ptr<void> alive,
                        std::function<void()> done, bool rounded) {
    rt::Value p = rt::Value::newObject();
    for (const auto& [name, value] : props) p.set(name, rt::Value(value));
    p.set("time", rt::Value(seconds));
    p.set("transition", rt::Value("linear"));
    if (rounded) p.set("rounded", rt::Value(true));
    if (done) {
        // The end call holds only the weak guard, so `done` runs only while the guarded object
        // lives; an empty default guard counts as expired, so `done` never runs without one.
        p.set("onComplete", rt::Value::function([alive, done](const rt::Args&) {
                  if (!alive.expired()) done();
                  return rt::Value();
              }));
    }
    TweenEngine::addTween(target, p);
}

}  // namespace lark

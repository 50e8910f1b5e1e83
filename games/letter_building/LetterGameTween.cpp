#include "games/letter_building/LetterGameTween.h"

#include "shared/tween/TweenEngine.h"

namespace lark {

// Builds the engine's property object from the pairs, plus `time` and, unless null, `transition`,
// then hands it to `TweenEngine::addTween`.
void LetterGameTween::to(const rt::Value& target, Props props, double seconds, std::weak_ptr<void> alive,
                         std::function<void()> done, const char* transition) {
    rt::Value p = rt::Value::newObject();
    for (const auto& [name, value] : props) p.set(name, rt::Value(value));
    p.set("time", rt::Value(seconds));
    if (transition) p.set("transition", rt::Value(transition));
    if (done) {
        p.set("onComplete", rt::Value::function([alive, done](const rt::Args&) {
                  // A default-constructed weak_ptr counts as expired, so an end call passed
                  // without a guard never runs.
                  if (!alive.expired()) done();
                  return rt::Value();
              }));
    }
    TweenEngine::addTween(target, p);
}

}  // namespace lark

/*
 * Builds the parameter objects that `TweenEngine` tweens take and starts the intro-bar tween. Its
 * completion reaches the owner through a weak pointer, so `done` never runs once the owner is
 * gone.
 */
#include "games/grammar/GrammarTween.h"

#include <memory>

#include "shared/tween/TweenEngine.h"

namespace lark {

rt::Value GrammarTween::linear(const char* property, double value, double seconds) {
    rt::Value p = rt::Value::newObject();
    p.set(property, rt::Value(value));
    p.set("time", rt::Value(seconds));
    p.set("transition", rt::Value("linear"));
    return p;
}

void GrammarTween::growIntroBar(const rt::MovieClip& owner, const rt::MovieClipPtr& bar, double width,
                                std::function<void(rt::MovieClip&)> done) {
    if (!bar) return;
    // The bar is set to width 0 first so it visibly grows from nothing.
    bar->setWidth(0);
    rt::Value p = linear("width", width, kIntroSeconds);
    std::weak_ptr<const rt::Object> self = owner.weak_from_this();
    p.set("onComplete", rt::Value::function([self, done](const rt::Args&) {
              // `lock` gives null once the owner is destroyed. The const owner is cast back to a
              // mutable clip so that `done` can drive it.
              auto clip = std::const_pointer_cast<rt::MovieClip>(std::dynamic_pointer_cast<const rt::MovieClip>(self.lock()));
              if (clip && done) done(*clip);
              return rt::Value();
          }));
    TweenEngine::addTween(rt::Value(bar), p);
}

}  // namespace lark

/*
 * Drives game 13's level panel. Frame 2 wires `btnNext`, hides the complete view's controls and
 * hands `btnMore` to the root's `initMore`. Frame 3 grows the bar and then asks the parent game to
 * start the level. `initGame` is also registered by name, so script-style callers can reach it.
 */
#include "games/spelling_judgement/Symbol4copy3_580.h"

#include <memory>

#include "runtime/display/Sprite.h"
#include "shared/tween/TweenEngine.h"

namespace lark {

RT_SYMBOL(Symbol4copy3_580);

Symbol4copy3_580::Symbol4copy3_580() {
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(2, [this] { frame2(); });
    addFrameScript(3, [this] { frame3(); });
    // Exposes `initGame` through the clip's named-method table, for callers that hold the panel
    // only as a value.
    method("initGame", [this](const rt::Args&) {
        initGame();
        return rt::Value();
    });
}

void Symbol4copy3_580::frame1() { stop(); }

void Symbol4copy3_580::frame2() {
    if (auto next = child<rt::Sprite>("btnNext")) {
        next->addEventListener(rt::MouseEvent::MOUSE_UP, this, &Symbol4copy3_580::nextLevel);
        next->buttonMode = true;
    }
    // These stay hidden until the game has paid the level's bonus and shows them again.
    for (const char* name : {"btnNext", "btnMore", "scaler"})
        if (auto c = getChildByName(name)) c->setVisible(false);
    if (auto r = root()) r->call("initMore", {rt::Value(getChildByName("btnMore"))});
}

void Symbol4copy3_580::frame3() {
    auto bar = getChildByName("scaler");
    if (!bar) return;
    // The bar starts at scale 0 and grows linearly to full width over 1.3 s.
    bar->setScaleX(0);
    rt::Value p = rt::Value::newObject();
    p.set("scaleX", 1);
    p.set("time", 1.3);
    p.set("transition", "linear");
    // The completion closure holds a shared pointer, so the panel stays alive until the tween
    // ends, even if it is removed first.
    auto me = std::static_pointer_cast<Symbol4copy3_580>(shared());
    p.set("onComplete", rt::Value::function([me](const rt::Args&) {
        me->initGame();
        return rt::Value();
    }));
    TweenEngine::addTween(rt::Value(bar), p);
}

void Symbol4copy3_580::initGame() {
    // This forwards to the parent game's `initGame`; without a parent, nothing happens.
    if (auto host = parent()) host->call("initGame", {});
}

void Symbol4copy3_580::nextLevel(rt::Event*) {
    if (auto host = parent()) host->call("nextLevel", {});
}

}  // namespace lark

/*
 * Level panel whose timeline drives a level of the game that hosts it: frame 1 halts, frame 2
 * shows the level-complete view and frame 3 runs a loading bar. The bar's end and a release of
 * `btnNext` both go to the host `SpellingChallengeGame`, through initGame and nextLevel, and do
 * nothing when the panel has no such host.
 */
#include "games/spelling_judgement/SpellingChallengeLevelPanel.h"

#include <memory>

#include "games/spelling_judgement/SpellingChallengeGame.h"
#include "runtime/display/Sprite.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(SpellingChallengeLevelPanel, "Symbol4copy3_580");

SpellingChallengeLevelPanel::SpellingChallengeLevelPanel() {
    addFrameScript(1, [this] { rest(); });
    addFrameScript(2, [this] { showComplete(); });
    addFrameScript(3, [this] { fillBar(); });
}

void SpellingChallengeLevelPanel::rest() { stop(); }

void SpellingChallengeLevelPanel::showComplete() {
    if (auto next = child<rt::Sprite>("btnNext")) {
        next->addEventListener(rt::MouseEvent::MOUSE_UP, this, &SpellingChallengeLevelPanel::nextLevel);
        next->buttonMode = true;
    }
    // All three start hidden, `btnNext` included after it has been wired; the root's initMore then
    // receives the `btnMore` child itself.
    for (const char* name : {"btnNext", "btnMore", "scaler"})
        if (auto c = getChildByName(name)) c->setVisible(false);
    if (auto* r = MainTimeline::of(*this)) r->initMore(rt::Value(getChildByName("btnMore")));
}

void SpellingChallengeLevelPanel::fillBar() {
    auto bar = getChildByName("scaler");
    if (!bar) return;
    bar->setScaleX(0);
    rt::Value p = rt::Value::newObject();
    p.set("scaleX", 1);
    p.set("time", 1.3);
    p.set("transition", "linear");
    // The callback holds a strong reference, so the panel stays alive until the 1.3 s tween ends
    // and calls initGame.
    auto me = std::static_pointer_cast<SpellingChallengeLevelPanel>(shared());
    p.set("onComplete", rt::Value::function([me](const rt::Args&) {
        me->initGame();
        return rt::Value();
    }));
    TweenEngine::addTween(rt::Value(bar), p);
}

void SpellingChallengeLevelPanel::initGame() {
    if (auto game = host<SpellingChallengeGame>()) game->initGame();
}

void SpellingChallengeLevelPanel::nextLevel(rt::Event*) {
    if (auto game = host<SpellingChallengeGame>()) game->nextLevel();
}

}  // namespace lark

/*
 * Runs a timed right-or-wrong spelling level whose score, level and target live on the root
 * MainTimeline. frame1 loads the word list, sets the target to level + 2 right answers and gives 5
 * lives; the panel then calls `initGame`, which shows the buttons, draws a word and starts the
 * time bar, whose end calls endGame. Each answer draws the next word, then addScore pays +50 or
 * takes 15 points and a heart. Reaching the target runs levelComplete: the bar drains into points,
 * and heartsEffect with hideH then turns each life left into 100 points, one heart at a time,
 * before the next-level buttons appear. Tween callbacks hold the game through `me()`.
 */
#include "games/spelling_judgement/game13_572.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "games/spelling_judgement/MisspellingList.h"
#include "runtime/display/TextField.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/Ding.h"
#include "shared/sounds/Found.h"
#include "shared/sounds/clickSound.h"
#include "shared/sounds/wrong.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL(game13_572);

namespace {

// A missing argument reads as an empty Value.
rt::Value arg(const rt::Args& a, std::size_t i) { return i < a.size() ? a[i] : rt::Value(); }

// A tween callback that ignores what the engine hands it.
rt::Value callback(std::function<void()> fn) {
    return rt::Value::function([fn = std::move(fn)](const rt::Args&) {
        fn();
        return rt::Value();
    });
}

}  // namespace

game13_572::game13_572() {
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(2, [this] { frame2(); });

    expose("a", a);
    expose("correct", correct);
    expose("speed", speed);
    expose("lives", lives);
    expose("pIncrease", pIncrease);
    // Members called by name: the level panel calls `initGame` and `nextLevel` on its parent.
    method("setWord", [this](const rt::Args&) { setWord(); return rt::Value(); });
    // Random ordering is also exposed by name; it takes the first two arguments and ignores them.
    method("randomSort", [this](const rt::Args& p) { return rt::Value(randomSort(arg(p, 0), arg(p, 1))); });
    method("resetScaler", [this](const rt::Args&) { resetScaler(); return rt::Value(); });
    method("dowrong", [this](const rt::Args&) { dowrong(); return rt::Value(); });
    method("checkCorrect", [this](const rt::Args&) { checkCorrect(); return rt::Value(); });
    method("checkWrong", [this](const rt::Args&) { checkWrong(); return rt::Value(); });
    method("addScore", [this](const rt::Args& p) { addScore(arg(p, 0).toNumber()); return rt::Value(); });
    method("endGame", [this](const rt::Args&) { endGame(); return rt::Value(); });
    method("levelComplete", [this](const rt::Args&) { levelComplete(); return rt::Value(); });
    method("nextLevel", [this](const rt::Args&) { nextLevel(); return rt::Value(); });
    method("initGame", [this](const rt::Args&) { initGame(); return rt::Value(); });
}

std::shared_ptr<MainTimeline> game13_572::mainRoot() const {
    return std::dynamic_pointer_cast<MainTimeline>(root());
}

// Tween callbacks hold the game, as a reference would in a collected runtime: a game already left may still
// be called, and must stay valid for it.
std::shared_ptr<game13_572> game13_572::me() { return std::static_pointer_cast<game13_572>(shared()); }

// A missing field is ignored.
void game13_572::setField(const std::string& name, const std::string& text) {
    if (auto tf = child<rt::TextField>(name)) tf->setText(text);
}

void game13_572::showChild(const std::string& name, bool shown) {
    if (auto c = getChildByName(name)) c->setVisible(shown);
}

void game13_572::showScore() {
    if (auto r = mainRoot()) setField("tf_score", rt::numberToString(r->score));
}

void game13_572::playSound(const rt::Value& sound) {
    if (auto r = mainRoot()) r->playSound(sound, rt::Value(1), rt::Value(0));
}

// ---- set-up ----

void game13_572::frame1() {
    // Each level starts from a fresh copy of game 13's word list.
    a = rt::Value(MisspellingList::copyOrEmpty(13));
    correct = 0;
    // Seconds for the time bar to empty, passed to its tween as `time`.
    speed = 20;
    lives = 5;
    auto r = mainRoot();
    if (r) {
        // A level needs level + 2 right answers: level 3 needs 5.
        r->limit = r->level + 2;
        setField("tf_limit", rt::numberToString(r->limit));
        setField("tf_level", rt::numberToString(r->level));
        setField("tf_score", rt::numberToString(r->score));
    }
    // The answer buttons are wired now but stay hidden until initGame.
    if (auto btn = child<rt::Sprite>("btnCorrect")) {
        btn->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &game13_572::checkCorrect);
        btn->buttonMode = true;
    }
    if (auto btn = child<rt::Sprite>("btnWrong")) {
        btn->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &game13_572::checkWrong);
        btn->buttonMode = true;
    }
    pIncrease = 0;
    showChild("scaler", false);
    showChild("btnCorrect", false);
    showChild("btnWrong", false);
    // The info clip waits on "preload" while the buttons and the bar are hidden.
    if (auto info = child<rt::MovieClip>("mcInfo")) info->gotoAndStop(rt::Value("preload"));
    stop();
    // Exit ends the game at once through endGame.
    if (auto exitBtn = child<rt::Sprite>("btnExit")) {
        exitBtn->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &game13_572::endGame);
        exitBtn->buttonMode = true;
    }
}

// Bounces straight back to the "game" label.
void game13_572::frame2() { gotoAndStop(rt::Value("game")); }

// Called by name from the level panel: it shows the bar and buttons, draws the first word and
// starts the bar.
void game13_572::initGame() {
    if (auto info = child<rt::MovieClip>("mcInfo")) info->gotoAndStop(rt::Value(1));
    showChild("scaler", true);
    showChild("btnCorrect", true);
    showChild("btnWrong", true);
    setWord();
    resetScaler();
}

// ---- play ----

void game13_572::setWord(rt::Event*) {
    // A missing list gives an empty entry and so an empty word.
    auto list = a.asArray();
    if (list) list->sort([this](const rt::Value& x, const rt::Value& y) { return randomSort(x, y); });
    rt::Value entry = list ? list->at(0) : rt::Value();
    // 0 or 1 with even odds; 1 shows entry 0, the right spelling.
    correct = std::floor(rt::Math::random() * 2);
    // `answer` holds the judgement for the code; the document keeps it out of sight.
    setField("answer", rt::numberToString(correct));
    rt::Value word;
    if (correct == 1) {
        word = entry[0];
    } else if (entry.get("length").toNumber() > 2) {
        double pick = std::floor(rt::Math::random() * 2);
        word = entry[pick == 0 ? 1 : 2];
    } else {
        word = entry[1];
    }
    // A nullish word shows as empty text.
    std::string text = word.isNullish() ? std::string() : rt::str::toUpperCase(word.toString());
    if (auto holder = child<rt::MovieClip>("mcWord"))
        if (auto tf = holder->child<rt::TextField>("tf_word")) tf->setText(text);
}

// Gives -1 or 1 with even odds and never 0.
double game13_572::randomSort(const rt::Value&, const rt::Value&) { return rt::Math::random() < 0.5 ? -1 : 1; }

// Earlier tweens on the bar are removed first, so only one drain runs. The bar goes from scaleX 1
// to 0 in a straight line over `speed` seconds, and reaching 0 calls endGame.
void game13_572::resetScaler() {
    auto bar = getChildByName("scaler");
    if (!bar) return;
    TweenEngine::removeTweens(rt::Value(bar));
    bar->setScaleX(1);
    rt::Value p = rt::Value::newObject();
    p.set("scaleX", 0);
    p.set("time", speed);
    p.set("transition", "linear");
    p.set("onComplete", callback([g = me()] { g->endGame(); }));
    TweenEngine::addTween(rt::Value(bar), p);
}

// Draws a new word and restarts the bar.
void game13_572::dowrong() {
    setWord();
    resetScaler();
}

// `correct` is read before setWord redraws it, so the answer is judged against the word that was
// on show. The bar is not restarted here.
void game13_572::checkCorrect(rt::Event*) {
    double shown = correct;
    setWord();
    addScore(shown == 1 ? 1 : 0);
}

// Same as checkCorrect, with the judgement reversed: a shown misspelling (0) scores.
void game13_572::checkWrong(rt::Event*) {
    double shown = correct;
    setWord();
    addScore(shown == 0 ? 1 : 0);
}

// Hides a heart without paying points, unlike hideH.
void game13_572::hideH2(const rt::Value& heart) {
    if (auto h = heart.as<rt::DisplayObject>()) h->setVisible(false);
}

// A nonzero x pays 50. Zero costs 15 points and a life, and the heart for the new count slides to
// x 450 and then hides: with 5 lives, l4 slides.
void game13_572::addScore(double x) {
    auto r = mainRoot();
    if (!r) return;
    auto tick = child<rt::MovieClip>("mcTick");
    if (x != 0) {
        r->score += 50;
    } else {
        playSound(rt::Value(std::make_shared<wrong>()));
        r->score -= 15;
        lives -= 1;
        if (tick) tick->gotoAndPlay(rt::Value("wrong"));
        if (auto heart = getChildByName("l" + rt::numberToString(lives))) {
            rt::Value p = rt::Value::newObject();
            p.set("x", 450);
            p.set("time", 0.2);
            p.set("transition", "linear");
            p.set("onComplete", rt::Value::function([g = me()](const rt::Args& args) {
                g->hideH2(arg(args, 0));
                return rt::Value();
            }));
            p.set("onCompleteParams", rt::Value::newArray({rt::Value(heart)}));
            TweenEngine::addTween(rt::Value(heart), p);
        }
    }
    // The score never drops below 0: 10 minus 15 gives 0.
    if (r->score < 0) r->score = 0;
    setField("tf_score", rt::numberToString(r->score));
    // Only x == 1 moves the target: a right answer with limit 1 brings it to 0.
    if (x == 1) {
        if (tick) tick->gotoAndPlay(rt::Value("right"));
        playSound(rt::Value(std::make_shared<Ding>()));
        r->limit -= 1;
    }
    setField("tf_limit", rt::numberToString(r->limit));
    // A target of 0 completes the level; losing the last life ends the game.
    if (r->limit == 0) levelComplete();
    if (lives == 0) endGame();
}

// Removes every tween the engine holds, not only this game's, before leaving for the root's "over"
// frame.
void game13_572::endGame(rt::Event*) {
    TweenEngine::removeAllTweens();
    if (auto holder = child<rt::MovieClip>("mcWord"))
        if (auto tf = holder->child<rt::TextField>("tf_word")) tf->setText("");
    if (auto r = mainRoot()) r->gotoAndStop(rt::Value("over"));
}

// ---- end of a level ----

void game13_572::levelComplete() {
    // The answer marker is reset to its resting frame 1.
    if (auto tick = child<rt::MovieClip>("mcTick")) tick->gotoAndStop(rt::Value(1));
    // The level bar stops where it is, so its end never follows a finished level.
    TweenEngine::removeAllTweens();
    // A heart lost just before was cut short in its slide: it is gone all the same, so it must not stay in
    // view looking like a life.
    for (double k = std::max(lives, 0.0); k < 5; ++k)
        hideH2(rt::Value(getChildByName("l" + rt::numberToString(k))));
    // Clears the word and hides the answer buttons, so no answer can come in after the level ends.
    if (auto holder = child<rt::MovieClip>("mcWord"))
        if (auto tf = holder->child<rt::TextField>("tf_word")) tf->setText("");
    showChild("btnCorrect", false);
    showChild("btnWrong", false);
    playSound(rt::Value(std::make_shared<ComboSound>()));
    if (auto info = child<rt::MovieClip>("mcInfo")) info->gotoAndStop(rt::Value("complete"));
    auto r = mainRoot();
    if (r)
        if (auto bc = r->clip("bc")) bc->gotoAndStop(rt::Value(1));
    auto bar = child<rt::MovieClip>("scaler");
    if (!bar) return;
    // pIncrease is the bar's remaining share in tenths, rounded up: scaleX 0.43 gives 5.
    bar->gotoAndStop(rt::Value(2));
    pIncrease = std::ceil(bar->scaleX() * 10);
    rt::trace(pIncrease);
    // The bar drains over 1 second; each tween update pays pIncrease through addPoints, and the
    // end starts the hearts bonus.
    rt::Value p = rt::Value::newObject();
    p.set("scaleX", 0);
    p.set("time", 1);
    p.set("transition", "linear");
    p.set("onUpdate", callback([g = me()] { g->addPoints(); }));
    p.set("onComplete", callback([g = me()] { g->showNext(); }));
    TweenEngine::addTween(rt::Value(bar), p);
}

void game13_572::addPoints() {
    if (auto r = mainRoot()) r->score += pIncrease;
    showScore();
}

void game13_572::showNext() { heartsEffect(); }

// Works through the hearts from the top: each life left slides heart l(lives) to (196, 113) and
// then calls hideH, which pays 100 and calls back here. With 3 lives, l2, l1 and l0 pay +300, then
// lives reaches -1.
void game13_572::heartsEffect() {
    lives -= 1;
    if (lives >= 0) {
        playSound(rt::Value(std::make_shared<Found>()));
        auto heart = getChildByName("l" + rt::numberToString(lives));
        if (!heart) {
            // A missing heart is paid at once, without the slide.
            hideH(rt::Value());  // the points of a heart do not depend on its art
            return;
        }
        rt::Value p = rt::Value::newObject();
        p.set("x", 196);
        p.set("y", 113);
        p.set("time", 0.2);
        p.set("transition", "linear");
        p.set("onComplete", rt::Value::function([g = me()](const rt::Args& args) {
            g->hideH(arg(args, 0));
            return rt::Value();
        }));
        p.set("onCompleteParams", rt::Value::newArray({rt::Value(heart)}));
        TweenEngine::addTween(rt::Value(heart), p);
        return;
    }
    // The bonus is paid: the player may go on.
    if (auto info = child<rt::MovieClip>("mcInfo")) {
        // Once every life is paid, the info clip's next, more and scaler children appear.
        for (const char* name : {"btnNext", "btnMore", "scaler"})
            if (auto c = info->getChildByName(name)) c->setVisible(true);
    }
}

// Pays 100 for the heart and continues the chain through heartsEffect.
void game13_572::hideH(const rt::Value& heart) {
    if (auto h = heart.as<rt::DisplayObject>()) h->setVisible(false);
    if (auto r = mainRoot()) r->score += 100;
    showScore();
    heartsEffect();
}

// Raises the root's level before leaving for the "nextLevel" label.
void game13_572::nextLevel(rt::Event*) {
    playSound(rt::Value(std::make_shared<clickSound>()));
    if (auto r = mainRoot()) r->level += 1;
    gotoAndStop(rt::Value("nextLevel"));
}

}  // namespace lark

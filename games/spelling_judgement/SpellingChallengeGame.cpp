/*
 * Game 13's play loop, driven by buttons and tween callbacks. setUpLevel wires the buttons and
 * hides the play controls until initGame shows them, draws a word and starts the bar. Each
 * judgement goes from checkCorrect or checkWrong to addScore, which books points, hearts and the
 * target. Reaching the target runs levelComplete, whose bar tween pays pIncrease on each update
 * and then passes to heartsEffect, which with hideH pays the hearts left one by one. Every
 * callback holds the game through me(), and each access to the root is skipped when there is no
 * root.
 */
#include "games/spelling_judgement/SpellingChallengeGame.h"

#include <algorithm>
#include <cmath>

#include "games/spelling_judgement/MisspellingList.h"
#include "games/spelling_judgement/SpellingDraw.h"
#include "runtime/display/TextField.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/Ding.h"
#include "shared/sounds/Found.h"
#include "shared/sounds/clickSound.h"
#include "shared/sounds/wrong.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(SpellingChallengeGame, "game13_572");

// A tween callback that ignores what the engine hands it.
rt::Value SpellingChallengeGame::tweenCallback(std::function<void()> fn) {
    // The engine's arguments are ignored, and the callback returns an undefined value.
    return rt::Value::function([fn = std::move(fn)](const rt::Args&) {
        fn();
        return rt::Value();
    });
}

// A tween callback that hands the engine's first parameter (the heart) to `fn`.
rt::Value SpellingChallengeGame::heartCallback(std::function<void(const rt::Value&)> fn) {
    return rt::Value::function([fn = std::move(fn)](const rt::Args& args) {
        // When the engine passes no arguments, `fn` gets an empty value.
        fn(args.empty() ? rt::Value() : args[0]);
        return rt::Value();
    });
}

SpellingChallengeGame::SpellingChallengeGame() {
    // Frame 1's script runs each time the timeline enters it, so every level reruns the set-up.
    addFrameScript(1, [this] { setUpLevel(); });
    addFrameScript(2, [this] { restartLevel(); });
}

// Tween callbacks hold the game, as a reference would in a collected runtime: a game already left may still
// be called, and must stay valid for it.
std::shared_ptr<SpellingChallengeGame> SpellingChallengeGame::me() {
    return std::static_pointer_cast<SpellingChallengeGame>(shared());
}

// The name is built from the number, so heart(4) looks up "l4".
rt::DisplayObjectPtr SpellingChallengeGame::heart(double n) const {
    return getChildByName("l" + rt::numberToString(n));
}

void SpellingChallengeGame::showWord(const std::string& text) {
    if (auto card = mcWord()) setTextIf(card->child<rt::TextField>("tf_word"), text);
}

void SpellingChallengeGame::showScore() {
    if (auto* r = MainTimeline::of(*this)) setTextIf(tf_score(), rt::numberToString(r->score));
}

void SpellingChallengeGame::playSound(const rt::Value& sound) {
    if (auto* r = MainTimeline::of(*this)) r->playSound(sound, rt::Value(1), rt::Value(0));
}

// ---- set-up ----

void SpellingChallengeGame::setUpLevel() {
    // A fresh copy is taken each level, so shuffling never touches the shared list; an unreadable
    // list gives an empty array.
    a = rt::Value(MisspellingList::copyOrEmpty(13));
    correct = 0;
    speed = 20;
    lives = 5;
    auto* r = MainTimeline::of(*this);
    if (r) {
        // The target is level + 2, so level 3 needs 5 right answers; limit counts down toward 0.
        r->limit = r->level + 2;
        setTextIf(tf_limit(), rt::numberToString(r->limit));
        setTextIf(tf_level(), rt::numberToString(r->level));
        setTextIf(tf_score(), rt::numberToString(r->score));
    }
    if (auto btn = btnCorrect()) {
        btn->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingChallengeGame::checkCorrect);
        btn->buttonMode = true;
    }
    if (auto btn = btnWrong()) {
        btn->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingChallengeGame::checkWrong);
        btn->buttonMode = true;
    }
    pIncrease = 0;
    showIf(scaler(), false);
    showIf(btnCorrect(), false);
    showIf(btnWrong(), false);
    if (auto info = mcInfo()) info->gotoAndStop(rt::Value("preload"));
    stop();
    if (auto exitBtn = btnExit()) {
        exitBtn->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingChallengeGame::endGame);
        exitBtn->buttonMode = true;
    }
}

void SpellingChallengeGame::restartLevel() { gotoAndStop(rt::Value("game")); }

void SpellingChallengeGame::initGame() {
    if (auto info = mcInfo()) info->gotoAndStop(rt::Value(kRestFrame));
    showIf(scaler(), true);
    showIf(btnCorrect(), true);
    showIf(btnWrong(), true);
    setWord();
    resetScaler();
}

// ---- play ----

void SpellingChallengeGame::setWord(rt::Event*) {
    // The whole list is shuffled and its first entry taken, so any entry, including the last word,
    // may come next. An empty list hands pickForm an undefined entry.
    auto list = a.asArray();
    if (list) SpellingDraw::shuffle(*list);
    rt::Value entry = list ? list->at(0) : rt::Value();
    const SpellingDraw::Form form = SpellingDraw::pickForm(entry);
    // This overwrites the judgement of the previous word, so checkCorrect and checkWrong read it
    // before calling setWord.
    correct = form.correct ? 1 : 0;
    // `answer` holds the judgement for the code; the document keeps it out of sight.
    setTextIf(answer(), rt::numberToString(correct));
    std::string text = form.word.isNullish() ? std::string() : rt::str::toUpperCase(form.word.toString());
    showWord(text);
}

void SpellingChallengeGame::resetScaler() {
    auto bar = scaler();
    if (!bar) return;
    // Old bar tweens are removed first so that an earlier run's onComplete cannot end the game
    // after the bar restarts.
    TweenEngine::removeTweens(rt::Value(bar));
    bar->setScaleX(1);
    rt::Value p = rt::Value::newObject();
    p.set("scaleX", 0);
    p.set("time", speed);
    p.set("transition", "linear");
    // The bar running out ends the whole game, not just a heart.
    p.set("onComplete", tweenCallback([g = me()] { g->endGame(); }));
    TweenEngine::addTween(rt::Value(bar), p);
}

void SpellingChallengeGame::dowrong() {
    setWord();
    resetScaler();
}

void SpellingChallengeGame::checkCorrect(rt::Event*) {
    // The shown word's judgement is saved before setWord replaces it. For example, a misspelled
    // word (0) judged with btnCorrect books addScore(0).
    double shown = correct;
    setWord();
    addScore(shown == 1 ? 1 : 0);
}

void SpellingChallengeGame::checkWrong(rt::Event*) {
    double shown = correct;
    setWord();
    addScore(shown == 0 ? 1 : 0);
}

void SpellingChallengeGame::hideH2(const rt::Value& heart) {
    if (auto h = heart.as<rt::DisplayObject>()) h->setVisible(false);
}

void SpellingChallengeGame::addScore(double x) {
    auto* r = MainTimeline::of(*this);
    if (!r) return;
    auto tick = mcTick();
    // A right answer adds 50. A wrong one takes 15, clamped at 0 below, and a heart.
    if (x != 0) {
        r->score += 50;
    } else {
        playSound(rt::Value(std::make_shared<wrong>()));
        r->score -= 15;
        lives -= 1;
        if (tick) tick->gotoAndPlay(rt::Value("wrong"));
        // lives is already lowered, so from 5 the first wrong answer slides l4 away, and the fifth
        // slides l0 as lives reaches 0.
        if (auto h = heart(lives)) {
            rt::Value p = rt::Value::newObject();
            p.set("x", 450);
            p.set("time", 0.2);
            p.set("transition", "linear");
            p.set("onComplete", heartCallback([g = me()](const rt::Value& h) { g->hideH2(h); }));
            p.set("onCompleteParams", rt::Value::newArray({rt::Value(h)}));
            TweenEngine::addTween(rt::Value(h), p);
        }
    }
    if (r->score < 0) r->score = 0;
    setTextIf(tf_score(), rt::numberToString(r->score));
    // Both checks run in turn, so reaching the target starts the bonuses and losing the last heart
    // goes to "over".
    if (x == 1) {
        if (tick) tick->gotoAndPlay(rt::Value("right"));
        playSound(rt::Value(std::make_shared<Ding>()));
        r->limit -= 1;
    }
    setTextIf(tf_limit(), rt::numberToString(r->limit));
    if (r->limit == 0) levelComplete();
    if (lives == 0) endGame();
}

void SpellingChallengeGame::endGame(rt::Event*) {
    // Clears the engine's tweens so neither the bar's end nor a heart's slide calls back after the
    // game leaves.
    TweenEngine::removeAllTweens();
    showWord("");
    if (auto* r = MainTimeline::of(*this)) r->gotoAndStop(rt::Value("over"));
}

// ---- end of a level ----

void SpellingChallengeGame::levelComplete() {
    if (auto tick = mcTick()) tick->gotoAndStop(rt::Value(kRestFrame));
    // The level bar stops where it is, so its end never follows a finished level.
    TweenEngine::removeAllTweens();
    // A heart lost just before was cut short in its slide: it is gone all the same, so it must not stay in
    // view looking like a life.
    for (double k = std::max(lives, 0.0); k < 5; ++k)
        hideH2(rt::Value(heart(k)));
    showWord("");
    showIf(btnCorrect(), false);
    showIf(btnWrong(), false);
    playSound(rt::Value(std::make_shared<ComboSound>()));
    if (auto info = mcInfo()) info->gotoAndStop(rt::Value("complete"));
    auto* r = MainTimeline::of(*this);
    if (r)
        if (auto bc = r->clip("bc")) bc->gotoAndStop(rt::Value(kRestFrame));
    auto bar = scaler();
    if (!bar) return;
    bar->gotoAndStop(rt::Value(kBarBonus));
    // The points per update come from the bar left. Stopped at scaleX 0.43 it gives ceil(4.3) = 5
    // per update of the one-second run to 0, so the total depends on how often the engine updates.
    pIncrease = std::ceil(bar->scaleX() * 10);
    rt::trace(pIncrease);
    rt::Value p = rt::Value::newObject();
    p.set("scaleX", 0);
    p.set("time", 1);
    p.set("transition", "linear");
    p.set("onUpdate", tweenCallback([g = me()] { g->addPoints(); }));
    p.set("onComplete", tweenCallback([g = me()] { g->showNext(); }));
    TweenEngine::addTween(rt::Value(bar), p);
}

void SpellingChallengeGame::addPoints() {
    if (auto* r = MainTimeline::of(*this)) r->score += pIncrease;
    showScore();
}

void SpellingChallengeGame::showNext() { heartsEffect(); }

void SpellingChallengeGame::heartsEffect() {
    // lives counts past 0. With 3 hearts left the chain pays l2, l1 and l0, 300 points in all, and
    // at -1 offers the next level.
    lives -= 1;
    if (lives >= 0) {
        playSound(rt::Value(std::make_shared<Found>()));
        auto h = heart(lives);
        if (!h) {
            hideH(rt::Value());  // the points of a heart do not depend on its art
            return;
        }
        rt::Value p = rt::Value::newObject();
        // Each heart slides for 0.2 s. Its arrival calls hideH, which pays 100 and calls back
        // here, so the hearts are paid strictly one after another.
        p.set("x", 196);
        p.set("y", 113);
        p.set("time", 0.2);
        p.set("transition", "linear");
        p.set("onComplete", heartCallback([g = me()](const rt::Value& h) { g->hideH(h); }));
        p.set("onCompleteParams", rt::Value::newArray({rt::Value(h)}));
        TweenEngine::addTween(rt::Value(h), p);
        return;
    }
    // The bonus is paid: the player may go on.
    if (auto info = mcInfo()) {
        for (const char* name : {"btnNext", "btnMore", "scaler"})
            if (auto c = info->getChildByName(name)) c->setVisible(true);
    }
}

void SpellingChallengeGame::hideH(const rt::Value& heart) {
    if (auto h = heart.as<rt::DisplayObject>()) h->setVisible(false);
    if (auto* r = MainTimeline::of(*this)) r->score += 100;
    showScore();
    heartsEffect();
}

void SpellingChallengeGame::nextLevel(rt::Event*) {
    playSound(rt::Value(std::make_shared<clickSound>()));
    // Moving to "nextLevel" runs restartLevel, which returns to "game", so setUpLevel sets the new
    // target from the raised level.
    if (auto* r = MainTimeline::of(*this)) r->level += 1;
    gotoAndStop(rt::Value("nextLevel"));
}

}  // namespace lark

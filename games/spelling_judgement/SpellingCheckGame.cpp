/*
 * Runs a four-word spelling round and chains up to ten rounds through the root's score, round and
 * lives. setUpRound resets the round and draws the words, then parks the message panel on its
 * intro, whose bar later calls startLimit to show the words and start the one-second clock. The
 * check button, or the clock at 0, starts goCheck, whose 250 ms timer calls checkRes once per
 * word; the last judgement starts the time-bonus timer, whose end calls enableNext, and the check
 * button then leads through goNext to the next round or to endGame4. Every timer is a member, so
 * stopTimers can detach them all.
 */
#include "games/spelling_judgement/SpellingCheckGame.h"

#include <algorithm>

#include "games/spelling_judgement/MisspellingList.h"
#include "games/spelling_judgement/SpellingDraw.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "shared/sounds/Ding.h"
#include "shared/sounds/clickSound.h"
#include "shared/sounds/wrong.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(SpellingCheckGame, "game12_549");

// Sends `c` to `frame` and holds it there; nothing without the clip.
void SpellingCheckGame::sendTo(const rt::MovieClipPtr& c, int frame) {
    if (c) c->gotoAndStop(rt::Value(frame));
}

rt::MovieClipPtr SpellingCheckGame::childClip(const rt::MovieClipPtr& parent, const std::string& name) {
    return parent ? parent->child<rt::MovieClip>(name) : nullptr;
}

// The clip's children stop receiving mouse events, so the whole clip acts as one button.
void SpellingCheckGame::makeButton(const rt::MovieClipPtr& c, bool hand) {
    if (!c) return;
    c->buttonMode = hand;
    c->setMouseChildren(false);
}

SpellingCheckGame::SpellingCheckGame() {
    addFrameScript(1, [this] { setUpRound(); });
    addFrameScript(2, [this] { restartRound(); });
    // Leaving the root's frame by any road ends the game: nothing of it may tick on.
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &SpellingCheckGame::leftStage);
}

SpellingCheckGame::~SpellingCheckGame() {
    // A timer keeps ticking while it runs; it must not call into a game that is gone.
    stopTimers();
}

rt::MovieClipPtr SpellingCheckGame::wordButton(int n) const {
    // Only b1 to b4 exist; anything outside that range yields null without a lookup.
    if (n < 1 || n > kButtons) return nullptr;
    return child<rt::MovieClip>("b" + std::to_string(n));
}

rt::MovieClipPtr SpellingCheckGame::heart(int n) const {
    // Hearts are l0 to l4 inside `mcLives`; a negative or too large index, such as a life count
    // above 5, gives null, so callers hide nothing.
    if (n < 0 || n >= kHearts) return nullptr;
    return childClip(mcLives(), "l" + std::to_string(n));
}

void SpellingCheckGame::setLabel(const std::string& label) {
    if (auto btn = btnCheck()) setTextIf(btn->child<rt::TextField>("tf_info"), label);
}

void SpellingCheckGame::showScore() {
    if (auto* r = MainTimeline::of(*this)) setTextIf(tf_score(), rt::numberToString(r->score));
}

void SpellingCheckGame::playSound(const rt::Value& sound, double volume) {
    if (auto* r = MainTimeline::of(*this)) r->playSound(sound, rt::Value(volume), rt::Value(0));
}

// ---- frame scripts ----

void SpellingCheckGame::setUpRound() {
    auto* r = MainTimeline::of(*this);
    const double rootLives = r ? r->lives.toNumber() : 0;

    // A fresh copy each round: the previous round's draws reordered the last one.
    a = rt::Value(MisspellingList::copyOrEmpty(kGame));
    total = kButtons;
    limit = kRoundSeconds;
    lives = rootLives;
    checkNum = 1;
    // 45 ticks of one second each; its listener is only added by startLimit, so the clock stays
    // silent through the intro.
    tmLimit = std::make_shared<rt::Timer>(1000, static_cast<int>(limit));
    mistake = false;
    setTextIf(tf_round(), (r ? r->round.toString() : std::string("1")) + "/" + rt::numberToString(kRounds));
    setTextIf(tf_limit(), rt::numberToString(limit));
    showScore();
    // Lives beyond the five hearts show as a count: 7 lives give "+2".
    if (rootLives > kHearts) setTextIf(tf_extralives(), "+" + rt::numberToString(rootLives - kHearts));
    // Relax mode hides the clock text and the hearts; countdown4 also ignores every tick in this
    // mode.
    if (r && r->getRelax()) {
        limit = 0;
        showIf(mcLives(), false);
        showIf(tf_limit(), false);
    }
    if (rootLives == 1) sendTo(heart(0), kHeartLastLife);
    // Five lives or fewer clear the extra-lives text.
    if (!(rootLives - kHearts > 0)) setTextIf(tf_extralives(), "");
    if (auto check = btnCheck()) {
        check->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingCheckGame::goCheck);
        makeButton(check, true);
    }
    // The words are drawn now but shown only when the intro bar reaches startLimit.
    initGame();
    stop();
    if (auto exit = btnExit()) {
        exit->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingCheckGame::endGame4);
        exit->buttonMode = true;
    }
}

// Frame "next" exists only to bounce back, so the children of "game" are rebuilt and setUpRound
// runs again.
void SpellingCheckGame::restartRound() { gotoAndStop(rt::Value("game")); }

// ---- the round ----

void SpellingCheckGame::initGame() {
    auto* r = MainTimeline::of(*this);
    const double rootLives = r ? r->lives.toNumber() : 0;
    // Heart K stands for life K + 1; heart 0 keeps the look the set-up gave it.
    for (int k = 1; k < kHearts; ++k) {
        auto h = heart(k);
        showIf(h, false);
        // With 3 lives, hearts 1 and 2 show while 3 and 4 stay hidden; more than 4 lives show all
        // four.
        if (k < rootLives) showIf(h, true);
    }
    for (int i = 1; i <= kButtons; ++i) {
        auto b = wordButton(i);
        if (!b) continue;
        b->setVisible(false);
        // A press toggles the tick until goCheck swaps this listener for showCorrect.
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingCheckGame::checkMe);
        makeButton(b, true);
        showIf(childClip(b, "bonus"), false);
    }
    setWord4();
    // The words stay hidden while the intro bar runs; it calls startLimit at its end.
    sendTo(info(), kInfoIntro);
}

void SpellingCheckGame::startLimit() {
    // The listener is added once per round on a timer that setUpRound made fresh, so ticks never
    // double.
    if (tmLimit) {
        tmLimit->addEventListener(rt::TimerEvent::TIMER, this, &SpellingCheckGame::countdown4);
        tmLimit->start();
    }
    sendTo(info(), kInfoPlaying);
    for (int i = 1; i <= kButtons; ++i) showIf(wordButton(i), true);
}

void SpellingCheckGame::countdown4(rt::Event*) {
    auto* r = MainTimeline::of(*this);
    if (!r || r->getRelax()) return;
    limit -= 1;
    setTextIf(tf_limit(), rt::numberToString(limit));
    // Time running out submits the current ticks as if the check button had been pressed.
    if (limit == 0) goCheck(nullptr);
}

void SpellingCheckGame::checkMe(rt::Event* e) {
    playSound(rt::Value(std::make_shared<clickSound>()), 1);
    auto b = e ? std::dynamic_pointer_cast<rt::MovieClip>(e->currentTarget) : nullptr;
    auto check = childClip(b, "check");
    if (!check) return;
    // Toggles between the two tick frames; a box on any other frame is sent to off.
    sendTo(check, check->currentFrame() == kTickOff ? kTickOn : kTickOff);
}

void SpellingCheckGame::goCheck(rt::Event*) {
    // Refused during the intro and once checking has begun (the button is dimmed until the round is over).
    auto check = btnCheck();
    auto panel = info();
    // Alpha 1 marks the button as live: it is set to 0.6 below and back to 1 only by enableNext,
    // so a second press or a late clock tick is ignored.
    if (!check || check->alpha() != 1 || !panel || panel->currentFrame() == kInfoIntro) return;
    check->setAlpha(0.6);
    setLabel("CHECKING");
    for (int i = 1; i <= kButtons; ++i) {
        auto b = wordButton(i);
        if (!b) continue;
        b->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingCheckGame::checkMe);
        makeButton(b, false);
        // From here a press on a word reveals its right spelling instead of toggling its tick.
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingCheckGame::showCorrect);
    }
    if (tmLimit) tmLimit->stop();
    if (tmCheck_) tmCheck_->stop();
    // Four ticks a quarter second apart, one per word; any earlier check timer is stopped first so
    // it cannot judge again.
    tmCheck_ = std::make_shared<rt::Timer>(250, 4);
    tmCheck_->addEventListener(rt::TimerEvent::TIMER, this, &SpellingCheckGame::checkRes);
    tmCheck_->start();
    // The button stays dimmed and deaf until enableNext gives it goNext.
    check->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingCheckGame::goCheck);
}

void SpellingCheckGame::checkRes(rt::Event*) {
    auto* r = MainTimeline::of(*this);
    // checkNum runs 1 to 4 during the check and is 5 afterwards, so a stray tick judges nothing.
    if (!r || checkNum < 1 || checkNum > kButtons) return;
    auto b = wordButton(static_cast<int>(checkNum));
    auto check = childClip(b, "check");
    auto bonus = childClip(b, "bonus");
    const bool ticked = check && check->currentFrame() == kTickOn;
    const double correct = b ? b->get("correct").toNumber() : 0;
    // A tick means "spelled right": a misspelling (correct 0) left unticked is also a right
    // judgement and earns 25.
    const bool right = (ticked && correct == 1) || (!ticked && correct == 0);
    if (right) {
        showIf(bonus, true);
        playSound(rt::Value(std::make_shared<Ding>()), 1);
        r->score += kWordPoints;
        showScore();
    } else {
        playSound(rt::Value(std::make_shared<wrong>()), 0.5);
        mistake = true;
        showIf(bonus, true);
        sendTo(bonus, kMarkWrong);
    }
    checkNum += 1;
    // Only the fourth judgement, which leaves checkNum at 5, goes on to the bonus phase.
    if (checkNum != kButtons + 1) return;

    // The seconds left count off in every round; they only become points in a round without mistakes. With
    // no second left the repeat count is 0 (no limit): addBonus stops the timer on its first tick.
    if (tmBonus) tmBonus->stop();
    // One tick per second left, 5 ms apart: 20 seconds left give 20 ticks and, without a mistake,
    // 20 points.
    tmBonus = std::make_shared<rt::Timer>(5, static_cast<int>(std::max(0.0, limit)));
    tmBonus->addEventListener(rt::TimerEvent::TIMER, this, &SpellingCheckGame::addBonus);
    tmBonus->start();
    if (mistake) {
        // Relax mode charges no life but still redraws the hearts from the root's count.
        if (!r->getRelax()) r->lives = rt::Value(r->lives.toNumber() - 1);
        const double left = r->lives.toNumber();
        if (left < kHearts) {
            // Heart K stands for life K + 1, so dropping from 3 to 2 lives hides heart 2.
            showIf(heart(static_cast<int>(left)), false);
            if (left == 1) sendTo(heart(0), kHeartLastLife);
        }
        if (left >= kHearts)
            setTextIf(tf_extralives(), left - kHearts > 0 ? "+" + rt::numberToString(left - kHearts) : "");
    } else {
        setLabel("ADDING BONUS");
        sendTo(info(), kInfoBonus);
    }
}

void SpellingCheckGame::addBonus(rt::Event*) {
    auto* r = MainTimeline::of(*this);
    if (!r) return;
    // After a mistake the seconds still count down on screen but add nothing.
    if (!mistake) {
        r->score += 1;
        showScore();
    }
    limit -= 1;
    setTextIf(tf_limit(), rt::numberToString(limit));
    // Reached on the tick that brings the limit to 0, or on the first tick when it started at 0;
    // then -1 is replaced by "0".
    if (limit <= 0) {
        enableNext();
        setTextIf(tf_limit(), "0");
        if (tmBonus) {
            tmBonus->removeEventListener(rt::TimerEvent::TIMER, this, &SpellingCheckGame::addBonus);
            // A timer of no limit would tick on for ever.
            tmBonus->stop();
        }
    }
}

void SpellingCheckGame::enableNext() {
    auto* r = MainTimeline::of(*this);
    if (!r) return;
    sendTo(info(), kInfoNext);
    setLabel("NEXT");
    // Being out of lives takes precedence over the last round, so a game lost in round 10 pays no
    // lives bonus.
    if (r->lives.toNumber() == 0) {
        sendTo(info(), kInfoOutOfLives);
        setLabel("SUBMIT SCORE");
    } else if (r->round.toNumber() == kRounds) {
        sendTo(info(), kInfoLastRound);
        setLabel(r->getRelax() ? "END GAME" : "SUBMIT SCORE");
        if (tmLives_) tmLives_->stop();
        // One 150 ms tick per life left, each paid by addLivesBonus; a negative count is clamped
        // to 0.
        tmLives_ = std::make_shared<rt::Timer>(150, std::max(0, r->lives.toInt()));
        tmLives_->addEventListener(rt::TimerEvent::TIMER, this, &SpellingCheckGame::addLivesBonus);
        tmLives_->start();
    }
    if (auto check = btnCheck()) {
        check->setAlpha(1);
        // goCheck detached itself from this button, so from now on the button answers only with
        // goNext.
        check->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingCheckGame::goNext);
    }
}

void SpellingCheckGame::addLivesBonus(rt::Event*) {
    auto* r = MainTimeline::of(*this);
    if (!r) return;
    if (!r->getRelax() && r->lives.toNumber() > 0) {
        r->lives = rt::Value(r->lives.toNumber() - 1);
        // The new count names the heart to hide: 3 lives become 2 and heart l2 goes.
        showIf(heart(r->lives.toInt()), false);
        r->score += kLifePoints;
    }
    // In relax mode the ticks only refresh the score.
    showScore();
}

void SpellingCheckGame::creditLivesBonus() {
    if (!tmLives_) return;
    auto t = tmLives_;
    // Cleared before paying, so the second call from endGame4 after goNext finds nothing and
    // cannot pay twice.
    tmLives_.reset();
    const bool pending = t->running();
    t->stop();
    t->removeEventListener(rt::TimerEvent::TIMER, this, &SpellingCheckGame::addLivesBonus);
    if (!pending) return;
    // Pays the ticks not yet run: 3 lives with 1 tick done leave 2 calls, worth 500 points.
    for (int n = t->repeatCount() - t->currentCount(); n > 0; --n) addLivesBonus(nullptr);
}

void SpellingCheckGame::goNext(rt::Event*) {
    auto* r = MainTimeline::of(*this);
    if (!r) return;
    playSound(rt::Value(std::make_shared<clickSound>()), 1);
    // The final press may come while the lives are still being turned into points: they are all paid
    // before the game ends, so the score the result screen books is final.
    creditLivesBonus();
    for (int i = 1; i <= kButtons; ++i)
        if (auto b = wordButton(i))
            b->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingCheckGame::showCorrect);
    // A round lost with the last life ends the game instead of starting another.
    if (r->lives.toNumber() == 0) {
        endGame4(nullptr);
        return;
    }
    r->round = rt::Value(r->round.toNumber() + 1);
    // Round 10 was the last one: counting past it, to 11, ends the game.
    if (r->round.toNumber() == kRounds + 1) {
        endGame4(nullptr);
        return;
    }
    // Goes via "next" back to "game", where setUpRound reads the new round number.
    gotoAndStop(rt::Value("next"));
}

void SpellingCheckGame::showCorrect(rt::Event* e) {
    auto b = e ? std::dynamic_pointer_cast<rt::MovieClip>(e->currentTarget) : nullptr;
    if (!b) return;
    setTextIf(b->child<rt::TextField>("tf_word"), b->get("correctWord").toString());
    // The marker moves to its revealed look; pressing again changes nothing more.
    sendTo(childClip(b, "bonus"), kMarkRevealed);
}

void SpellingCheckGame::endGame4(rt::Event*) {
    auto panel = info();
    // Freezes the intro bar at frame 1 so its last-frame script cannot call startLimit after the
    // game has left.
    if (panel && panel->currentFrame() == kInfoIntro) sendTo(childClip(panel, "scaler"), 1);
    // A game left after its tenth round still pays the lives the bonus has not reached yet.
    creditLivesBonus();
    stopTimers();
    // Every timer has stopped by now, so nothing changes the root's score or lives once it goes to
    // "over".
    if (auto* r = MainTimeline::of(*this)) r->gotoAndStop(rt::Value("over"));
}

void SpellingCheckGame::stopTimers() {
    if (tmLimit) {
        tmLimit->stop();
        tmLimit->removeEventListener(rt::TimerEvent::TIMER, this, &SpellingCheckGame::countdown4);
    }
    if (tmBonus) {
        tmBonus->stop();
        tmBonus->removeEventListener(rt::TimerEvent::TIMER, this, &SpellingCheckGame::addBonus);
    }
    if (tmCheck_) {
        tmCheck_->stop();
        tmCheck_->removeEventListener(rt::TimerEvent::TIMER, this, &SpellingCheckGame::checkRes);
    }
    if (tmLives_) {
        tmLives_->stop();
        tmLives_->removeEventListener(rt::TimerEvent::TIMER, this, &SpellingCheckGame::addLivesBonus);
    }
}

void SpellingCheckGame::leftStage(rt::Event& e) {
    // Only the game's own removal stops the timers; removal events dispatched to its children pass
    // by.
    if (e.target.get() == this) stopTimers();
}

// ---- words ----

void SpellingCheckGame::setWord4() {
    // `a` is reshuffled in place for each button and the button takes whatever entry lands first,
    // so one entry may be drawn for two buttons.
    auto list = a.asArray();
    if (!list || list->length() == 0) return;
    for (int i = 1; i <= total; ++i) {
        auto b = wordButton(i);
        SpellingDraw::shuffle(*list);
        rt::Value entry = list->at(0);
        // Entries with fewer than two forms are skipped, and that button gets no new word.
        if (!entry.isArray() || entry.asArray()->length() < 2) continue;
        const SpellingDraw::Form form = SpellingDraw::pickForm(entry);
        if (!b) continue;
        // correctWord keeps the right spelling for showCorrect; correct is 1 when the shown form
        // is that spelling.
        b->set("correctWord", rt::Value(rt::str::toUpperCase(entry[0].toString())));
        b->set("correct", rt::Value(form.correct ? 1 : 0));
        setTextIf(b->child<rt::TextField>("tf_word"), rt::str::toUpperCase(form.word.toString()));
    }
}

}  // namespace lark
